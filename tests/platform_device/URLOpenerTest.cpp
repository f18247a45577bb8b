/*
 * Feeds links to the opener and checks both sides: what a stub xdg-open was started with, and what
 * the log says when a link is turned down. Accepted links must arrive as one unchanged argument,
 * whatever shell characters they hold. The last test points PATH at an empty folder to see a
 * failed start reported.
 */
#include "platform/device/QXURLOpener.h"

#include "engine/io/Files.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/StubCommand.h"
#include "tests/support/TempDataDir.h"

#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::vector<std::string>>;

class URLOpenerTest : public TempDataDirTest {};

TEST_F(URLOpenerTest, WebLinksAndPresentFilesGoToTheOpenerAsOneArgumentAndTheRestIsRefused) {
    const StubCommand opener(m_Dir / "bin", "xdg-open");
    const std::filesystem::path present = m_Dir / "level result.html";
    ASSERT_TRUE(eng::Files::WriteAtomic(present, "<html></html>"));
    // The file's name holds a space while the link writes it as %20, so the path has to be decoded
    // before the file can be found.
    const std::string presentUrl = "file://" + (m_Dir / "level%20result.html").string();
    const std::string missingUrl = "file://" + (m_Dir / "missing.html").string();
    const struct {
        std::string name;
        std::string url;
        bool opened;
    } cases[] = {
        {"https", "https://example.org/store?id=vorlamere&lang=en", true},
        {"http in capitals", "HTTP://example.org", true},
        {"shell characters stay one argument", "https://example.org/$(touch x);echo 'a b'", true},
        {"a present file", presentUrl, true},
        {"a present file through localhost", "file://localhost" + (m_Dir / "level%20result.html").string(),
         true},
        {"a missing file", missingUrl, false},
        {"a folder", "file://" + m_Dir.string(), false},
        {"a file on another host", "file://server" + present.string(), false},
        {"a leading dash", "-https://example.org", false},
        {"an option", "--help", false},
        {"a newline", "https://example.org/\nfile:///etc/passwd", false},
        {"a tab", "https://example.org/\tx", false},
        {"empty", "", false},
        {"no host", "https:///path", false},
        {"another scheme", "javascript:alert(1)", false},
        {"a relative path", "level result.html", false},
    };
    Calls expected;
    for (const auto& c : cases) {
        // Cleared for each row, so the count of one below covers this row's refusal alone.
        m_Log.clear();
        EXPECT_EQ(QXURLOpener::Open(c.url), c.opened) << c.name;
        if (c.opened) {
            expected.push_back({c.url});
            // The list grows with each accepted row and is compared whole: at the third, the first
            // two calls are checked again too.
            EXPECT_EQ(opener.WaitForCalls(expected.size()), expected) << c.name;
        } else {
            ASSERT_EQ(m_Log.size(), 1u) << c.name;
            EXPECT_NE(m_Log[0].find("refused"), std::string::npos) << c.name;
            // Matters for the row with a newline, whose link could otherwise split the log entry.
            EXPECT_EQ(m_Log[0].find('\n'), std::string::npos) << c.name << ": the log line stays one line";
        }
    }
    EXPECT_EQ(opener.Calls(), expected) << "nothing refused reached the opener";
    // The row with $(touch x) would have left this file in the working directory if a shell had
    // run it.
    EXPECT_FALSE(std::filesystem::exists("x"));
}

TEST_F(URLOpenerTest, WithoutAnOpenerOnThePathNothingStartsAndTheReasonIsLogged) {
    std::filesystem::create_directories(m_Dir / "empty");
    const ScopedEnv path("PATH", (m_Dir / "empty").c_str());
    EXPECT_FALSE(QXURLOpener::Open("https://example.org"));
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_NE(m_Log[0].find("xdg-open"), std::string::npos);
}

} // namespace
