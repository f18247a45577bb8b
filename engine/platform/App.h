#pragma once

#include "engine/platform/CommandLine.h"

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class InputScriptPlayer;
class Renderer;
class Window;

// The program's main loop: window, renderer, audio, input (window events and
// the input script), the frame driver, screenshots and the end of the run.
// Resources come from Paths::AssetsDir().
class App {
public:
    struct Settings {
        CommandLineOptions m_Options;
        std::string m_Title = "Vorlamere";
        // Empty: the Shaders folder of Paths::AssetsDir().
        std::filesystem::path m_ShaderDir;
    };
    // Builds the first scene once the window and renderer exist; false ends the
    // run with `error`.
    using Boot = std::function<bool(App& app, std::string& error)>;

    // Returns the process exit code: 0 after a normal end, 1 when the program
    // cannot start or boot, 2 for a bad input script.
    static int Run(const Settings& settings, const Boot& boot);

    Window& GetWindow() { return *m_Window; }
    Renderer& GetRenderer() { return *m_Renderer; }
    // Ends the run after the current frame.
    void Quit() { m_Quit = true; }
    // The same for whoever holds no App: game code, and SIGINT and SIGTERM,
    // whose handler only sets this flag. The run then ends as after its last
    // frame, through the quit and the release of every object.
    static void RequestQuit() { ms_QuitRequested = 1; }

    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr double kLongestFrameSeconds = 0.1;

private:
    App() = default;
    ~App();

    // Start-up, in order. Empty when the frames may begin, else the exit code
    // the run ends with; every failure is logged.
    std::optional<int> Start(const Settings& settings, const Boot& boot);
    void UseDataDir() const;
    bool LoadScript();
    bool OpenWindow(const std::string& title);
    bool OpenRenderer(const std::filesystem::path& shaderDir);
    static void OpenAudio();
    void ApplySafeArea() const;
    void UpdateScreen();
    bool BootFirstScene(const Boot& boot);

    // The frames, each one step after the other.
    void RunFrames();
    bool IsRunOver() const;
    void RunFrame();
    void ReadInput();
    void PollEvents();
    double AdvanceFrameTime(uint64_t now);
    void TakeScreenshots() const;
    void PaceFrame(uint64_t frameStart) const;

    CommandLineOptions m_Options;
    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    std::unique_ptr<InputScriptPlayer> m_Script;
    // Screenshots the script asks for after the current frame.
    std::vector<std::string> m_Shots;
    bool m_ScriptFinished = false;
    uint64_t m_LastFrameStart = 0;
    double m_RealTime = 0.0;
    int m_Frames = 0;
    bool m_Quit = false;
    bool m_Paused = false;
    static inline volatile std::sig_atomic_t ms_QuitRequested = 0;
};

} // namespace eng
