#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

struct WindowOptions {
    std::string m_Title = "Vorlamere";
    int m_Width = 720;
    int m_Height = 1280;
    // Selects SDL's offscreen video and dummy audio drivers: the same GL code
    // runs on the software rasteriser with no display.
    bool m_Headless = false;
    bool m_Hidden = false;
    bool m_VSync = true;
};

// The program's one window and its OpenGL 3.3 core context. Creating it
// initialises SDL's video; destroying it shuts that down again.
class Window {
public:
    static std::unique_ptr<Window> Create(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Size of the drawable in pixels, which is what the renderer fills.
    int Width() const;
    int Height() const;
    float Dpi() const;
    bool IsHeadless() const { return m_Headless; }
    void SetTitle(const std::string& title);
    void Swap();
    SDL_Window* Native() const { return m_Window; }

private:
    Window() = default;

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_Headless = false;
};

} // namespace eng
