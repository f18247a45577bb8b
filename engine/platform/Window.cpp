/*
 * Opens an SDL window with an OpenGL context and ties both to one object's lifetime. Create works
 * in a fixed order: driver hints, SDL start, context attributes, window, context, then swap
 * interval and viewport. The object exists before its window does, so when a later step fails,
 * returning null runs the destructor, which releases whatever was made. The other methods pass
 * m_Window straight to SDL.
 */
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace eng {

std::unique_ptr<Window> Window::Create(const WindowOptions& options, std::string& error) {
    if (options.m_Headless) {
        // SDL chooses its video driver while it starts, so the hint has to be set before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = "cannot start the video system: ";
        error += SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context; set later, they would
    // not affect either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    std::unique_ptr<Window> window(new Window());
    // The environment can also select the offscreen driver, so the driver actually running is
    // checked as well as the option.
    window->m_Headless = options.m_Headless || SDL_strcmp(SDL_GetCurrentVideoDriver(), "offscreen") == 0;
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.m_Hidden || window->m_Headless) {
        flags |= SDL_WINDOW_HIDDEN;
    } else {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    window->m_Window = SDL_CreateWindow(options.m_Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, options.m_Width, options.m_Height, flags);
    if (window->m_Window == nullptr) {
        error = "cannot open a window: ";
        error += SDL_GetError();
        return nullptr;
    }
    // Creating the context also makes it current, which the swap interval and glViewport calls
    // below depend on.
    window->m_Context = SDL_GL_CreateContext(window->m_Window);
    if (window->m_Context == nullptr) {
        error = "cannot create an OpenGL 3.3 core context: ";
        error += SDL_GetError();
        return nullptr;
    }
    // Headless frames are never shown, so waiting for a refresh would only slow tests.
    SDL_GL_SetSwapInterval(options.m_VSync && !window->m_Headless ? 1 : 0);
    // The viewport is in drawable pixels, which on a high-density display can outnumber the window
    // units asked for in the options.
    glViewport(0, 0, window->Width(), window->Height());
    return window;
}

Window::~Window() {
    // The context goes before the window it was made for. Either may be null if Create stopped
    // halfway.
    if (m_Context != nullptr) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window != nullptr) {
        SDL_DestroyWindow(m_Window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::Width() const {
    int w = 0;
    int h = 0;
    // The size is asked for on each call, so a resized window is seen at once.
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return w;
}

int Window::Height() const {
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return h;
}

float Window::Dpi() const {
    float dpi = 0.0f;
    const int display = SDL_GetWindowDisplayIndex(m_Window);
    // An unknown display, a failed query and a density of zero or less all lead to the fallback,
    // so callers can divide by the result.
    if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0f) {
        return 160.0f; // the density a phone layout is designed at
    }
    return dpi;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(m_Window, title.c_str());
}

void Window::Swap() {
    SDL_GL_SwapWindow(m_Window);
}

} // namespace eng
