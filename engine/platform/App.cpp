#include "engine/platform/App.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "engine/platform/EngineComponents.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScript.h"
#include "engine/platform/InputScriptPlayer.h"
#include "engine/platform/Window.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace eng {

App::~App() {
    Scenes::Reset();
    World::Get().Reset();
    Frame::SetRenderHook(nullptr);
    AudioSystem::Get().Close();
    m_Renderer.reset();
    m_Window.reset();
    Input::Get().Reset();
}

int App::Run(const Settings& settings, const Boot& boot) {
    App app;
    return app.Loop(settings, boot);
}

void App::UpdateScreen() {
    const int width = m_Window->Width();
    const int height = m_Window->Height();
    Screen::SetSize(width, height);
    Screen::SetDpi(m_Window->Dpi());
    Screen::SetOrientation(width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

void App::PollEvents() {
    SDL_Event event;
    int windowW = 0;
    int windowH = 0;
    SDL_GetWindowSize(m_Window->Native(), &windowW, &windowH);
    // Touches count in render pixels, which a lowered resolution makes fewer.
    const int drawW = Screen::Width();
    const int drawH = Screen::Height();
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) {
            m_Quit = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            const auto what = event.window.event;
            if (what == SDL_WINDOWEVENT_SIZE_CHANGED) {
                UpdateScreen();
            } else if (what == SDL_WINDOWEVENT_MINIMIZED && !m_Paused) {
                m_Paused = true;
                Frame::ApplicationPause(true);
            } else if (what == SDL_WINDOWEVENT_RESTORED && m_Paused) {
                m_Paused = false;
                Frame::ApplicationPause(false);
            }
            continue;
        }
        Input::Get().HandleEvent(event, windowW, windowH, drawW, drawH);
    }
}

void App::PaceFrame(uint64_t frameStart) const {
    // A window whose swap does not wait for the display would spin through
    // frames; it waits out the rest of the target frame time instead.
    if (m_Window->IsHeadless() || SDL_GL_GetSwapInterval() != 0 || Time::TargetFrameRate() <= 0) {
        return;
    }
    const double spent =
        double(SDL_GetPerformanceCounter() - frameStart) / double(SDL_GetPerformanceFrequency());
    const double left = 1.0 / Time::TargetFrameRate() - spent;
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

int App::Loop(const Settings& settings, const Boot& boot) {
    const CommandLineOptions& options = settings.m_Options;
    if (!options.m_DataDir.empty()) {
        Paths::SetPersistentDataDir(options.m_DataDir);
    }
    // A broken script is found before anything starts.
    std::optional<InputScript> parsed;
    if (!options.m_Script.empty()) {
        std::string error;
        parsed = InputScript::Load(options.m_Script, error);
        if (!parsed) {
            std::fprintf(stderr, "vorlamere: %s\n", error.c_str());
            return CommandLine::kBadOptionExitCode;
        }
    }

    WindowOptions windowOptions;
    windowOptions.m_Title = settings.m_Title;
    windowOptions.m_Headless = options.m_Headless;
    if (options.m_Screen) {
        windowOptions.m_Width = options.m_Screen->m_Width;
        windowOptions.m_Height = options.m_Screen->m_Height;
    }
    std::string error;
    m_Window = Window::Create(windowOptions, error);
    if (!m_Window) {
        std::fprintf(stderr, "vorlamere: %s\n", error.c_str());
        return 1;
    }
    m_Renderer = Renderer::Create(
        settings.m_ShaderDir.empty() ? Paths::AssetsDir() / "Shaders" : settings.m_ShaderDir, error);
    if (!m_Renderer) {
        std::fprintf(stderr, "vorlamere: %s\n", error.c_str());
        return 1;
    }
    std::optional<InputScriptPlayer> script;
    if (parsed) {
        script.emplace(std::move(*parsed));
    }
    AudioSystem::Get().Open();
    AudioClip::RegisterLoader();
    EngineComponents::Register();
    if (options.m_SafeArea) {
        const SafeAreaInsets& a = *options.m_SafeArea;
        Screen::SetSafeAreaInsets(a.m_Top, a.m_Bottom, a.m_Left, a.m_Right);
    }
    UpdateScreen();
    if (boot && !boot(*this, error)) {
        std::fprintf(stderr, "vorlamere: %s\n", error.c_str());
        return 1;
    }

    const std::filesystem::path shotDir = options.m_ScreenshotDir.empty() ? "shots" : options.m_ScreenshotDir;
    std::vector<std::string> shots;
    double realTime = 0.0;
    Frame::SetRenderHook([&] {
        m_Renderer->Render(Screen::Width(), Screen::Height(), m_Window->Width(), m_Window->Height(),
                           float(realTime));
    });
    Uint64 last = SDL_GetPerformanceCounter();
    bool scriptFinished = false;
    while (!m_Quit) {
        if (options.m_Frames && m_Frames >= *options.m_Frames) {
            break;
        }
        // Without a frame limit a script's run ends with the frame of its last step.
        if (!options.m_Frames && scriptFinished) {
            break;
        }
        PollEvents();
        shots.clear();
        if (script) {
            script->Step(Input::Get(), shots);
            scriptFinished = script->IsDone();
        }
        Input::Get().BeginFrame();

        double dt = kHeadlessFrameSeconds;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (!m_Window->IsHeadless()) {
            dt = std::min(double(now - last) / double(SDL_GetPerformanceFrequency()), kLongestFrameSeconds);
        }
        last = now;
        realTime += dt;
        Frame::Step(dt);
        for (const auto& shot : shots) {
            Screenshot(shotDir / shot);
        }
        AudioSystem::Get().Update(float(dt));
        ++m_Frames;
        if (options.m_Frames && m_Frames == *options.m_Frames && !options.m_ScreenshotDir.empty()) {
            char name[32];
            std::snprintf(name, sizeof(name), "frame-%06d.png", m_Frames);
            Screenshot(shotDir / name);
        }
        m_Window->Swap();
        PaceFrame(now);
    }
    Frame::ApplicationQuit();
    return 0;
}

} // namespace eng
