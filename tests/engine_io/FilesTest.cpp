/*
 * Checks whole-file reading and atomic writing on a real folder, including the temporary files
 * that writing goes through. Every test works in its own folder under the system's temporary
 * directory, made in SetUp and deleted in TearDown.
 */
#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Process id and test name together keep tests apart when several processes run at once.
        m_Dir = std::filesystem::temp_directory_path() /
                ("vorla-files-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }
    std::filesystem::path m_Dir;
};

TEST_F(FilesTest, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
    // The "Saves" folder does not exist yet, so the write has to create it.
    const auto path = m_Dir / "Saves" / "account.vlk";
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "first version, longer"));
    // Shorter than the first text, so writing over the old bytes in place would leave a tail
    // behind.
    ASSERT_TRUE(eng::Files::WriteAtomic(path, "second", true));
    EXPECT_EQ(eng::Files::ReadAll(path).value_or(""), "second");
    EXPECT_FALSE(std::filesystem::exists(eng::Files::TempPathFor(path)));
}

TEST_F(FilesTest, MissingFileReadsAsNothing) {
    EXPECT_FALSE(eng::Files::ReadAll(m_Dir / "absent").has_value());
    // A folder exists but has no content to read, and counts as nothing too.
    EXPECT_EQ(eng::Files::ReadAll(m_Dir).has_value(), false);
}

TEST_F(FilesTest, StaleTemporariesAreRemovedAndOthersKept) {
    const auto kept = m_Dir / "account.vlk";
    const auto stale = eng::Files::TempPathFor(kept);
    ASSERT_TRUE(eng::Files::WriteAtomic(kept, "x"));
    // A leading dot alone must not make a file count as a temporary.
    ASSERT_TRUE(eng::Files::WriteAtomic(m_Dir / ".hidden", "y"));
    {
        std::FILE* f = std::fopen(stale.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }

    EXPECT_TRUE(eng::Files::IsTempPath(stale));
    EXPECT_FALSE(eng::Files::IsTempPath(kept));
    eng::Files::RemoveStaleTemps(m_Dir);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(kept));
    EXPECT_TRUE(std::filesystem::exists(m_Dir / ".hidden"));
}

TEST_F(FilesTest, WriteIntoUnwritablePlaceFails) {
    const auto blocker = m_Dir / "file";
    ASSERT_TRUE(eng::Files::WriteAtomic(blocker, "x"));
    // The parent is a regular file, so no folder can be made there.
    EXPECT_FALSE(eng::Files::WriteAtomic(blocker / "child", "y"));
}

} // namespace
