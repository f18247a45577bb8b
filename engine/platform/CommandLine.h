#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace eng {

struct ScreenSize {
    int m_Width = 0;
    int m_Height = 0;
    bool operator==(const ScreenSize&) const = default;
};

// Pixels of the screen a notch, rounded corners or bars keep from the game.
struct SafeAreaInsets {
    int m_Top = 0;
    int m_Bottom = 0;
    int m_Left = 0;
    int m_Right = 0;
    bool operator==(const SafeAreaInsets&) const = default;
};

struct CommandLineOptions {
    bool m_Headless = false;
    std::optional<int> m_Frames;
    std::string m_Script;
    std::string m_ScreenshotDir;
    std::optional<ScreenSize> m_Screen;
    std::optional<SafeAreaInsets> m_SafeArea;
    std::string m_DataDir;
    bool m_Help = false;
};

// The program's options. Both "--name VALUE" and "--name=VALUE" are accepted.
class CommandLine {
public:
    // On failure `error` says which option is wrong and why.
    static std::optional<CommandLineOptions> Parse(std::span<const std::string_view> args,
                                                   std::string& error);
    static std::optional<CommandLineOptions> Parse(int argc, const char* const* argv, std::string& error);
    static std::string Usage(std::string_view program);

    static constexpr int kMaxScreenSide = 16384;
    static constexpr int kBadOptionExitCode = 2;
};

} // namespace eng
