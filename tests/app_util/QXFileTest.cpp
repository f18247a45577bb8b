/*
 * Checks file listing, copying, moving, deleting and renaming on a small real folder tree, and the
 * path functions derived from the data folder. Each test builds its own tree under the system's
 * temporary folder and removes it afterwards. The path test needs no files; it changes the data
 * path that QXPath holds, which the fixture saves and restores.
 */
#include "app/util/QXFile.h"
#include "app/util/QXPath.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class QXFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        m_Dir = fs::temp_directory_path() / ("vorla-qxfile-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that broke off may have left a folder of the same name, and its files would show
        // up in the listings.
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "sub" / "deeper");
        Write("a.txt", "12345");
        Write("b.bytes", "xy");
        Write("sub/c.txt", "");
        Write("sub/deeper/d.txt", "1");
        m_SavedDataPath = QXPath::GetPlatformDataPath();
    }
    void TearDown() override {
        QXPath::SetPlatformDataPath(m_SavedDataPath);
        fs::remove_all(m_Dir);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the next call. The parent folder must already exist.
    void Write(const std::string& name, const std::string& text) { std::ofstream(m_Dir / name) << text; }
    std::string P(const std::string& name) const { return (m_Dir / name).string(); }

    fs::path m_Dir;
    std::string m_SavedDataPath;
};

// The results are compared as exact lists, so they have to come back sorted by path; a directory
// iterator promises no order. A pattern searches all subfolders, while the call without one stays
// in the top folder. GetDirectories does not descend either, so "sub/deeper" is absent, and a
// missing folder gives an empty list.
TEST_F(QXFileTest, ListsFilesByPatternThroughSubfolders) {
    EXPECT_EQ(QXFile::GetFiles(m_Dir.string(), "*.txt"),
              (std::vector<std::string>{P("a.txt"), P("sub/c.txt"), P("sub/deeper/d.txt")}));
    EXPECT_EQ(QXFile::GetFiles(m_Dir.string(), "?.bytes"), (std::vector<std::string>{P("b.bytes")}));
    EXPECT_EQ(QXFile::GetFiles(m_Dir.string(), "*"),
              (std::vector<std::string>{P("a.txt"), P("b.bytes"), P("sub/c.txt"), P("sub/deeper/d.txt")}));
    EXPECT_TRUE(QXFile::GetFiles(m_Dir.string(), "*.png").empty());
    EXPECT_EQ(QXFile::GetFiles(m_Dir.string()), (std::vector<std::string>{P("a.txt"), P("b.bytes")}));
    EXPECT_EQ(QXFile::GetDirectories(m_Dir.string()), (std::vector<std::string>{P("sub")}));
    EXPECT_TRUE(QXFile::GetFiles(P("missing"), "*").empty());
    EXPECT_TRUE(QXFile::GetDirectories(P("missing")).empty());
}

TEST_F(QXFileTest, CopyMoveDeleteAndSize) {
    EXPECT_EQ(QXFile::GetSize(P("a.txt")), 5u);
    EXPECT_EQ(QXFile::GetSize(P("missing.txt")), 0u);

    EXPECT_TRUE(QXFile::Copy(P("a.txt"), P("copy.txt"), false));
    EXPECT_FALSE(QXFile::Copy(P("b.bytes"), P("copy.txt"), false)) << "no overwrite unless asked";
    EXPECT_EQ(QXFile::GetSize(P("copy.txt")), 5u);
    EXPECT_TRUE(QXFile::Copy(P("b.bytes"), P("copy.txt"), true));
    EXPECT_EQ(QXFile::GetSize(P("copy.txt")), 2u);
    EXPECT_FALSE(QXFile::Copy(P("missing.txt"), P("other.txt"), true));

    EXPECT_TRUE(QXFile::Move(P("copy.txt"), P("moved.txt")));
    EXPECT_FALSE(QXPath::Exists(P("copy.txt")));
    EXPECT_TRUE(QXPath::Exists(P("moved.txt")));
    EXPECT_FALSE(QXFile::Move(P("copy.txt"), P("again.txt")));

    EXPECT_TRUE(QXFile::Delete(P("moved.txt")));
    EXPECT_FALSE(QXFile::Delete(P("moved.txt")));
    EXPECT_FALSE(QXPath::Exists(P("sub"))) << "a folder is not a file";
}

// Only the last extension is kept, so "archive.tar.gz" becomes "z.gz". Backslashes turn into
// slashes, and a path that ends in a slash gets the name appended.
TEST_F(QXFileTest, ChangeFileNameKeepsFolderAndExtension) {
    const struct {
        const char* path;
        const char* name;
        const char* result;
    } cases[] = {
        {"a\\b\\c.txt", "d", "a/b/d.txt"},
        {"c.txt", "d", "d.txt"},
        {"/x/y/archive.tar.gz", "z", "/x/y/z.gz"},
        {"noext", "d", "d"},
        {"dir/", "d", "dir/d"},
        {"", "d", "d"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QXFile::ChangeFileName(c.path, c.name), c.result) << c.path;
    }
}

// The project path is the folder above the data folder, with its closing slash, and writable files
// go there. A data path with no folder above it gives an empty project path.
TEST_F(QXFileTest, PathsFollowTheDataFolder) {
    QXPath::SetPlatformDataPath("/games/vorla/assets");
    EXPECT_EQ(QXPath::GetProjectPath(), "/games/vorla/");
    EXPECT_EQ(QXPath::GetResourcesFullPath(), "/games/vorla/assets/Resources/");
    EXPECT_EQ(QXPath::GetWritablePath("log.txt"), "/games/vorla/log.txt");
    EXPECT_EQ(QXPath::ToResourceRelative("/games/vorla/assets/Resources/Prefab/UI.json").value_or("none"),
              "Prefab/UI.json");
    EXPECT_FALSE(QXPath::ToResourceRelative("/games/vorla/assets/Scenes/Intro.json").has_value());
    EXPECT_EQ(QXPath::GetResourcePath("Tag/Root", false), "/Resources/Tag/Root");
    EXPECT_EQ(QXPath::GetResourcePath("Tag/Root", true), "/Assets//Resources/Tag/Root");
    EXPECT_EQ(QXPath::GetDirectory("/games\\vorla\\file.txt"), "/games/vorla");
    QXPath::SetPlatformDataPath("short");
    EXPECT_EQ(QXPath::GetProjectPath(), "");
    EXPECT_FALSE(QXPath::Exists(""));
}

} // namespace
