/*
 * Tests the contents rules that depend on time, options and progress: when to ask for a rating,
 * how many intervals have passed, how far off a weekday is and what happens on quitting. The
 * fixture adds an option system to the base setup, and the clock stands still, so times computed
 * in a test match those the logic reads.
 */
#include "meta/contents/QXContentsLogic.h"

#include "engine/io/Prefs.h"
#include "meta/option/QXOptionSystem.h"
#include "meta/prefs/QXPlayerPref.h"
#include "platform/push/QXLocalPushManager.h"
#include "platform/push/QXLocalPusher_Desktop.h"
#include "tagdata/manager/QXTagManager.h"
#include "tests/meta_contents/ContentsFixture.h"

#include <string>

namespace {

using ShowType = QXOptionDefines::AppEvaluateShowType;

// 24 * 3600 * 1000 milliseconds.
constexpr std::int64_t kDay = 86400000;

class ContentsLogicTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        m_Common.AppEvaluateFirstShowClearStageLevel = 15;
        m_Common.AppEvaluateAfterShowDelayHour = 24;
        m_Options.Load();
        Module::SGT<QXOptionSystem>::Set(&m_Options);
    }
    void TearDown() override {
        Module::SGT<QXOptionSystem>::Clear();
        ContentsTest::TearDown();
    }

    // The stored start of the rating delay, the given hours before the test clock's now.
    static std::string TicksHoursAgo(double hours) {
        // Adding the epoch's ticks turns the time since 1970 into the absolute tick count that the
        // option stores as text. For 23.5 hours, 846000000000 ticks are then taken off.
        const std::int64_t now = QXTime::GetUnixTimeSpan().count() + QXTime::GetUnixEpochTicks();
        return std::to_string(now - static_cast<std::int64_t>(hours * 3600.0 * 10000000.0));
    }

    QXOptionSystem m_Options;
};

// FirstShow needs only the level, AfterShow needs both the level and the delay, and DontShow rules
// the request out. Level 15 and a delay of exactly 24.0 hours already count as reached.
TEST_F(ContentsLogicTest, TheRatingRequestFollowsItsStoredStateTheLevelAndTheDelay) {
    struct Case {
        const char* name;
        ShowType showType;
        int bestLevel;
        double hoursAgo;
        bool canShow;
    };
    const Case cases[] = {
        {"first show below the level", ShowType::FirstShow, 14, 0.0, false},
        {"first show at the level", ShowType::FirstShow, 15, 0.0, true},
        {"after show, half an hour short of the delay", ShowType::AfterShow, 15, 23.5, false},
        {"after show, the delay over", ShowType::AfterShow, 15, 24.0, true},
        {"after show long ago but below the level", ShowType::AfterShow, 14, 500.0, false},
        {"never again", ShowType::DontShow, 99, 500.0, false},
        {"a stored state the game does not know", static_cast<ShowType>(7), 0, 0.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AccountData().SetBestClearNormalFieldLevel(c.bestLevel);
        m_Options.SetAppEvaluateOption(c.showType, TicksHoursAgo(c.hoursAgo));
        EXPECT_EQ(QXContentsLogic::CanShowAppEvaluate(), c.canShow);
    }
}

TEST_F(ContentsLogicTest, WithoutOptionsOrTheContentsTableThePlayerIsNotAskedForARating) {
    AccountData().SetBestClearNormalFieldLevel(20);
    // Proves that the request would be shown with everything in place, so the refusals below can
    // come only from what is taken away.
    ASSERT_TRUE(QXContentsLogic::CanShowAppEvaluate());
    Module::SGT<QXContentsCommonCategory>::Clear();
    EXPECT_FALSE(QXContentsLogic::IsAppEvaluateLevelReached());
    EXPECT_FALSE(QXContentsLogic::CanShowAppEvaluate());
    // Put back before the options go, so that each absence is tested on its own.
    Module::SGT<QXContentsCommonCategory>::Set(&m_Common);
    Module::SGT<QXOptionSystem>::Clear();
    EXPECT_FALSE(QXContentsLogic::CanShowAppEvaluate());
}

TEST_F(ContentsLogicTest, ElapsedIntervalsCountWholeIntervalsUpToTheMaximum) {
    // 350 seconds at an interval of 100 give 3 whole intervals, or 2 when the maximum is 2. A
    // start in the future counts as 0.
    const std::int64_t now = QXTime::GetUnixSeconds();
    struct Case {
        std::int64_t start;
        std::int64_t maximum;
        std::int64_t interval;
        std::int64_t count;
    };
    const Case cases[] = {
        {now - 350, 10, 100, 3},
        {now - 350, 2, 100, 2},
        {now - 350, 0, 100, 0},
        {now, 10, 100, 0},
        {now + 50, 10, 100, 0},
        // Intervals and maxima that count nothing, rather than a division by zero or an inverted range.
        {now - 350, 10, 0, 0},
        {now - 350, 10, -100, 0},
        {now - 350, -1, 100, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QXContentsLogic::CountElapsedIntervals(c.start, c.maximum, c.interval), c.count)
            << "start " << c.start - now << " s from now, maximum " << c.maximum << ", interval "
            << c.interval;
    }
}

// The result is in whole days whatever the time of day, with 0 for Sunday. Asking for today's
// weekday gives 7 days, not 0: on Friday, 12 wraps to 5 and gives 7, while -1 wraps to 6 and gives
// 1.
TEST_F(ContentsLogicTest, TheNextWeekdayIsCountedInTheRegionsLocalDays) {
    struct Case {
        std::int64_t unixSeconds;
        int offsetHours;
        int weekday;
        std::int64_t milliseconds;
    };
    const Case cases[] = {
        // 2027-01-01 12:00 UTC is a Friday.
        {NewYear + 12 * 3600, 0, 5, 7 * kDay},
        {NewYear + 12 * 3600, 0, 6, 1 * kDay},
        {NewYear + 12 * 3600, 0, 0, 2 * kDay},
        {NewYear + 12 * 3600, 0, 4, 6 * kDay},
        // Two hours west of UTC it is still Thursday evening.
        {NewYear + 1 * 3600, -2, 5, 1 * kDay},
        // Numbers outside the week are taken modulo a week, never into the past.
        {NewYear + 12 * 3600, 0, -1, 1 * kDay},
        {NewYear + 12 * 3600, 0, 12, 7 * kDay},
    };
    for (const Case& c : cases) {
        SetClock(c.unixSeconds, c.offsetHours * 3600);
        EXPECT_EQ(QXContentsLogic::GetMillisecondsUntilWeekday(c.weekday), c.milliseconds)
            << "weekday " << c.weekday << " at offset " << c.offsetHours;
    }
}

TEST_F(ContentsLogicTest, QuittingSchedulesTheRemindersAndSavesThePreferencesBeforeTheAppEnds) {
    QXTag::QXTagManager tags;
    Module::SGT<QXTag::QXTagManager>::Set(&tags);
    AccountData().SetUserID("guest12345");
    QXPushOptionData push = m_Options.GetPushOption();
    push.m_UsePush = true;
    m_Options.SetPushOption(push);
    ASSERT_TRUE(QXLocalPushManager::Initialize());
    // Confirms an empty schedule, so that reminders found in the quit handler must come from
    // PrepareQuit.
    ASSERT_TRUE(QXLocalPusher_Desktop::ReadScheduled().empty());
    Module::QXPlayerPref::SetInt("ContentsLogicTest", 7);

    int quits = 0;
    // The checks sit inside the handler because the app may end right there: anything scheduled or
    // saved after this call would come too late.
    QXSystemInfo::SetApplicationQuit([&quits] {
        ++quits;
        EXPECT_FALSE(QXLocalPusher_Desktop::ReadScheduled().empty());
        // What the next start reads.
        eng::Prefs::Reload();
        EXPECT_EQ(Module::QXPlayerPref::GetInt("ContentsLogicTest"), 7);
    });
    QXContentsLogic::PrepareQuit();
    // Also guards the checks in the handler, which would be skipped silently if it never ran.
    EXPECT_EQ(quits, 1);

    // The handler refers to the local quits and the singleton to the local tags, so both are
    // detached before the test returns.
    QXSystemInfo::SetApplicationQuit(nullptr);
    QXLocalPushManager::Release();
    Module::SGT<QXTag::QXTagManager>::Clear();
}

} // namespace
