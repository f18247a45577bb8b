// The game program itself, started headless on each screen shape the game is
// laid out for, the way a player or CI starts it.
#include <gtest/gtest.h>

#include <array>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The tests run in the build folder, beside the program.
const std::filesystem::path kProgram = "./vorlamere";

struct Size {
    int width = 0;
    int height = 0;
};

// Width and height from a PNG's header chunk; zero when the file is no PNG.
Size PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()) || head[1] != 'P' || head[2] != 'N' ||
        head[3] != 'G') {
        return {};
    }
    const auto word = [&](int at) {
        return int(uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 |
                   uint32_t(head[at + 3]));
    };
    return {word(16), word(20)};
}

// The program's exit code, or -1 when it did not end by itself. Mesa's driver
// keeps blocks of its display for good, which the leak check of a sanitizer
// build would report at exit; the in-process tests check the game code for
// leaks instead. What it writes goes to `output`.
int RunProgram(const std::string& arguments, const std::filesystem::path& dataDir,
               const std::filesystem::path& output = "/dev/null") {
    const std::string command = "ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0\" " +
                                kProgram.string() + " --headless --data-dir '" + dataDir.string() + "' " +
                                arguments + " >'" + output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class GameProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kProgram)) {
            GTEST_SKIP() << "the game program is not built";
        }
        std::filesystem::create_directories(m_DataDir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(m_DataDir, ec);
    }

    std::filesystem::path m_DataDir =
        std::filesystem::temp_directory_path() / ("vorla-game-program-" + std::to_string(::getpid()));
};

TEST_F(GameProgramTest, RunsOnEveryScreenShapeAndLeavesAFrameOfThatSize) {
    struct Shape {
        const char* name;
        Size size;
        const char* safeArea; // top, bottom, left, right
    };
    const Shape shapes[] = {
        {"720x1280", {720, 1280}, "0,0,0,0"},           {"1080x1920", {1080, 1920}, "0,0,0,0"},
        {"1080x2340-notch", {1080, 2340}, "90,60,0,0"}, {"1440x3200-notch", {1440, 3200}, "120,80,0,0"},
        {"1536x2048-tablet", {1536, 2048}, "0,0,0,0"},  {"1920x1080-window", {1920, 1080}, "0,0,0,0"},
    };
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const std::filesystem::path shots =
            std::filesystem::path("screenshots") / "game_program" / shape.name;
        std::filesystem::remove_all(shots);
        const std::string screen = std::to_string(shape.size.width) + "x" + std::to_string(shape.size.height);
        ASSERT_EQ(RunProgram("--frames 3 --screen " + screen + " --safe-area " + shape.safeArea +
                                 " --screenshots '" + shots.string() + "'",
                             m_DataDir),
                  0);
        const Size frame = PngSize(shots / "frame-000003.png");
        EXPECT_EQ(frame.width, shape.size.width);
        EXPECT_EQ(frame.height, shape.size.height);
    }
}

// The program knows each layer's components though only templates name them:
// the widget gallery's the toolkit's, a stage played from the command line the
// game's and the toolkit's in the game's own templates (the check scene of the
// runs above names the engine's).
TEST_F(GameProgramTest, BuildsTheComponentsThatOnlyItsTemplatesName) {
    const std::filesystem::path output = m_DataDir / "output.txt";
    for (const char* arguments : {"--gallery --frames 2", "--dev-stage normal 1 --frames 120"}) {
        SCOPED_TRACE(arguments);
        ASSERT_EQ(RunProgram(arguments, m_DataDir, output), 0);
        std::ifstream in(output);
        const std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(said.find("unknown component type"), std::string::npos) << said;
    }
}

TEST_F(GameProgramTest, RefusesAScreenItCannotEmulate) {
    for (const char* arguments :
         {"--screen 0x1280", "--screen 720", "--screen 720x1280 --safe-area 700,700,0,0"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunProgram(std::string("--frames 1 ") + arguments, m_DataDir), 2);
    }
}

TEST_F(GameProgramTest, TakesTheOnlineOptionsAndListsThem) {
    for (const char* arguments : {"--online", "--offline", "--online --offline"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(RunProgram(std::string("--frames 1 ") + arguments, m_DataDir), 0);
    }
    const std::filesystem::path help = m_DataDir / "help.txt";
    ASSERT_EQ(std::system((kProgram.string() + " --help > '" + help.string() + "'").c_str()), 0);
    std::ifstream in(help);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("--online"), std::string::npos);
    EXPECT_NE(text.find("--offline"), std::string::npos);
}

} // namespace

namespace {

// A run without an end of its own ends on SIGTERM after that frame, with the
// quit and the release behind it, and leaves the normal exit code.
TEST_F(GameProgramTest, SigtermEndsTheRunThroughItsRelease) {
    const std::filesystem::path output = m_DataDir / "output.txt";
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string data = m_DataDir.string();
        const std::string out = output.string();
        std::freopen(out.c_str(), "w", stdout);
        ::execl(kProgram.c_str(), "vorlamere", "--headless", "--data-dir", data.c_str(), "--dev-stage",
                "normal", "1", static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    // The stage's save slot shows the boot is over and the frames run.
    for (int i = 0; i < 600 && !std::filesystem::exists(m_DataDir / "Saves"); ++i) {
        ::usleep(20000);
    }
    ASSERT_EQ(::kill(child, SIGTERM), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "a signal ended the run instead of the game";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
