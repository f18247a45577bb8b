#pragma once

#include "engine/platform/CommandLine.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace eng {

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
    int FramesRun() const { return m_Frames; }
    // Ends the run after the current frame.
    void Quit() { m_Quit = true; }

    static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;
    static constexpr double kLongestFrameSeconds = 0.1;

private:
    App() = default;
    ~App();
    int Loop(const Settings& settings, const Boot& boot);
    void PollEvents();
    void UpdateScreen();
    void PaceFrame(uint64_t frameStart) const;

    std::unique_ptr<Window> m_Window;
    std::unique_ptr<Renderer> m_Renderer;
    int m_Frames = 0;
    bool m_Quit = false;
    bool m_Paused = false;
};

} // namespace eng
