/*
 * Checks how command line arguments become options. Good input gives a filled result, bad input
 * gives none and leaves a message in the error string, so each test looks at the result before the
 * fields or the message. The usage text is checked for the names of the options.
 */
#include "engine/platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Taking a vector lets a test write its arguments as a braced list. The views point at string
// literals, which outlive the call.
std::optional<eng::CommandLineOptions> Parse(std::vector<std::string_view> args, std::string& error) {
    return eng::CommandLine::Parse(args, error);
}

TEST(CommandLine, GoodOptions) {
    std::string error;
    const auto o = Parse({"--headless", "--frames", "120", "--script=in.txt", "--screenshots", "out",
                          "--screen", "1080x2340", "--safe-area", "88,68,0,10", "--data-dir", "/tmp/d"},
                         error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->m_Headless);
    EXPECT_EQ(o->m_Frames, 120);
    EXPECT_EQ(o->m_Script, "in.txt");
    EXPECT_EQ(o->m_ScreenshotDir, "out");
    // The extra parentheses keep the macro from splitting the braced value at its comma.
    EXPECT_EQ(o->m_Screen, (eng::ScreenSize{1080, 2340}));
    EXPECT_EQ(o->m_SafeArea, (eng::SafeAreaInsets{88, 68, 0, 10}));
    EXPECT_EQ(o->m_DataDir, "/tmp/d");
    EXPECT_FALSE(o->m_Help);

    // No arguments at all is valid input and must not be reported as an error.
    const auto none = Parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->m_Headless);
    EXPECT_FALSE(none->m_Frames);
    EXPECT_TRUE(Parse({"-h"}, error)->m_Help);
}

TEST(CommandLine, BadOptionsSayWhatIsWrong) {
    const struct {
        std::vector<std::string_view> args;
        // Only a part of the message, found by searching. In the "leaves no room" case the insets
        // of 150 and 50 use up the whole screen height of 200.
        const char* says;
    } cases[] = {
        {{"--fast"}, "unknown option \"--fast\""},
        {{"level3"}, "unexpected argument \"level3\""},
        {{"--frames"}, "--frames: needs a value"},
        {{"--frames", "0"}, "--frames: needs a whole number"},
        {{"--frames", "12x"}, "--frames: needs a whole number"},
        {{"--frames=-5"}, "--frames: needs a whole number"},
        {{"--screen", "720"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--screen", "0x100"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--screen", "99999x100"}, "--screen: needs WIDTHxHEIGHT"},
        {{"--safe-area", "1,2,3"}, "--safe-area: needs TOP,BOTTOM,LEFT,RIGHT"},
        {{"--safe-area", "1,2,3,-4"}, "--safe-area: needs TOP,BOTTOM,LEFT,RIGHT"},
        {{"--screen", "100x200", "--safe-area", "150,50,0,0"}, "leaves no room"},
        {{"--headless=yes"}, "--headless: takes no value"},
        {{"--script="}, "--script: needs a path"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, error)) << c.says;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(CommandLine, UsageListsEveryOption) {
    const std::string usage = eng::CommandLine::Usage("vorlamere");
    for (const char* option : {"--headless", "--frames", "--script", "--screenshots", "--screen",
                               "--safe-area", "--data-dir", "--help"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
}

} // namespace
