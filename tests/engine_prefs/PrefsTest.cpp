/*
 * Exercises the preference store from setting values to reading them back from disk, with damaged,
 * unreadable, partial and half-written files in between. The store is static and keeps its values
 * in memory: Save writes them out, and Reload makes the next access read the file again. Tests
 * therefore reload before checking what is on disk. The fixture base supplies the data folder and
 * collects log lines, which show whether the store reported damage.
 */
#include "engine/io/Prefs.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Paths.h"
#include "tests/support/KillPoint.h"
#include "tests/support/TempDataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class PrefsTest : public TempDataDirTest {
protected:
    // Lists files and folders directly in the data folder. The order is unspecified, so callers
    // check the count before they use the first name.
    std::vector<std::filesystem::path> FilesInDir() const {
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(PrefsTest, ValuesSurviveSaveAndReloadByKind) {
    eng::Prefs::SetInt("count", -7);
    // 0.1f has no exact binary form, so the saved text needs enough digits to give back the
    // identical float. The check below is for equality, not nearness.
    eng::Prefs::SetFloat("volume", 0.1f);
    eng::Prefs::SetString("name", "h\xC3\xA9llo \"quoted\"");
    eng::Prefs::SetString("gone", "x");
    eng::Prefs::DeleteKey("gone");
    ASSERT_TRUE(eng::Prefs::Save());

    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetInt("count"), -7);
    EXPECT_EQ(eng::Prefs::GetFloat("volume"), 0.1f);
    EXPECT_EQ(eng::Prefs::GetString("name"), "h\xC3\xA9llo \"quoted\"");
    EXPECT_FALSE(eng::Prefs::HasKey("gone"));
    EXPECT_TRUE(eng::Prefs::HasKey("count"));

    // A key read as another kind than it holds, or a missing key, gives the fallback.
    EXPECT_EQ(eng::Prefs::GetInt("name", 5), 5);
    EXPECT_EQ(eng::Prefs::GetString("count", "fb"), "fb");
    EXPECT_EQ(eng::Prefs::GetFloat("count", 2.5f), 2.5f);
    EXPECT_EQ(eng::Prefs::GetInt("missing"), 0);

    // A later write of another kind replaces the value.
    eng::Prefs::SetString("count", "now text");
    EXPECT_EQ(eng::Prefs::GetInt("count", -1), -1);
}

TEST_F(PrefsTest, NonFiniteFloatIsRefusedAndOldValueKept) {
    eng::Prefs::SetFloat("f", 1.5f);
    // JSON has no notation for NaN or infinity, so such a value must not reach the store. Both
    // calls leave 1.5 in place.
    eng::Prefs::SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    eng::Prefs::SetFloat("f", std::numeric_limits<float>::infinity());
    ASSERT_TRUE(eng::Prefs::Save());
    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetFloat("f"), 1.5f);
}

TEST_F(PrefsTest, DamagedFileIsKeptAsideAndStoreStartsEmpty) {
    // Besides broken syntax, these cover a wrong top-level type, a value of the wrong kind, one
    // key held under two kinds, and numbers out of range: 4294967296 is 2^32, too big for 32 bits,
    // and 1e300 is far above the largest float.
    const std::string cases[] = {
        "not json at all",
        "[1, 2, 3]",
        "{\"int\": {\"a\": \"text\"}}",
        "{\"int\": {\"a\": 1}, \"string\": {\"a\": \"twice\"}}",
        "{\"int\": {\"a\": 4294967296}}",
        "{\"float\": {\"a\": 1e300}}",
        "{\"string\": [\"a\"]}",
        "{\"int\": {\"a\": 1}",
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(bytes);
        std::filesystem::remove_all(m_Dir);
        std::filesystem::create_directories(m_Dir);
        ASSERT_TRUE(eng::Files::WriteAtomic(eng::Prefs::FilePath(), bytes));
        eng::Prefs::Reload();
        // Cleared after Reload, so the one line counted below must come from HasKey: the file is
        // read on first access, not by Reload itself.
        m_Log.clear();

        EXPECT_FALSE(eng::Prefs::HasKey("a"));
        ASSERT_EQ(m_Log.size(), 1u);
        EXPECT_NE(m_Log[0].find("kept as"), std::string::npos);

        const auto names = FilesInDir();
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(names[0].string().starts_with("prefs.json.corrupt-"));
        // The copy must hold the original bytes, so that nothing the player had is lost.
        EXPECT_EQ(eng::Files::ReadAll(m_Dir / names[0]).value_or(""), bytes);

        // Setting the file aside frees its name, and the store can save and load normally again.
        eng::Prefs::SetInt("a", 3);
        ASSERT_TRUE(eng::Prefs::Save());
        eng::Prefs::Reload();
        EXPECT_EQ(eng::Prefs::GetInt("a"), 3);
    }
}

TEST_F(PrefsTest, UnreadableFileIsKeptAsideToo) {
    // A folder in place of the file cannot be read as one, and having an entry inside means it
    // cannot simply be replaced by a rename either.
    std::filesystem::create_directories(eng::Prefs::FilePath() / "inside");
    EXPECT_FALSE(eng::Prefs::HasKey("a"));
    const auto names = FilesInDir();
    ASSERT_EQ(names.size(), 1u);
    EXPECT_TRUE(names[0].string().starts_with("prefs.json.corrupt-"));
    eng::Prefs::SetInt("a", 1);
    EXPECT_TRUE(eng::Prefs::Save());
}

TEST_F(PrefsTest, MissingOrPartialSectionsAreNotDamage) {
    for (const std::string bytes : {"{}", "{\"string\": {\"a\": \"v\"}}"}) {
        ASSERT_TRUE(eng::Files::WriteAtomic(eng::Prefs::FilePath(), bytes));
        eng::Prefs::Reload();
        EXPECT_EQ(eng::Prefs::GetInt("a", 9), 9);
        // Still one entry, so prefs.json was not set aside.
        EXPECT_EQ(FilesInDir().size(), 1u);
    }
    // Relies on the second text being the last one loaded. There "a" is a string, which is why the
    // same key gave the integer fallback 9 above.
    EXPECT_EQ(eng::Prefs::GetString("a"), "v");
    EXPECT_TRUE(m_Log.empty());
}

TEST_F(PrefsTest, StaleTemporaryIsRemovedOnLoad) {
    const auto temp = eng::Files::TempPathFor(eng::Prefs::FilePath());
    ASSERT_TRUE(eng::Files::WriteAtomic(temp, "{\"int\": {\"half"));
    eng::Prefs::Reload();
    // This access triggers the load, and with it the cleanup. The key itself does not matter.
    EXPECT_FALSE(eng::Prefs::HasKey("x"));
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(PrefsTest, FailedWriteIsReportedAndRetriedOnNextSave) {
    const auto blocker = m_Dir / "blocker";
    ASSERT_TRUE(eng::Files::WriteAtomic(blocker, "a file, not a folder"));
    // The data folder is now a path held by a regular file, so nothing can be created below it.
    eng::Paths::SetPersistentDataDir(blocker);
    eng::Prefs::Reload();
    eng::Prefs::SetInt("k", 1);
    EXPECT_FALSE(eng::Prefs::Save());
    EXPECT_FALSE(m_Log.empty());

    // The value stays in memory and is written once the folder can be reached.
    std::filesystem::remove(blocker);
    // No value has changed since the failed attempt, so the store must still count its content as
    // unsaved.
    EXPECT_TRUE(eng::Prefs::Save());
    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetInt("k"), 1);
}

// Each version of the value is a self-checking text: its length and every
// character follow from its number, so a torn file can never pass for one.
std::string VersionText(int version) {
    // Version 27, for example, gives 200000 + 999 = 200999 characters of 'b', since 27 % 26 is 1.
    return std::string(static_cast<size_t>(200000 + version * 37), static_cast<char>('a' + version % 26));
}

TEST_F(PrefsTest, KilledWriterLeavesOldOrNewFileNeverTornOne) {
    eng::Prefs::SetInt("version", 0);
    eng::Prefs::SetString("payload", VersionText(0));
    ASSERT_TRUE(eng::Prefs::Save());

    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        // Number and payload are both set before the single Save, so any complete file holds a
        // matching pair.
        KillPoint::RunAndKill(round, kRounds, [](int n) {
            const int version = eng::Prefs::GetInt("version") + n;
            eng::Prefs::SetInt("version", version);
            eng::Prefs::SetString("payload", VersionText(version));
            eng::Prefs::Save();
        });
        // Drops the values in memory, so the checks judge what the killed writer left on disk.
        eng::Prefs::Reload();
        const int version = eng::Prefs::GetInt("version", -1);
        // The fallback -1 exposes a missing file or key, which would mean the old version was lost
        // as well.
        ASSERT_GE(version, 0) << "round " << round;
        ASSERT_EQ(eng::Prefs::GetString("payload"), VersionText(version)) << "round " << round;
        ASSERT_TRUE(m_Log.empty()) << m_Log.front();
    }
}

} // namespace
