/*
 * Runs the program from start-up to release. Run builds an App on its stack, Start brings up the
 * parts in an order where later ones rely on earlier ones, and RunFrames repeats RunFrame until a
 * quit request, the frame limit or the end of the script. Each frame reads input, advances the
 * time and steps the game before it takes screenshots, updates audio and swaps. The destructor
 * releases everything, after a failed start too.
 */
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
#include "engine/time/Time.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

constexpr int kCannotStartExitCode = 1;

} // namespace

// The world goes first, while the renderer, window and audio its objects may use still exist. The
// render hook holds this App, so it is cleared before the renderer is freed. After a failed start
// the window or renderer may be null here, which reset accepts.
App::~App() {
    World::Get().Reset();
    Frame::SetRenderHook(nullptr);
    AudioSystem::Get().Close();
    m_Renderer.reset();
    m_Window.reset();
    Input::Get().Reset();
}

int App::Run(const Settings& settings, const Boot& boot) {
    // The flag is static and outlives an App, so a request left from an earlier run would end this
    // one before its first frame.
    ms_QuitRequested = 0;
    App app;
    if (const std::optional<int> exitCode = app.Start(settings, boot)) {
        return *exitCode;
    }
    // Set after the window opens, over the handlers the video layer puts in.
    const auto onSignal = [](int) { RequestQuit(); };
    // The handlers in place before are kept and put back after the loop, when nothing checks the
    // flag any more.
    void (*const previousInt)(int) = std::signal(SIGINT, onSignal);
    void (*const previousTerm)(int) = std::signal(SIGTERM, onSignal);
    app.RunFrames();
    std::signal(SIGINT, previousInt);
    std::signal(SIGTERM, previousTerm);
    return 0;
}

// The data folder is set before anything else can ask for it, and the screen values are filled in
// before the first scene is built, so boot code can lay itself out by them.
std::optional<int> App::Start(const Settings& settings, const Boot& boot) {
    m_Options = settings.m_Options;
    UseDataDir();
    // A broken script is found before anything starts.
    if (!LoadScript()) {
        // A bad script ends with the same code as a bad option, 2, while a failed window, renderer
        // or boot gives 1.
        return CommandLine::kBadOptionExitCode;
    }
    if (!OpenWindow(settings.m_Title) || !OpenRenderer(settings.m_ShaderDir)) {
        return kCannotStartExitCode;
    }
    OpenAudio();
    // Registered before boot, so that a first scene built from templates finds the component
    // names.
    EngineComponents::Register();
    ApplySafeArea();
    UpdateScreen();
    if (!BootFirstScene(boot)) {
        return kCannotStartExitCode;
    }
    return std::nullopt;
}

void App::UseDataDir() const {
    if (!m_Options.m_DataDir.empty()) {
        Paths::SetPersistentDataDir(m_Options.m_DataDir);
    }
}

bool App::LoadScript() {
    if (m_Options.m_Script.empty()) {
        return true;
    }
    std::string error;
    std::optional<InputScript> script = InputScript::Load(m_Options.m_Script, error);
    if (!script) {
        Log::Error(error);
        return false;
    }
    m_Script = std::make_unique<InputScriptPlayer>(std::move(*script));
    return true;
}

bool App::OpenWindow(const std::string& title) {
    WindowOptions options;
    options.m_Title = title;
    options.m_Headless = m_Options.m_Headless;
    // Without a given screen the size that WindowOptions starts with is kept.
    if (m_Options.m_Screen) {
        options.m_Width = m_Options.m_Screen->m_Width;
        options.m_Height = m_Options.m_Screen->m_Height;
    }
    std::string error;
    m_Window = Window::Create(options, error);
    if (!m_Window) {
        Log::Error(error);
        return false;
    }
    return true;
}

bool App::OpenRenderer(const std::filesystem::path& shaderDir) {
    std::string error;
    m_Renderer = Renderer::Create(shaderDir.empty() ? Paths::AssetsDir() / "Shaders" : shaderDir, error);
    if (!m_Renderer) {
        Log::Error(error);
        return false;
    }
    return true;
}

void App::OpenAudio() {
    AudioSystem::Get().Open();
    AudioClip::RegisterLoader();
}

void App::ApplySafeArea() const {
    if (m_Options.m_SafeArea) {
        const SafeAreaInsets& a = *m_Options.m_SafeArea;
        Screen::SetSafeAreaInsets(a.m_Top, a.m_Bottom, a.m_Left, a.m_Right);
    }
}

void App::UpdateScreen() {
    const int width = m_Window->Width();
    const int height = m_Window->Height();
    Screen::SetSize(width, height);
    Screen::SetDpi(m_Window->Dpi());
    // A square window counts as portrait: 1280x720 is landscape, 720x720 is not.
    Screen::SetOrientation(width > height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait);
}

bool App::BootFirstScene(const Boot& boot) {
    std::string error;
    // An empty boot function is allowed and counts as success.
    if (boot && !boot(*this, error)) {
        Log::Error(error);
        return false;
    }
    return true;
}

void App::RunFrames() {
    // The hook reads the sizes and the time when it is called, so a resize shows in the next
    // render.
    Frame::SetRenderHook([this] {
        m_Renderer->Render(Screen::Width(), Screen::Height(), m_Window->Width(), m_Window->Height(),
                           float(m_RealTime));
    });
    // The clock starts here, so the time spent on loading and boot does not count in the first
    // frame.
    m_LastFrameStart = SDL_GetPerformanceCounter();
    // The conditions are checked between frames, so a quit request lets the current frame finish.
    while (!m_Quit && ms_QuitRequested == 0 && !IsRunOver()) {
        RunFrame();
    }
    Frame::ApplicationQuit();
}

bool App::IsRunOver() const {
    // The frame limit wins over the script: with a limit of 60, a script done at frame 10 still
    // runs on to 60.
    if (m_Options.m_Frames) {
        return m_Frames >= *m_Options.m_Frames;
    }
    // Without a frame limit a script's run ends with the frame of its last step.
    return m_ScriptFinished;
}

void App::RunFrame() {
    ReadInput();
    const uint64_t frameStart = SDL_GetPerformanceCounter();
    const double dt = AdvanceFrameTime(frameStart);
    Frame::Step(dt);
    // Counted before the screenshots, which compare this number with the limit to recognise the
    // last frame.
    ++m_Frames;
    TakeScreenshots();
    AudioSystem::Get().Update(float(dt));
    m_Window->Swap();
    PaceFrame(frameStart);
}

void App::ReadInput() {
    // Window events and script steps both come before BeginFrame, which applies what is queued.
    // Called earlier, it would leave their input for the next frame.
    PollEvents();
    // Emptied each frame, or an earlier shot would be taken again.
    m_Shots.clear();
    if (m_Script) {
        m_Script->Step(Input::Get(), m_Shots);
        m_ScriptFinished = m_Script->IsDone();
    }
    Input::Get().BeginFrame();
}

void App::PollEvents() {
    SDL_Event event;
    int windowW = 0;
    int windowH = 0;
    // Mouse events come in window units, so HandleEvent needs the window size as well as the
    // render size to convert them.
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
                // The flag pairs each pause with one resume: a second minimize, or a restore
                // without a pause, tells the game nothing.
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

// Headless runs step a fixed time, so that a script plays the same on every
// machine; a window follows the clock, a stall counting as one long frame.
double App::AdvanceFrameTime(uint64_t now) {
    double dt = kHeadlessFrameSeconds;
    if (!m_Window->IsHeadless()) {
        // A stall of 2 seconds gives a step of 0.1. The capped value is also what m_RealTime adds
        // up, so that time falls behind the clock after a stall.
        dt = std::min(double(now - m_LastFrameStart) / double(SDL_GetPerformanceFrequency()),
                      kLongestFrameSeconds);
    }
    m_LastFrameStart = now;
    m_RealTime += dt;
    return dt;
}

void App::TakeScreenshots() const {
    const std::filesystem::path dir = m_Options.m_ScreenshotDir.empty() ? "shots" : m_Options.m_ScreenshotDir;
    for (const std::string& shot : m_Shots) {
        Screenshot(dir / shot);
    }
    // The extra picture of the last frame needs both a frame limit and a named folder; a limit of
    // 120 gives frame-000120.png. Shots from the script fall back to the folder "shots".
    if (m_Options.m_Frames && m_Frames == *m_Options.m_Frames && !m_Options.m_ScreenshotDir.empty()) {
        char name[32];
        std::snprintf(name, sizeof(name), "frame-%06d.png", m_Frames);
        Screenshot(dir / name);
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
    // At a target of 60 with 10 ms spent, about 6.67 ms are left and the delay is 6 ms. Cutting
    // off the fraction avoids asking for more than is left, and a rest of 1 ms or less is not
    // waited for.
    const double left = 1.0 / Time::TargetFrameRate() - spent;
    if (left > 0.001) {
        SDL_Delay(static_cast<Uint32>(left * 1000.0));
    }
}

} // namespace eng
