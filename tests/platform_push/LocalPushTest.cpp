/*
 * Checks which local reminders are scheduled when the game pauses, and what cancels, blocks or
 * outlives them. The fixture sets up the singletons and the text source that the register reads,
 * sets a device clock, and reads the result back from the desktop backend's schedule.
 * RefreshSchedule stands for a pause and Resume for a return to the game. The lock count, the
 * singletons and the clock are shared by the whole process, so the fixture resets them around each
 * test.
 */
#include "app/single/SGT.h"
#include "app/text/QXTextLookup.h"
#include "app/time/QXTime.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataManager.h"
#include "platform/push/QXLocalPushManager.h"
#include "platform/push/QXLocalPushRegister.h"
#include "platform/push/QXLocalPushRegisterLocker.h"
#include "platform/push/QXLocalPushUtil.h"
#include "platform/push/QXLocalPusher_Desktop.h"
#include "platform/system/QXSystemInfo.h"
#include "tagdata/manager/QXTagManager.h"
#include "tests/app_time/FakeDeviceClock.h"
#include "tests/support/TempDataDir.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Notification = QXLocalPusher_Desktop::Notification;

// 2027-03-10 00:00:00 UTC, a Wednesday.
constexpr std::int64_t kMidnight = 1804636800;
// Delays are in milliseconds, while kMidnight and the clock times passed to SetLocalTime are in
// seconds.
constexpr std::int64_t kHour = 3600000;
constexpr std::int64_t kMinute = 60000;

// The account, the data set, the options and the backend that a pause finds
// once the game has booted; the clock is the test's.
class LocalPushTest : public TempDataDirTest {
protected:
    // The build platform is chosen before Initialize, which picks the backend by it.
    void SetUp() override {
        TempDataDirTest::SetUp();
        eng::World::Get().Reset();
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
        // Answers just the three texts that reminders use; another id gets no text.
        QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
            switch (id) {
            case QXLocalPushRegister::TitleTextId:
                return "Vorlamere";
            case QXLocalPushRegister::ReturnTextId:
                return "come back";
            case QXLocalPushRegister::DailyPuzzleTextId:
                return "daily puzzle";
            default:
                return std::nullopt;
            }
        });
        m_UserData.Initialize();
        m_Options.Load();
        Boot();
        ASSERT_TRUE(QXLocalPushManager::Initialize());
    }

    // Brings back everything a pause needs: data set, account, user data, options with push
    // switched on, and an open register. It can be called again in the middle of a test to undo
    // what a blocker changed.
    void Boot() {
        Module::SGT<QXTag::QXTagManager>::Set(&m_Tags);
        m_UserData.Get<QXAccountData>()->SetUserID("guest12345");
        Module::SGT<QXUserDataManager>::Set(&m_UserData);
        // Changes one field of a copy, so the other push options keep their values.
        QXPushOptionData push = m_Options.GetPushOption();
        push.m_UsePush = true;
        m_Options.SetPushOption(push);
        Module::SGT<QXOptionSystem>::Set(&m_Options);
        // Locks are counted, so one Unlock would not be enough if several were left over.
        while (QXLocalPushRegister::IsLocked()) {
            QXLocalPushRegister::Unlock();
        }
    }

    // The singletons point at members of this fixture, so they must be cleared before it is
    // destroyed or the next test would find dangling pointers.
    void TearDown() override {
        QXLocalPushManager::Release();
        Module::SGT<QXOptionSystem>::Clear();
        Module::SGT<QXUserDataManager>::Clear();
        Module::SGT<QXTag::QXTagManager>::Clear();
        QXTextLookup::SetSource(nullptr);
        QXTime::SetDeviceClock(nullptr);
        QXSystemInfo::SetRegionTimeHour(0);
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
        while (QXLocalPushRegister::IsLocked()) {
            QXLocalPushRegister::Unlock();
        }
        eng::World::Get().Reset();
        TempDataDirTest::TearDown();
    }

    // Local time is UTC plus the region's whole hours.
    static void SetLocalTime(std::int64_t secondsAfterMidnight, int regionHours = 0) {
        QXSystemInfo::SetRegionTimeHour(regionHours);
        // Takes the region's offset off again to get UTC. For 08:05 in region 9 that is 29100 -
        // 32400 = -3300 seconds, which is 23:05 UTC on the day before.
        const std::int64_t unix = kMidnight + secondsAfterMidnight - regionHours * 3600;
        // The clock counts in ten-millionths of a second.
        QXTime::SetDeviceClock(std::make_unique<FakeDeviceClock>(unix * 10000000, 0));
    }

    // How far ahead of now each scheduled reminder falls due, in order.
    static std::vector<std::int64_t> Delays() {
        std::vector<std::int64_t> delays;
        for (const Notification& notification : QXLocalPusher_Desktop::ReadScheduled()) {
            delays.push_back(notification.m_DueUnixMilliseconds - QXTime::GetUnixMilliseconds());
        }
        return delays;
    }

    // A resume does both: it cancels what is still to come and clears what has already been shown.
    static void Resume() {
        QXLocalPushRegister::CancelAll();
        QXLocalPushManager::ClearDisplayed();
    }

    QXTag::QXTagManager m_Tags;
    QXUserDataManager m_UserData;
    QXOptionSystem m_Options;
};

// One pause at a local time of day, with the delays expected in the order they are scheduled.
struct Pause {
    int m_Hour;
    int m_Minute;
    int m_Second;
    int m_RegionHours;
    std::vector<std::int64_t> m_Delays;
};

// The first three delays lead to 19:00 local time one, three and seven days later: from 20:00, 23
// hours reach 19:00 the next day. The fourth, when there is one, is the daily reminder at 09:05
// the same day, 95 minutes after 07:30. Once it is too late for that day, it is left out rather
// than moved to the next. The row with region 9 repeats the delays of 08:05 in region 0, because
// local time alone decides.
const Pause kPauses[] = {
    {20, 0, 0, 0, {23 * kHour, 71 * kHour, 167 * kHour}},
    {7,
     30,
     0,
     0,
     {35 * kHour + 30 * kMinute, 83 * kHour + 30 * kMinute, 179 * kHour + 30 * kMinute, 95 * kMinute}},
    {18, 30, 0, 0, {24 * kHour + 30 * kMinute, 72 * kHour + 30 * kMinute, 168 * kHour + 30 * kMinute}},
    // The daily reminder needs an hour's notice: 08:05:00 still gets it, a second later does not.
    {8, 5, 0, 0, {35 * kHour - 5 * kMinute, 83 * kHour - 5 * kMinute, 179 * kHour - 5 * kMinute, kHour}},
    {8,
     5,
     1,
     0,
     {35 * kHour - 5 * kMinute - 1000, 83 * kHour - 5 * kMinute - 1000, 179 * kHour - 5 * kMinute - 1000}},
    {8, 5, 0, 9, {35 * kHour - 5 * kMinute, 83 * kHour - 5 * kMinute, 179 * kHour - 5 * kMinute, kHour}},
    {0, 0, 0, 0, {43 * kHour, 91 * kHour, 187 * kHour, 9 * kHour + 5 * kMinute}},
};

// Nothing is cancelled between the cases, so a refresh must replace the earlier schedule.
// Otherwise the daily reminder of 07:30 would still be there at 18:30.
TEST_F(LocalPushTest, APauseSchedulesTheRemindersDueFromItsLocalTime) {
    for (const Pause& pause : kPauses) {
        SCOPED_TRACE(std::to_string(pause.m_Hour) + ":" + std::to_string(pause.m_Minute) + ":" +
                     std::to_string(pause.m_Second) + " region " + std::to_string(pause.m_RegionHours));
        SetLocalTime(pause.m_Hour * 3600 + pause.m_Minute * 60 + pause.m_Second, pause.m_RegionHours);
        QXLocalPushRegister::RefreshSchedule();
        EXPECT_EQ(Delays(), pause.m_Delays);
    }
}

TEST_F(LocalPushTest, EachReminderCarriesTheGamesNameItsTextTheHeartAndWhite) {
    SetLocalTime(7 * 3600);
    QXLocalPushRegister::RefreshSchedule();
    const std::vector<Notification> scheduled = QXLocalPusher_Desktop::ReadScheduled();
    ASSERT_EQ(scheduled.size(), 4u);
    // The three return reminders come first and the daily one last. At 07:00 there is still time
    // for the daily one, so all four exist.
    const char* texts[] = {"come back", "come back", "come back", "daily puzzle"};
    for (size_t i = 0; i < scheduled.size(); ++i) {
        EXPECT_EQ(scheduled[i].m_Title, "Vorlamere");
        EXPECT_EQ(scheduled[i].m_Text, texts[i]);
        EXPECT_EQ(scheduled[i].m_Icon, "Heart");
        EXPECT_EQ(scheduled[i].m_Color, "FFFFFF");
    }
}

TEST_F(LocalPushTest, ResumingCancelsTheScheduleAndAPauseAfterAResumeStartsAfresh) {
    SetLocalTime(8 * 3600 + 5 * 60);
    QXLocalPushRegister::RefreshSchedule();
    ASSERT_EQ(Delays().size(), 4u);
    Resume();
    EXPECT_TRUE(Delays().empty());

    SetLocalTime(8 * 3600 + 5 * 60 + 1);
    // Pausing twice in a row must not double the reminders. At one second past 08:05 the daily one
    // is out, which leaves three.
    QXLocalPushRegister::RefreshSchedule();
    QXLocalPushRegister::RefreshSchedule();
    EXPECT_EQ(Delays().size(), 3u);
}

TEST_F(LocalPushTest, ClearingTheDisplayedDropsOnlyTheRemindersAlreadyDue) {
    SetLocalTime(7 * 3600);
    QXLocalPushRegister::RefreshSchedule();
    // Two days later: the daily and the next-day reminders have been shown.
    SetLocalTime(2 * 86400 + 7 * 3600);
    QXLocalPushManager::ClearDisplayed();
    // Counted from the first 07:00, the return reminders fall due after 36, 84 and 180 hours. Now
    // 48 hours have passed, so the first is gone and the others are 84 - 48 = 36 and 180 - 48 =
    // 132 hours away.
    EXPECT_EQ(Delays(), (std::vector<std::int64_t>{36 * kHour, 132 * kHour}));
}

// One condition that stops scheduling, and whether the reminders of an earlier pause survive it.
struct Blocker {
    const char* m_Name;
    void (*m_Apply)(LocalPushTest&);
    bool m_KeepsEarlierSchedule;
};

// The blockers are free lambdas and cannot reach the fixture's protected members, so these public
// methods change them on their behalf.
class LocalPushBlockTest : public LocalPushTest {
public:
    void NoAccount() { m_UserData.Get<QXAccountData>()->SetUserID(""); }
    void PushOff() {
        QXPushOptionData push = m_Options.GetPushOption();
        push.m_UsePush = false;
        m_Options.SetPushOption(push);
    }
};

// A locked register or missing account, user data or data set leaves the earlier schedule alone,
// while push being off or its options missing also cancels it. The casts hold because the test
// using this table runs on LocalPushBlockTest.
const Blocker kBlockers[] = {
    {"locked", [](LocalPushTest&) { QXLocalPushRegister::Lock(); }, true},
    {"no account", [](LocalPushTest& test) { static_cast<LocalPushBlockTest&>(test).NoAccount(); }, true},
    {"no data set", [](LocalPushTest&) { Module::SGT<QXTag::QXTagManager>::Clear(); }, true},
    {"no user data", [](LocalPushTest&) { Module::SGT<QXUserDataManager>::Clear(); }, true},
    {"push off", [](LocalPushTest& test) { static_cast<LocalPushBlockTest&>(test).PushOff(); }, false},
    {"options not loaded", [](LocalPushTest&) { Module::SGT<QXOptionSystem>::Clear(); }, false},
};

TEST_F(LocalPushBlockTest, WhatKeepsAPauseFromScheduling) {
    for (const Blocker& blocker : kBlockers) {
        SCOPED_TRACE(blocker.m_Name);
        Boot();
        SetLocalTime(7 * 3600);
        QXLocalPushRegister::RefreshSchedule();
        blocker.m_Apply(*this);
        // An unblocked pause at 20:00 would give three reminders. Finding four therefore means
        // that the schedule of 07:00 was left untouched, and none means that it was cancelled.
        SetLocalTime(20 * 3600);
        QXLocalPushRegister::RefreshSchedule();
        EXPECT_EQ(QXLocalPusher_Desktop::ReadScheduled().size(), blocker.m_KeepsEarlierSchedule ? 4u : 0u);
    }
}

TEST_F(LocalPushTest, TheEditorVariantKeepsNothing) {
    QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Editor);
    // SetUp has already chosen the desktop backend, so Initialize runs again to take the editor's.
    // The missing file shows that nothing was written.
    ASSERT_TRUE(QXLocalPushManager::Initialize());
    SetLocalTime(7 * 3600);
    QXLocalPushRegister::RefreshSchedule();
    Resume();
    EXPECT_FALSE(std::filesystem::exists(QXLocalPusher_Desktop::FilePath()));
}

TEST_F(LocalPushTest, WithoutABackendNothingIsKept) {
    QXLocalPushManager::Release();
    SetLocalTime(7 * 3600);
    QXLocalPushRegister::RefreshSchedule();
    EXPECT_FALSE(std::filesystem::exists(QXLocalPusher_Desktop::FilePath()));
}

TEST_F(LocalPushTest, ADamagedScheduleIsKeptAsideAndStartedAfresh) {
    // Three kinds of damage: text that is not JSON, an object where a list belongs, and an entry
    // whose due time is a word.
    const char* damaged[] = {"not json", R"({"Due":1})",
                             R"([{"Due":"soon","Title":"","Text":"","Icon":"","Color":""}])"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Empties the folder so that the count below finds this case's set-aside file and not
        // those of earlier cases.
        std::filesystem::remove_all(QXLocalPusher_Desktop::FilePath().parent_path());
        std::filesystem::create_directories(QXLocalPusher_Desktop::FilePath().parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Schedule reads it.
        std::ofstream(QXLocalPusher_Desktop::FilePath()) << text;
        QXLocalPushManager::Schedule(LocalPushType::Day1, "t", "x", 0, kHour);
        EXPECT_EQ(QXLocalPusher_Desktop::ReadScheduled().size(), 1u);
        int aside = 0;
        for (const auto& entry :
             std::filesystem::directory_iterator(QXLocalPusher_Desktop::FilePath().parent_path())) {
            aside += entry.path().filename().string().find(".corrupt-") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(aside, 1);
    }
}

TEST_F(LocalPushTest, TwoLockersKeepTheRegisterLockedUntilBothAreOff) {
    eng::Object* first = eng::Object::Create("First");
    eng::Object* second = eng::Object::Create("Second");
    first->AddComponent<QXLocalPushRegisterLocker>();
    second->AddComponent<QXLocalPushRegisterLocker>();
    EXPECT_EQ(QXLocalPushRegister::GetLockCount(), 2);
    first->SetActive(false);
    EXPECT_TRUE(QXLocalPushRegister::IsLocked());
    second->SetActive(false);
    EXPECT_FALSE(QXLocalPushRegister::IsLocked());
    // One Unlock too many leaves the count at zero; a negative count would swallow the next lock.
    QXLocalPushRegister::Unlock();
    EXPECT_EQ(QXLocalPushRegister::GetLockCount(), 0);
}

struct ColorHex {
    glm::vec4 m_Color;
    const char* m_Hex;
};

// Channels are cut, not rounded: 0.5 * 255 = 127.5 gives 7F, and 0.1 * 255 = 25.5 gives 19. Values
// outside 0 to 1 are clamped, and a NaN becomes 00.
TEST(LocalPushUtilTest, ColorsBecomeUpperCaseHexWithoutAlpha) {
    const ColorHex cases[] = {
        {glm::vec4(1.0f), "FFFFFF"},
        {glm::vec4(0.5f, 0.0f, 1.0f, 0.0f), "7F00FF"},
        {glm::vec4(0.1f, 0.2f, 0.3f, 1.0f), "19334C"},
        {glm::vec4(2.0f, -1.0f, std::nanf(""), 1.0f), "FF0000"},
    };
    for (const ColorHex& color : cases) {
        EXPECT_EQ(QXLocalPushUtil::ColorToHex(color.m_Color), color.m_Hex);
    }
}

} // namespace
