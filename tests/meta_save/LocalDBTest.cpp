/*
 * Checks how QXLocalDB keeps the account and purchase records in two files, through damage, failed
 * writes and a killed process. The usual path is to change a record in place, mark it dirty and
 * call Update, which does the writing; a test then reads the file or loads it into a second
 * QXLocalDB. Write failures are staged by putting a folder where the file belongs, and analytics
 * calls are recorded to count the error reports. The local file key is static, so the fixture sets
 * it to 0 before and after each test.
 */
#include "engine/io/Prefs.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"

#include "engine/io/Files.h"
#include "platform/analytics/QXAnalytics.h"
#include "tests/platform_analytics/RecordingAnalytics.h"
#include "tests/support/KillPoint.h"
#include "tests/support/TempDataDir.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

class LocalDBTest : public TempDataDirTest {
protected:
    void SetUp() override {
        TempDataDirTest::SetUp();
        QXKey::SetLocalFileKey(0);
        // Installed before Initialize, so that a report sent from there would be recorded too.
        RecordingAnalytics::Install(&m_Events);
        m_Db.Initialize();
    }
    void TearDown() override {
        // The recorder was given a pointer to m_Events, a member of this fixture, so it has to go
        // before the fixture does.
        QXAnalytics::Release();
        QXKey::SetLocalFileKey(0);
        TempDataDirTest::TearDown();
    }

    static std::string FileText(const std::filesystem::path& path) {
        // A missing or unreadable file reads as empty text, so a search in it fails as a normal
        // check.
        return eng::Files::ReadAll(path).value_or("");
    }

    std::vector<std::filesystem::path> CorruptCopies() const {
        std::vector<std::filesystem::path> found;
        // The iterator throws if the save folder does not exist, so Initialize, which creates it,
        // must have run. Folders are found as well as files, which the test of an unreadable file
        // relies on.
        for (const auto& entry : std::filesystem::directory_iterator(QXLocalDB::SaveDirectory())) {
            if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Puts a folder where a save file goes, so that its write fails at the rename.
    static void Block(const std::filesystem::path& path) { std::filesystem::create_directories(path / "x"); }
    // The blocking folder has a subfolder, and a plain remove fails on a folder that is not empty.
    static void Unblock(const std::filesystem::path& path) { std::filesystem::remove_all(path); }

    QXLocalDB m_Db;
    std::vector<RecordedCall> m_Events;
};

TEST_F(LocalDBTest, PathsAndLoadOfMissingFiles) {
    EXPECT_EQ(QXLocalDB::AccountFilePath(), m_Dir / "Saves" / "account.vlk");
    EXPECT_EQ(QXLocalDB::PurchaseFilePath(), m_Dir / "Saves" / "accountEx.vlk");
    EXPECT_TRUE(std::filesystem::is_directory(m_Dir / "Saves"));
    EXPECT_EQ(m_Db.GetLoadStepCount(), 2);

    m_Db.Load();
    EXPECT_EQ(m_Db.GetLoadStep(), 4);
    EXPECT_FALSE(m_Db.Account().IsValidUserData());
    // Without files the defaults differ: the account asks for a sync, the purchase record does
    // not. A missing file is no error either: nothing is dirty and nothing is reported.
    EXPECT_EQ(m_Db.Account().m_NeedSyncState, QXNeedSyncState::NeedSync);
    EXPECT_EQ(m_Db.Purchase().m_NeedSyncState, QXNeedSyncState::DontSync);
    EXPECT_FALSE(m_Db.IsAccountDirty());
    EXPECT_TRUE(m_Events.empty());
}

TEST_F(LocalDBTest, SavedRecordsLoadBackUnderEachKey) {
    for (const std::int32_t key : {0, 918273645, -5}) {
        SCOPED_TRACE(key);
        QXKey::SetLocalFileKey(key);
        // The records still hold the values of the previous key; this starts them afresh.
        m_Db.ClearAll();
        m_Db.Account().m_UserID = "guest00042";
        m_Db.Account().m_StarCount = 12;
        m_Db.Purchase().m_IsHardModeOpen = true;
        m_Db.MarkAccountDirty();
        m_Db.MarkPurchaseDirty();
        m_Db.Update();

        const std::string account = FileText(QXLocalDB::AccountFilePath());
        EXPECT_EQ(account[0], '{');
        // The file is plain JSON under key 0 and something else under the other two keys, while
        // the first byte stays a brace under all three.
        EXPECT_EQ(account == QXLocalDB::ToJson(m_Db.Account()), key == 0);

        // A second database has nothing in memory, so what it returns was really decoded from
        // disk.
        QXLocalDB fresh;
        fresh.Initialize();
        fresh.Load();
        EXPECT_EQ(fresh.Account().m_UserID, "guest00042");
        EXPECT_EQ(fresh.Account().m_StarCount, 12);
        EXPECT_EQ(fresh.Account().m_NeedSyncState, QXNeedSyncState::NeedSync);
        EXPECT_TRUE(fresh.Purchase().m_IsHardModeOpen);
    }
}

TEST_F(LocalDBTest, TwoChangesInOneFrameGiveOneWriteOfTheLatestRecord) {
    m_Db.Load();
    m_Db.Account().m_StarCount = 1;
    m_Db.MarkAccountDirty();
    m_Db.Account().m_StarCount = 2;
    m_Db.MarkAccountDirty();
    // Marking writes nothing; the file gets the record as it is at this call, so the 1 never
    // reaches it.
    m_Db.Update();
    EXPECT_NE(FileText(QXLocalDB::AccountFilePath()).find("\"StarCount\":2"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(QXLocalDB::PurchaseFilePath()));

    // Nothing is left to write: a later frame does not write the file again.
    std::filesystem::remove(QXLocalDB::AccountFilePath());
    m_Db.Update();
    EXPECT_FALSE(std::filesystem::exists(QXLocalDB::AccountFilePath()));
}

TEST_F(LocalDBTest, EmptyFileIsACleanStartAndUndecodableFileIsKeptAside) {
    struct Case {
        std::string m_Bytes;
        bool m_KeptAside;
    };
    // A field the record does not know is accepted, but a number given as text is not. The fourth
    // row starts with a brace and goes on with bytes that are not JSON. The last needs its length
    // of 18, since a plain C string would end at the zero byte after 13 characters.
    const Case cases[] = {
        {"", false},
        {R"({"UserID":"guest7","StarCount":4})", false},
        {R"({"UserID":"guest7","StarCount":4,"Later":true})", false},
        {"\x7b\x01\x02garbage", true},
        {R"({"UserID":"guest7","StarCount":"4"})", true},
        {std::string("{\"UserID\":\"gu\0est\"", 18), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Bytes);
        // Also removes the copy kept by an earlier row, so the count below belongs to this row
        // alone.
        std::filesystem::remove_all(QXLocalDB::SaveDirectory());
        ASSERT_TRUE(eng::Files::WriteAtomic(QXLocalDB::AccountFilePath(), c.m_Bytes));
        m_Log.clear();
        m_Db.Initialize();
        // Drops what the previous row loaded; otherwise its star count could pass for this row's.
        m_Db.ClearAll();
        m_Db.Load();

        const auto copies = CorruptCopies();
        ASSERT_EQ(copies.size(), c.m_KeptAside ? 1u : 0u);
        EXPECT_EQ(m_Log.size(), copies.size());
        if (c.m_KeptAside) {
            EXPECT_EQ(FileText(copies[0]), c.m_Bytes);
            // The damaged file is moved, not copied, which leaves the path free for a new record.
            EXPECT_FALSE(std::filesystem::exists(QXLocalDB::AccountFilePath()));
            EXPECT_FALSE(m_Db.Account().IsValidUserData());
        } else if (!c.m_Bytes.empty()) {
            EXPECT_EQ(m_Db.Account().m_StarCount, 4);
            // A field that the file leaves out stays at its default.
            EXPECT_EQ(m_Db.Account().m_AccountID, "");
        }
        EXPECT_TRUE(m_Events.empty()) << "decode failures stay out of analytics";
    }
}

TEST_F(LocalDBTest, UnreadableFileIsKeptAsideBeforeAFreshRecordReplacesIt) {
    // A folder in place of the file exists but cannot be read as one. It must be moved aside with
    // its content, or it would block the write further down.
    std::filesystem::create_directories(QXLocalDB::AccountFilePath() / "not a file");
    m_Db.Load();
    EXPECT_FALSE(m_Db.Account().IsValidUserData());
    ASSERT_EQ(CorruptCopies().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(CorruptCopies()[0] / "not a file"));

    m_Db.MarkAccountDirty();
    m_Db.Update();
    EXPECT_FALSE(m_Db.IsAccountDirty());
    EXPECT_TRUE(std::filesystem::is_regular_file(QXLocalDB::AccountFilePath()));
}

TEST_F(LocalDBTest, StaleTemporaryFromAKilledRunIsRemovedAtStart) {
    const auto temp = eng::Files::TempPathFor(QXLocalDB::AccountFilePath());
    // WriteAtomic merely serves to put half a record at the temporary path, as a run killed in the
    // middle of a write would leave it.
    ASSERT_TRUE(eng::Files::WriteAtomic(temp, "{\"Us"));
    // The second call stands for the next start; SetUp has already made the first.
    m_Db.Initialize();
    EXPECT_FALSE(std::filesystem::exists(temp));
}

TEST_F(LocalDBTest, FailedWriteIsReportedOnceAndRetriedWithBackOff) {
    m_Db.Load();
    Block(QXLocalDB::AccountFilePath());
    m_Db.Account().m_StarCount = 5;
    m_Db.MarkAccountDirty();
    m_Db.Update();

    ASSERT_EQ(m_Events.size(), 1u);
    EXPECT_EQ(m_Events[0].m_Name, "dev_SaveLocalDataError");
    std::vector<std::string> names;
    for (const auto& [name, value] : m_Events[0].m_Params) {
        names.push_back(name);
        EXPECT_FALSE(value.empty()) << name;
    }
    // The checks on fixed positions rest on this order: 3 is Exception, 4 is Message and 5 is
    // SavePath.
    EXPECT_EQ(names, (std::vector<std::string>{"Version", "InstallerName", "InstallMode", "Exception",
                                               "Message", "SavePath", "DeviceModel"}));
    EXPECT_EQ(m_Events[0].m_Params[3].second, "Exception");
    EXPECT_EQ(m_Events[0].m_Params[5].second, QXLocalDB::AccountFilePath().string());
    EXPECT_TRUE(m_Db.IsAccountDirty());
    EXPECT_TRUE(m_Db.IsSaveErrorReported());

    // The retry waits; a failing retry sends no second report.
    m_Db.Update();
    m_Db.Update();
    m_Db.Update();
    EXPECT_EQ(m_Events.size(), 1u);

    // Once the disk takes it again, the retry writes the record as it is then.
    Unblock(QXLocalDB::AccountFilePath());
    m_Db.Account().m_StarCount = 6;
    // The wait is counted in calls of Update and is at most MaxRetryWaitSaves, so one call more
    // must reach the retry. The loop ends early once the write has worked.
    for (int frame = 0; frame <= QXLocalDB::MaxRetryWaitSaves && m_Db.IsAccountDirty(); ++frame) {
        m_Db.Update();
    }
    EXPECT_FALSE(m_Db.IsAccountDirty());
    EXPECT_NE(FileText(QXLocalDB::AccountFilePath()).find("\"StarCount\":6"), std::string::npos);
    EXPECT_EQ(m_Events.size(), 1u);
}

TEST_F(LocalDBTest, NewChangeIsWrittenAtOnceDespiteAPendingRetry) {
    m_Db.Load();
    Block(QXLocalDB::AccountFilePath());
    m_Db.MarkAccountDirty();
    // Repeated failures make the back-off grow, so a retry may well be some frames away when the
    // disk works again.
    for (int frame = 0; frame < 20; ++frame) {
        m_Db.Update();
    }
    Unblock(QXLocalDB::AccountFilePath());
    m_Db.Account().m_HintCount = 3;
    // This new mark is what lifts the wait; the single Update after it must write.
    m_Db.MarkAccountDirty();
    m_Db.Update();
    EXPECT_FALSE(m_Db.IsAccountDirty());
    EXPECT_NE(FileText(QXLocalDB::AccountFilePath()).find("\"HintCount\":3"), std::string::npos);
}

TEST_F(LocalDBTest, ClearAllCancelsTheRetryAndTheOncePerRunReport) {
    m_Db.Load();
    Block(QXLocalDB::AccountFilePath());
    m_Db.MarkAccountDirty();
    m_Db.Update();
    ASSERT_EQ(m_Events.size(), 1u);

    m_Db.ClearAll();
    EXPECT_FALSE(m_Db.IsAccountDirty());
    EXPECT_FALSE(m_Db.IsSaveErrorReported());
    Unblock(QXLocalDB::AccountFilePath());
    // Long enough for a pending retry to come due. As no file appears, ClearAll has dropped the
    // retry and not merely hidden the dirty flag.
    for (int frame = 0; frame <= QXLocalDB::MaxRetryWaitSaves; ++frame) {
        m_Db.Update();
    }
    EXPECT_FALSE(std::filesystem::exists(QXLocalDB::AccountFilePath()));

    Block(QXLocalDB::PurchaseFilePath());
    m_Db.MarkPurchaseDirty();
    m_Db.Update();
    // A second report in the same run shows that ClearAll also reset the limit of one.
    ASSERT_EQ(m_Events.size(), 2u);
    EXPECT_EQ(m_Events[1].m_Params[5].second, QXLocalDB::AccountFilePath().string())
        << "always the account path";
}

TEST_F(LocalDBTest, AccountFileIsWrittenBeforePurchaseFile) {
    m_Db.Load();
    Block(QXLocalDB::AccountFilePath());
    Block(QXLocalDB::PurchaseFilePath());
    // Marked in the opposite order, so the order of writing cannot simply follow the order of
    // marking.
    m_Db.MarkPurchaseDirty();
    m_Db.MarkAccountDirty();
    m_Db.Update();
    // Only the first failure of the frame is reported: it must be the account's.
    ASSERT_EQ(m_Events.size(), 1u);
    // SavePath cannot tell which file failed, as it names the account file in either case. The
    // message can, and "account.vlk" is not part of "accountEx.vlk".
    const std::string& message = m_Events[0].m_Params[4].second;
    EXPECT_NE(message.find("account.vlk"), std::string::npos) << message;
    // Both stay dirty, so one failure neither loses the other record nor hides that it is unsaved.
    EXPECT_TRUE(m_Db.IsAccountDirty());
    EXPECT_TRUE(m_Db.IsPurchaseDirty());
}

// Each version is self-checking: the user id follows from the star count, so a
// torn file can never pass for a record.
std::string UserIdOf(int stars) {
    // For 1 star this gives 50031 times 'b'. For 27 stars the letter is 'b' again but the length
    // is 50837, so versions with the same letter still differ. The size also makes a write long
    // enough for a kill to land inside it.
    return std::string(static_cast<size_t>(50000 + stars * 31), static_cast<char>('a' + stars % 26));
}

TEST_F(LocalDBTest, KilledWriterLeavesOldOrNewRecordNeverTornOne) {
    // With a key other than 0 the encoding step is covered as well.
    QXKey::SetLocalFileKey(-918273645);
    m_Db.Load();
    // A complete first record is on disk before the rounds start, so a writer killed before its
    // first write still leaves something valid to load.
    m_Db.Account().m_StarCount = 0;
    m_Db.Account().m_UserID = UserIdOf(0);
    m_Db.MarkAccountDirty();
    m_Db.Update();

    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        KillPoint::RunAndKill(round, kRounds, [this](int) {
            // Star count and user id are both set before Update, the call that writes, so no file
            // should hold a new count with an old id.
            const int stars = m_Db.Account().m_StarCount + 1;
            m_Db.Account().m_StarCount = stars;
            m_Db.Account().m_UserID = UserIdOf(stars);
            m_Db.MarkAccountDirty();
            m_Db.Update();
        });
        QXLocalDB loaded;
        loaded.Initialize();
        loaded.Load();
        ASSERT_TRUE(loaded.Account().IsValidUserData()) << "round " << round;
        ASSERT_EQ(loaded.Account().m_UserID, UserIdOf(loaded.Account().m_StarCount)) << "round " << round;
        // Load moves a file it cannot decode aside, so a copy here would mean that the kill had
        // left a torn file.
        ASSERT_TRUE(CorruptCopies().empty()) << "round " << round;
        // The next round counts on from the version on disk. The user id need not be copied,
        // because the writer derives it from the star count.
        m_Db.Account().m_StarCount = loaded.Account().m_StarCount;
    }
}

} // namespace

namespace {

TEST_F(LocalDBTest, ShutdownWritesWhatIsDirtyPastARetryWaitAndSavesThePreferences) {
    m_Db.Load();
    Block(QXLocalDB::AccountFilePath());
    m_Db.Account().m_StarCount = 7;
    m_Db.MarkAccountDirty();
    m_Db.Update();
    ASSERT_TRUE(m_Db.IsAccountDirty()) << "the failed write now waits";
    Unblock(QXLocalDB::AccountFilePath());
    m_Db.Purchase().m_IsVipUser = true;
    m_Db.MarkPurchaseDirty();
    // Set in memory without a flush, so the value read after Reload shows that Shutdown saved the
    // preferences.
    eng::Prefs::SetInt("ShutdownTest", 3);

    // No new mark and no Update after the failure: Shutdown itself has to pass over the account's
    // retry wait. The purchase record has not been through an Update at all and must be written
    // here too.
    m_Db.Shutdown();
    EXPECT_NE(FileText(QXLocalDB::AccountFilePath()).find("\"StarCount\":7"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(QXLocalDB::PurchaseFilePath()));
    EXPECT_FALSE(m_Db.IsAccountDirty());
    eng::Prefs::Reload();
    EXPECT_EQ(eng::Prefs::GetInt("ShutdownTest", 0), 3);
}

} // namespace
