/*
 * Runs the whole app in process through eng::App::Run, without a window, and checks what a caller
 * can observe: the exit code, the screen facts, standard error and the log. Options go in through
 * Settings, and the callback given to Run stands for the game's boot, so it can record values or
 * refuse to start. Screen facts and the log sink are shared by the process, so each test that
 * changes them puts them back.
 */
#include "engine/core/Screen.h"
#include "engine/io/Log.h"
#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

// The window and the screen facts the game reads come from the options, so a
// phone with a notch can be emulated headless.
TEST(ScreenEmulation, ScreenAndSafeAreaFollowTheOptions) {
    const struct {
        const char* what;
        // An empty optional leaves the option unset, and the run then falls back to a portrait
        // screen of 720 by 1280 with no insets.
        std::optional<eng::ScreenSize> screen;
        std::optional<eng::SafeAreaInsets> safeArea;
        int width;
        int height;
        // The insets are top, bottom, left, right, while y counts up from the bottom edge. So {88,
        // 68, 0, 0} on 1080x2340 starts at y = 68 and is 2340 - 88 - 68 = 2184 high, and left 30
        // with right 50 leaves 600 - 80 = 520 of the width.
        eng::Rect safe;
        eng::ScreenOrientation orientation;
    } cases[] = {
        {"default phone",
         std::nullopt,
         std::nullopt,
         720,
         1280,
         {0, 0, 720, 1280},
         eng::ScreenOrientation::Portrait},
        {"tall phone with a notch",
         eng::ScreenSize{1080, 2340},
         eng::SafeAreaInsets{88, 68, 0, 0},
         1080,
         2340,
         {0, 68, 1080, 2340 - 88 - 68},
         eng::ScreenOrientation::Portrait},
        {"side insets",
         eng::ScreenSize{600, 800},
         eng::SafeAreaInsets{0, 0, 30, 50},
         600,
         800,
         {30, 0, 520, 800},
         eng::ScreenOrientation::Portrait},
        {"landscape",
         eng::ScreenSize{1280, 720},
         std::nullopt,
         1280,
         720,
         {0, 0, 1280, 720},
         eng::ScreenOrientation::LandscapeLeft},
    };
    for (const auto& c : cases) {
        eng::Screen::Reset();
        eng::App::Settings settings;
        settings.m_Options.m_Headless = true;
        // With a limit of one frame the run ends by itself.
        settings.m_Options.m_Frames = 1;
        settings.m_Options.m_Screen = c.screen;
        settings.m_Options.m_SafeArea = c.safeArea;
        settings.m_ShaderDir = VORLA_SOURCE_DIR "/assets/Shaders";
        int seenWidth = 0;
        int seenHeight = 0;
        eng::Rect seenSafe;
        // The facts are copied out during the boot, so the checks below show what a game sees when
        // it starts. Returning true lets the run go on.
        const int code = eng::App::Run(settings, [&](eng::App&, std::string&) {
            seenWidth = eng::Screen::Width();
            seenHeight = eng::Screen::Height();
            seenSafe = eng::Screen::SafeArea();
            return true;
        });
        EXPECT_EQ(code, 0) << c.what;
        EXPECT_EQ(seenWidth, c.width) << c.what;
        EXPECT_EQ(seenHeight, c.height) << c.what;
        EXPECT_EQ(seenSafe, c.safe) << c.what << ": " << seenSafe.x << "," << seenSafe.y << " "
                                    << seenSafe.width << "x" << seenSafe.height;
        // Read after Run has returned, so the orientation has to outlive the run. That is also why
        // the screen is reset before each case and after the last.
        EXPECT_EQ(eng::Screen::Orientation(), c.orientation) << c.what;
    }
    eng::Screen::Reset();
}

TEST(ScreenEmulation, ABadScriptEndsTheRunWithItsLineAndCodeTwo) {
    eng::App::Settings settings;
    settings.m_Options.m_Headless = true;
    settings.m_Options.m_Script = VORLA_TEST_DIR "/data/broken-script.txt";
    bool booted = false;
    testing::internal::CaptureStderr();
    // The assignment is also the return value, so a boot that did happen would be noted and would
    // succeed.
    const int code = eng::App::Run(settings, [&](eng::App&, std::string&) { return booted = true; });
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 2);
    EXPECT_FALSE(booted) << "nothing starts with a broken script";
    EXPECT_NE(said.find("broken-script.txt:3:"), std::string::npos) << said;
}

// A start that fails says why through the log, where the game's other errors go.
TEST(ScreenEmulation, AFailedBootEndsTheRunWithItsErrorLogged) {
    eng::App::Settings settings;
    settings.m_Options.m_Headless = true;
    settings.m_ShaderDir = VORLA_SOURCE_DIR "/assets/Shaders";
    std::vector<std::string> errors;
    // The sink holds a reference to the local list, so the previous one must be back in place
    // before this test returns.
    const eng::Log::Sink previous = eng::Log::SetSink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Error) {
            errors.emplace_back(text);
        }
    });
    const int code = eng::App::Run(settings, [](eng::App&, std::string& error) {
        error = "the first scene does not open";
        return false;
    });
    eng::Log::SetSink(previous);
    EXPECT_EQ(code, 1);
    // Comparing the whole list also catches a second error line or added text.
    EXPECT_EQ(errors, std::vector<std::string>{"the first scene does not open"});
}

} // namespace
