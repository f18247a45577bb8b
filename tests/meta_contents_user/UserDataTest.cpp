/*
 * Checks the parts of the user data and the rules worked out from them: finding a part by type,
 * what a reset clears, which levels may be entered and when the daily stage is open. The rule
 * functions take no arguments and read shared state, so each case writes its inputs there before
 * asking. Case names go into the trace to tell failing rows apart.
 */
#include "meta/user/QXAccountData.h"
#include "meta/user/QXUserDataLogic.h"
#include "meta/user/QXUserDataManager.h"
#include "tests/meta_contents/ContentsFixture.h"

namespace {

// Adds nothing to its base; it exists to show that a registered QXAccountData does not answer a
// request for a derived type.
class DerivedAccount : public QXAccountData {};

class UserDataTest : public ContentsTest {};

TEST_F(UserDataTest, PartsAreFoundByTheirExactTypeAndAddedOnce) {
    QXUserDataManager manager;
    manager.Initialize();
    QXAccountData* first = manager.Get<QXAccountData>();
    ASSERT_NE(first, nullptr);
    // A second Add of the same type is refused and leaves the first part in place, so a pointer
    // obtained earlier still names the registered one.
    EXPECT_FALSE(manager.Add<QXAccountData>());
    EXPECT_EQ(manager.Get<QXAccountData>(), first);
    EXPECT_EQ(manager.Get<DerivedAccount>(), nullptr);
    EXPECT_TRUE(manager.Add<DerivedAccount>());
    EXPECT_NE(manager.Get<DerivedAccount>(), nullptr);
}

TEST_F(UserDataTest, ResetClearsProgressButKeepsWhereThePlayerLastWas) {
    // This reference is taken before the reset and read after it, so the reset has to clear the
    // part in place, not replace it.
    QXAccountData& account = AccountData();
    account.SetUserID("guest1");
    account.SetStarCount(5);
    account.SetDailyState(2, 1, 99);
    account.SetLastEnter(QXAccountData::LastEnterType::HardStage, 3);
    Module::SGT<QXUserDataManager>::Instance()->ResetData();
    EXPECT_FALSE(account.HasUserId());
    EXPECT_EQ(account.GetStarCount(), 0);
    EXPECT_EQ(account.GetEndDailyFieldTimeSec(), 0);
    EXPECT_EQ(account.GetLastEnterType(), QXAccountData::LastEnterType::HardStage);
    EXPECT_EQ(account.GetLastEnterLevel(), 3);
}

TEST_F(UserDataTest, EnterableLevelsFollowTheBestClearsAndTheOpenHardLevel) {
    // An m_Hard of 0 means that no hard level can be entered. The enterable normal level is one
    // past the best clear, capped at ten: 0 gives 1, 7 gives 8, and 10 stays 10 with no next
    // level. A purchase lifts the normal-level condition, but the player still goes only one past
    // the best hard clear, from 1 to 2.
    struct Case {
        const char* m_Name;
        int32_t m_BestNormal;
        int32_t m_BestHard;
        int32_t m_PerHardLevel;
        bool m_HardBought;
        int32_t m_Normal;
        bool m_NextNormal;
        int32_t m_Hard;
    };
    // Ten normal and three hard levels; hard opens after normal level 5.
    for (const Case& c : {Case{"a new player", 0, 0, 2, false, 1, true, 0},
                          Case{"all normal levels cleared", 10, 2, 2, false, 10, false, 3},
                          Case{"hard opens one level per two normal", 7, 0, 2, false, 8, true, 1},
                          Case{"a zero step opens one hard level, no division", 9, 0, 0, false, 10, true, 1},
                          Case{"bought hard stages open all", 0, 1, 2, true, 1, true, 2}}) {
        SCOPED_TRACE(c.m_Name);
        AccountData().SetBestClearNormalFieldLevel(c.m_BestNormal);
        AccountData().SetBestClearHardFieldLevel(c.m_BestHard);
        // The same clears go into the account part and into m_Db, so both places agree whichever
        // of them a rule reads.
        m_Db.Account().m_BestClearNormalFieldLevel = c.m_BestNormal;
        m_Db.Account().m_BestClearHardFieldLevel = c.m_BestHard;
        m_Db.Purchase().m_IsHardModeOpen = c.m_HardBought;
        m_Common.HardFieldNeedClearLevelPerHardLevel = c.m_PerHardLevel;
        EXPECT_EQ(QXUserDataLogic::GetEnterableNormalLevel(), c.m_Normal);
        EXPECT_EQ(QXUserDataLogic::HasNextNormalLevel(), c.m_NextNormal);
        EXPECT_EQ(QXUserDataLogic::GetEnterableHardLevel(), c.m_Hard);
    }
}

TEST_F(UserDataTest, TheDailyStageIsAvailableUntilClearedOrOver) {
    const std::int64_t now = QXTime::GetLocalSeconds();
    struct Case {
        const char* m_Name;
        int32_t m_BestNormal;
        int32_t m_Level;
        int32_t m_Cleared;
        std::int64_t m_End;
        bool m_Available;
    };
    // Each row after the first changes one value of the open case, so a failure points at one
    // condition. The end second itself still counts as open, and one second later the stage is
    // over.
    for (const Case& c :
         {Case{"open", 1, 1, 0, now + 10, true}, Case{"ends this very second", 1, 1, 0, now, true},
          Case{"over", 1, 1, 0, now - 1, false}, Case{"cleared", 1, 1, 1, now + 10, false},
          Case{"no level yet", 1, 0, 0, now + 10, false}, Case{"never rotated", 1, 1, 0, 0, false},
          Case{"before the first normal clear", 0, 1, 0, now + 10, false}}) {
        SCOPED_TRACE(c.m_Name);
        AccountData().SetBestClearNormalFieldLevel(c.m_BestNormal);
        AccountData().SetDailyState(c.m_Level, c.m_Cleared, c.m_End);
        EXPECT_EQ(QXUserDataLogic::IsDailyStageAvailable(), c.m_Available);
    }
}

} // namespace
