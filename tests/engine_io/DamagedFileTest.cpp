/*
 * Checks how a damaged file is moved out of the way: it gets a name stamped with the time, its
 * bytes stay as they were, and one log line tells where it went. The tests pass a fixed moment, so
 * the stamped name is known beforehand. The folder and the collected log lines come from the
 * shared fixture base.
 */
#include "engine/io/DamagedFile.h"

#include "engine/io/Files.h"
#include "tests/support/TempDataDir.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

class DamagedFileTest : public TempDataDirTest {
protected:
    // 2027-01-01 00:00:05 UTC.
    static std::chrono::system_clock::time_point Moment() {
        return std::chrono::system_clock::time_point(std::chrono::seconds(1798761605));
    }
    // Looks for the full path, so a line that gives only the file name does not pass.
    bool Mentions(const std::string& line, const std::filesystem::path& path) const {
        return line.find(path.string()) != std::string::npos;
    }
};

TEST_F(DamagedFileTest, FileIsKeptUnderTheFirstFreeStampedName) {
    struct Case {
        const char* m_Name;
        // Names that exist before the call. With the stamp and its "-1" both present, the search
        // has to move on to "-2".
        std::vector<std::string> m_Taken;
        std::string m_Expected;
    };
    const std::string stamped = "prefs.json.corrupt-20270101T000005Z";
    const Case cases[] = {
        {"a free name", {}, stamped},
        {"the stamp taken", {stamped}, stamped + "-1"},
        {"the stamp and its first counter taken", {stamped, stamped + "-1"}, stamped + "-2"},
        {"an older copy does not count", {"prefs.json.corrupt-20261231T235959Z"}, stamped},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Copies left by the previous case would occupy stamped names and shift the expected
        // counter, so every case begins with an empty folder and log.
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        m_Log.clear();
        const auto file = m_Dir / "prefs.json";
        ASSERT_TRUE(eng::Files::WriteAtomic(file, "damaged"));
        for (const std::string& taken : c.m_Taken) {
            ASSERT_TRUE(eng::Files::WriteAtomic(m_Dir / taken, "earlier copy"));
        }

        const auto kept = eng::DamagedFile::KeepAside(file, "preferences", Moment());

        ASSERT_TRUE(kept.has_value());
        EXPECT_EQ(*kept, m_Dir / c.m_Expected);
        EXPECT_EQ(eng::Files::ReadAll(*kept).value_or(""), "damaged");
        EXPECT_FALSE(std::filesystem::exists(file));
        // A rename can silently replace an existing file, so the earlier copies are read back to
        // show that none was overwritten.
        for (const std::string& taken : c.m_Taken) {
            EXPECT_EQ(eng::Files::ReadAll(m_Dir / taken).value_or(""), "earlier copy") << taken;
        }
        ASSERT_EQ(m_Log.size(), 1u);
        EXPECT_TRUE(m_Log[0].starts_with("preferences: "));
        EXPECT_TRUE(Mentions(m_Log[0], file));
        EXPECT_TRUE(Mentions(m_Log[0], *kept));
    }
}

TEST_F(DamagedFileTest, FailedRenameLeavesTheFileInPlaceAndSaysWhy) {
    // Long enough to be a valid name that has no room left for the suffix.
    const auto file = m_Dir / std::string(250, 'a');
    {
        // The inner scope closes the stream, which puts the bytes on disk before the file is
        // moved.
        std::ofstream out(file, std::ios::binary);
        out << "damaged";
        ASSERT_TRUE(out.good());
    }

    // The suffix ".corrupt-20270101T000005Z" has 25 characters, so the new name would need 275,
    // more than the 255 bytes common file systems allow.
    EXPECT_FALSE(eng::DamagedFile::KeepAside(file, "save file", Moment()).has_value());

    EXPECT_EQ(eng::Files::ReadAll(file).value_or(""), "damaged");
    // One entry means the failed attempt left no partial copy beside the original.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(m_Dir), std::filesystem::directory_iterator()), 1);
    ASSERT_EQ(m_Log.size(), 1u);
    EXPECT_TRUE(Mentions(m_Log[0], file));
    EXPECT_NE(m_Log[0].find("left in place"), std::string::npos);
}

} // namespace
