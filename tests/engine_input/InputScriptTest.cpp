/*
 * Checks the text scripts that drive input: first how they are parsed and how errors are reported,
 * then how a player turns the commands into touches, keys and screenshot names. The player tests
 * share one helper that steps the player and the input together and logs each frame as a short
 * string, so a whole script can be compared at once.
 */
#include "engine/platform/InputScript.h"
#include "engine/core/Screen.h"
#include "engine/platform/Input.h"
#include "engine/platform/InputScriptPlayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

TEST(InputScript, BadLinesNameTheFileAndLine) {
    const struct {
        const char* text;
        const char* where;
        const char* says;
    } cases[] = {
        {"wait 3\njump 1 2\n", "play.txt:2:", "unknown command \"jump\""},
        {"wait\n", "play.txt:1:", "wait FRAMES"},
        {"wait -1", "play.txt:1:", "wait FRAMES"},
        {"wait 99999999999999999999", "play.txt:1:", "wait FRAMES"},
        {"# intro\n\ntap 10\n", "play.txt:3:", "tap X Y"},
        {"tap 1 nan", "play.txt:1:", "tap X Y"},
        {"tap 1e30 2", "play.txt:1:", "tap X Y"},
        {"drag 0 0 10 10 0", "play.txt:1:", "at least one frame"},
        {"drag 0 0 10 10", "play.txt:1:", "drag X1 Y1 X2 Y2 FRAMES"},
        {"key", "play.txt:1:", "key NAME"},
        {"shot ../../etc/passwd", "play.txt:1:", "shot NAME"},
        {"shot a/b", "play.txt:1:", "shot NAME"},
        {"shot .hidden", "play.txt:1:", "shot NAME"},
        {"tap 1 2 3", "play.txt:1:", "tap X Y"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::InputScript::Parse(c.text, "play.txt", error)) << c.text;
        EXPECT_TRUE(error.starts_with(c.where)) << c.text << " -> " << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
    }
    std::string error;
    EXPECT_FALSE(eng::InputScript::Load("/nonexistent/play.txt", error));
    // A file that cannot be opened has no line to point at, so the message must hold its path.
    EXPECT_NE(error.find("/nonexistent/play.txt"), std::string::npos);
}

TEST(InputScript, GoodScriptParsesWithCommentsBlanksAndWindowsLineEnds) {
    std::string error;
    const auto script = eng::InputScript::Parse(
        "# start\r\nwait 2\r\n\r\n  tap 10.5 20\ndrag 0 0 8 4 4\nkey back\nshot first", "ok.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Commands().size(), 5u);
    EXPECT_EQ(script->Commands()[1].m_From, glm::vec2(10.5f, 20));
    EXPECT_EQ(script->Commands()[1].m_Line, 4);
    // The script gives the bare name and parsing adds the ending.
    EXPECT_EQ(script->Commands()[4].m_Name, "first.png");
}

// Plays a script and writes down, frame by frame, what the input shows. The player is made on a
// 100 x 100 screen; `resize`, when given, changes the screen before the first frame.
std::vector<std::string> Play(const char* text, int frames, const std::function<void()>& resize = {}) {
    std::string error;
    auto script = eng::InputScript::Parse(text, "t", error);
    EXPECT_TRUE(script) << error;
    eng::Input& input = eng::Input::Get();
    // The input is one object shared by the whole process, so it is cleared before and after the
    // run to keep touches from leaking between tests.
    input.Reset();
    eng::Screen::SetSize(100, 100);
    eng::InputScriptPlayer player(std::move(*script));
    if (resize) {
        resize();
    }
    std::vector<std::string> log;
    for (int i = 0; i < frames; ++i) {
        std::vector<std::string> shots;
        // Step queues the events of this frame and BeginFrame makes them visible. In the other
        // order each command would show up one frame late.
        player.Step(input, shots);
        input.BeginFrame();
        std::string line;
        if (const eng::Touch* t = input.FindTouch(0)) {
            // The phase is used as an index into the letters, so they must follow the order of the
            // enum: began, moved, stationary, ended, canceled.
            line += "BMSEC"[static_cast<int>(t->m_Phase)];
            line += std::to_string(int(t->m_Position.x)) + "," + std::to_string(int(t->m_Position.y));
        }
        if (input.BackKeyDown()) {
            line += "back-down";
        }
        if (input.BackKeyUp()) {
            line += "back-up";
        }
        for (const auto& s : shots) {
            line += "shot:" + s;
        }
        log.push_back(line.empty() ? "." : line);
    }
    input.Reset();
    eng::Screen::Reset();
    return log;
}

TEST(InputScriptPlayer, CommandsTakeTheirFramesInOrder) {
    // A tap takes two frames, this drag four and a key two, which with the wait of 2 fills ten of
    // the 11 frames. A shot and a wait of 0 take none, so each shot lands on the last frame of the
    // command before it. The drag starts at picture row 100, which is y 0 from the bottom, and
    // passes its middle at 20,50.
    const auto log = Play("wait 2\ntap 10 30\nshot a\ndrag 0 100 40 0 2\nkey back\nwait 0\nshot b", 11);
    const std::vector<std::string> expected = {
        ".",         ".",                // wait 2
        "B10,70",    "E10,70shot:a.png", // y is flipped from picture rows to input pixels
        "B0,0",      "M20,50",
        "M40,100",   "E40,100",
        "back-down", "back-upshot:b.png",
        ".",
    };
    EXPECT_EQ(log, expected);
}

// Taps flip and scale over the screen as it is at their frame, also after the window changed.
TEST(InputScriptPlayer, TapsFollowTheScreenAsItIsAtTheirFrame) {
    const struct {
        const char* name;
        std::function<void()> resize;
        // On the taller screen y is 200 - 30 = 170. At half the resolution the flipped point 10,70
        // is halved to 5,35.
        const char* press;
    } cases[] = {
        {"unchanged", {}, "B10,70"},
        {"taller window", [] { eng::Screen::SetSize(100, 200); }, "B10,170"},
        {"half render resolution", [] { eng::Screen::SetResolution(50, 50); }, "B5,35"},
    };
    for (const auto& c : cases) {
        // One frame is enough, because the press of a tap comes on its first frame.
        EXPECT_EQ(Play("tap 10 30", 1, c.resize).front(), c.press) << c.name;
    }
}

TEST(InputScriptPlayer, EmptyScriptIsDoneAtOnce) {
    std::string error;
    auto script = eng::InputScript::Parse("# nothing\n", "t", error);
    ASSERT_TRUE(script);
    eng::InputScriptPlayer player(std::move(*script));
    // The player must know this before any Step, or a caller waiting for the end would run a frame
    // for nothing.
    EXPECT_TRUE(player.IsDone());
}

} // namespace
