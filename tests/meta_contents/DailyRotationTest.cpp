/*
 * Sends the daily-contents event and checks the account record it leaves behind. The tests write
 * the period end, the level and the enter or clear counts straight into the account, call
 * QXContentsEventSender::UpdateDailyContents and read the same record back. An end that has passed
 * lets the rotation move on and set a new end; one still ahead leaves the record alone.
 */
#include "meta/contents/QXContentsEventProcess.h"
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Res_UpdateDailyContents.h"
#include "tests/meta_contents/ContentsFixture.h"

#include <set>
#include <vector>

namespace {

constexpr std::int64_t Hour = 3600;

class DailyRotationTest : public ContentsTest {
protected:
    void TearDown() override {
        // The seed is set through a static call and would outlast the test that chose it, so it
        // goes back to 0 here for whichever test runs next.
        QXContentsEventProcess::SetRandomSeed(0);
        ContentsTest::TearDown();
    }

    // The drawn levels of as many expired periods in a row, each one cleared.
    std::vector<int> DrawnLevels(int periods) {
        std::vector<int> levels;
        QXLocalData_Account& a = m_Db.Account();
        // Starts at drawn level 11, and each round marks the current level cleared and puts the
        // end one second back, so the next event draws again. A draw avoids the level before it,
        // so the sequence hangs on this start level as well as on the seed.
        a.SetEnterDailyType(1);
        a.m_EnterDailyFieldLevel = 11;
        for (int i = 0; i < periods; ++i) {
            a.m_DailyFieldClearCount = 1;
            a.m_EndDailyFieldTimeSec = QXTime::GetLocalSeconds() - 1;
            QXContentsEventSender::UpdateDailyContents(nullptr);
            levels.push_back(a.m_EnterDailyFieldLevel);
        }
        return levels;
    }
};

// The period ends at 09:00 local time of the next calendar day, however late or
// early today the rotation runs.
TEST_F(DailyRotationTest, TheNextPeriodEndsAtNineOClockLocalTimeOfTheNextDay) {
    struct Case {
        const char* m_Name;
        std::int64_t m_UtcHour;
        int m_OffsetHours;
        std::int64_t m_HoursToEnd;
    };
    // At noon there are 12 hours to midnight plus 9, so 21; at 08:00 there are 16 + 9 = 25. 23:00
    // UTC nine hours east is 08:00 of the next local day, again 25, and 17:00 UTC five hours west
    // is noon, again 21.
    for (const Case& c : {Case{"noon", 12, 0, 21}, Case{"08:00 gives 25 hours", 8, 0, 25},
                          Case{"09:00 exactly", 9, 0, 24}, Case{"08:00 in a zone nine hours east", 23, 9, 25},
                          Case{"noon in a zone five hours west", 17, -5, 21}}) {
        SCOPED_TRACE(c.m_Name);
        SetClock(NewYear + c.m_UtcHour * Hour, c.m_OffsetHours * static_cast<int>(Hour));
        // Drops the end stored by the case before, which could still lie ahead of the new clock
        // and keep the rotation from running.
        m_Db.ClearAll();
        m_Db.Account().m_UserID = "guest1";
        const std::int64_t now = QXTime::GetLocalSeconds();

        QXContentsEventSender::UpdateDailyContents(nullptr);

        EXPECT_EQ(m_Db.Account().m_EndDailyFieldTimeSec - now, c.m_HoursToEnd * Hour);
        EXPECT_EQ(m_Db.Account().m_EnterDailyFieldLevel, 1) << "a new account starts the fixed list";
        EXPECT_EQ(AccountData().GetEndDailyFieldTimeSec(), m_Db.Account().m_EndDailyFieldTimeSec);
    }
}

TEST_F(DailyRotationTest, AnExpiredPeriodMovesOnByWhatThePlayerDid) {
    struct Case {
        const char* m_Name;
        int m_Type;
        int m_Level;
        int m_Entered;
        int m_Cleared;
        int m_ExpectedType;
        std::set<int> m_ExpectedLevels;
    };
    // Type 0 walks the fixed levels 1 and 2; type 1 draws from 11, 12 and 13. Clearing level 2
    // ends the fixed list and switches the type to 1. After a drawn 12 only 11 and 13 are left.
    for (const Case& c : {Case{"untouched: the level stays", 0, 1, 0, 0, 0, {1}},
                          Case{"entered: the next fixed level", 0, 1, 1, 0, 0, {2}},
                          Case{"cleared the last fixed level: a drawn one", 0, 2, 0, 1, 1, {11, 12, 13}},
                          Case{"drawn levels never repeat the last", 1, 12, 1, 1, 1, {11, 13}}}) {
        SCOPED_TRACE(c.m_Name);
        // Draws are random, so one round proves little. If a forbidden repeat came up one time in
        // three, twenty rounds would miss it with a chance of about 0.0003.
        for (int round = 0; round < 20; ++round) {
            m_Db.ClearAll();
            // Saved first, so that the dirty check at the end of the round is not met by a
            // leftover of the round before.
            m_Db.Save();
            QXLocalData_Account& a = m_Db.Account();
            a.SetEnterDailyType(c.m_Type);
            a.m_EnterDailyFieldLevel = c.m_Level;
            a.m_DailyFieldEnterCount = c.m_Entered;
            a.m_DailyFieldClearCount = c.m_Cleared;
            a.m_EndDailyFieldTimeSec = QXTime::GetLocalSeconds() - 1;
            int answered = 0;
            QXContentsEventSender::UpdateDailyContents([&](const QXContentsEventData& r) {
                ++answered;
                EXPECT_EQ(
                    static_cast<const QXContentsEventData_Res_UpdateDailyContents&>(r).EnterDailyFieldLevel,
                    a.m_EnterDailyFieldLevel);
            });
            // Read straight after the call, so the answer has to arrive before UpdateDailyContents
            // returns, and just once.
            EXPECT_EQ(answered, 1);
            EXPECT_EQ(a.GetEnterDailyType(), c.m_ExpectedType);
            EXPECT_TRUE(c.m_ExpectedLevels.contains(a.m_EnterDailyFieldLevel)) << a.m_EnterDailyFieldLevel;
            // The counts belong to the period that ended. The last case goes in with 1 + 1 and
            // must come out with 0.
            EXPECT_EQ(a.m_DailyFieldEnterCount + a.m_DailyFieldClearCount, 0);
            EXPECT_GT(a.m_EndDailyFieldTimeSec, QXTime::GetLocalSeconds());
            EXPECT_TRUE(m_Db.IsAccountDirty());
        }
    }
}

TEST_F(DailyRotationTest, DrawnLevelsRepeatUnderTheSameSeed) {
    QXContentsEventProcess::SetRandomSeed(4711);
    const std::vector<int> first = DrawnLevels(12);
    QXContentsEventProcess::SetRandomSeed(4711);
    EXPECT_EQ(DrawnLevels(12), first);
    // Without this, two equal runs that drew the same few levels over and over would pass too.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{11, 12, 13}));
}

TEST_F(DailyRotationTest, APeriodNotYetOverIsKeptAlsoWhenTheClockWasMovedBack) {
    QXLocalData_Account& a = m_Db.Account();
    a.m_EnterDailyFieldLevel = 2;
    a.m_DailyFieldClearCount = 1;
    // Taken from the clock before it is moved, so afterwards the end lies even further ahead than
    // 30 hours.
    a.m_EndDailyFieldTimeSec = QXTime::GetLocalSeconds() + 30 * Hour;
    SetClock(NewYear - 48 * Hour, 0);

    QXContentsEventSender::UpdateDailyContents(nullptr);

    EXPECT_EQ(a.m_EnterDailyFieldLevel, 2);
    EXPECT_EQ(a.m_DailyFieldClearCount, 1);
    // Shows that the event wrote nothing, rather than storing the same values again.
    EXPECT_FALSE(m_Db.IsAccountDirty());
}

} // namespace
