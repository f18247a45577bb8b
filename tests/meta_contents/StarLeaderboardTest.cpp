/*
 * Follows the star count from a stage clear to the leaderboard, with a fake game-services client
 * that keeps the scores posted to it. Clears that grant stars raise the count in the account and
 * then post the new total through QXGameCenterLogic. Other tests call ReportScore directly to
 * check when the client is reached and what the caller is told. A failing service must cost
 * neither the stars nor the response to the clear.
 */
#include "meta/contents/QXContentsEventSender.h"
#include "meta/contents/records/QXContentsEventData_Res_ClearNormalStage.h"
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "platform/gameservice/QXGameCenterDefines.h"
#include "platform/gameservice/QXGameCenterLogic.h"
#include "tests/meta_contents/ContentsFixture.h"
#include "tests/platform_gameservice/FakeGameCenter.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace {

using Account = QXLocalData_Account;

class StarLeaderboardTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        m_GameCenter = &FakeGameCenter::Install();
    }
    void TearDown() override {
        FakeGameCenter::Uninstall();
        ContentsTest::TearDown();
    }

    FakeGameCenter* m_GameCenter = nullptr;
};

// Normal levels up to 4 and hard levels up to 1 count as cleared, so normal 5 and hard 2 are first
// clears. The expected scores all build on the 10 stars.
void Player(Account& a) {
    a.m_UserID = "guest12345";
    a.m_BestClearNormalFieldLevel = 4;
    a.m_BestClearHardFieldLevel = 1;
    a.m_StarCount = 10;
}

TEST_F(StarLeaderboardTest, ClearsThatGrantStarsPostTheNewStarCount) {
    struct Case {
        const char* m_Name;
        bool m_DeveloperMode;
        bool m_SignedIn;
        std::function<void()> m_Send;
        std::vector<std::int64_t> m_Scores;
    };
    // The posted score is the new total, not the gain. From 10 stars a first normal clear adds 1
    // and posts 11, a first hard clear adds 3 and posts 13, and each daily clear adds 2. An empty
    // list means that nothing may be posted.
    const std::vector<Case> cases = {
        {"first normal clear",
         false,
         true,
         [] { QXContentsEventSender::ClearNormalStage(5, 3.0f, nullptr); },
         {11}},
        {"repeated normal clear",
         false,
         true,
         [] { QXContentsEventSender::ClearNormalStage(4, 3.0f, nullptr); },
         {}},
        {"normal level the tables lack",
         false,
         true,
         [] { QXContentsEventSender::ClearNormalStage(99, 3.0f, nullptr); },
         {}},
        {"first hard clear", false, true, [] { QXContentsEventSender::ClearHardStage(2, nullptr); }, {13}},
        {"repeated hard clear", false, true, [] { QXContentsEventSender::ClearHardStage(1, nullptr); }, {}},
        {"every daily clear",
         false,
         true,
         [] {
             // The same daily level twice: both clears grant stars and both post, 12 and then 14.
             QXContentsEventSender::ClearDailyStage(1, nullptr);
             QXContentsEventSender::ClearDailyStage(1, nullptr);
         },
         {12, 14}},
        {"developer mode", true, true, [] { QXContentsEventSender::ClearNormalStage(5, 3.0f, nullptr); }, {}},
        {"signed out", false, false, [] { QXContentsEventSender::ClearDailyStage(1, nullptr); }, {}},
        {"entering and hints post nothing",
         false,
         true,
         [] {
             QXContentsEventSender::EnterNormalStage(5, nullptr);
             QXContentsEventSender::DailyReward(QXDailyRewardType::Large, false, 1, nullptr);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Db.ClearAll();
        Player(m_Db.Account());
        // Set in each case, also when false, because a developer mode left on would silence the
        // cases that follow.
        QXPlayerPrefLogic::SetDeveloperMode(c.m_DeveloperMode);
        m_GameCenter->m_SignedIn = c.m_SignedIn;
        m_GameCenter->m_Scores.clear();

        c.m_Send();

        std::vector<std::int64_t> scores;
        for (const auto& [score, leaderboard] : m_GameCenter->m_Scores) {
            scores.push_back(score);
            EXPECT_EQ(leaderboard, QXGameCenterDefines::StarCountLeaderboardID);
        }
        EXPECT_EQ(scores, c.m_Scores);
    }
}

TEST_F(StarLeaderboardTest, ScoreReachesTheServiceOnlyWhenSignedInWithALeaderboard) {
    struct Case {
        const char* m_Name;
        bool m_SignedIn;
        const char* m_Leaderboard;
        bool m_Answer;
        size_t m_Posted;
    };
    // Each refused case breaks just one condition: signed out with a valid board, or signed in
    // without one. The caller still gets an answer, which is then false.
    for (const Case& c :
         {Case{"signed in", true, "board", true, 1}, Case{"signed out", false, "board", false, 0},
          Case{"no leaderboard", true, "", false, 0}}) {
        SCOPED_TRACE(c.m_Name);
        m_GameCenter->m_SignedIn = c.m_SignedIn;
        m_GameCenter->m_Scores.clear();
        // Starts empty, so a callback that was never run does not compare equal to false.
        std::optional<bool> answer;
        QXGameCenterLogic::ReportScore(7, c.m_Leaderboard, [&](bool ok) { answer = ok; });
        EXPECT_EQ(answer, c.m_Answer);
        EXPECT_EQ(m_GameCenter->m_Scores.size(), c.m_Posted);
    }
    // An absent callback is no fault, and without any client nothing is posted.
    QXGameCenterLogic::ReportScore(7, "", nullptr);
    EXPECT_TRUE(m_GameCenter->m_Scores.empty());
    // From here on m_GameCenter is no longer used. TearDown calls Uninstall again, so that call
    // has to work with nothing installed.
    FakeGameCenter::Uninstall();
    QXGameCenterLogic::ReportStarCount(7);
    std::optional<bool> answer;
    QXGameCenterLogic::ReportScore(7, "board", [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
}

TEST_F(StarLeaderboardTest, AnAbsentCallbackIsNoFaultWhileSignedIn) {
    // Unlike the null callback above, this score does go out, so the client's answer comes back
    // with no one to receive it.
    EXPECT_NO_THROW(QXGameCenterLogic::ReportScore(7, "board", nullptr));
    EXPECT_EQ(m_GameCenter->m_Scores.size(), 1u);
}

TEST_F(StarLeaderboardTest, AServiceThatThrowsAnswersFalseAndTheClearStillGetsItsResponse) {
    // The client throws before it answers, so the false received below is supplied by
    // QXGameCenterLogic.
    m_GameCenter->m_Fault = FakeGameCenter::Fault::ThrowBeforeAnswer;
    std::optional<bool> answer;
    QXGameCenterLogic::ReportScore(7, "board", [&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    // Counted before the clear below, whose own post fails too and could add a second line.
    EXPECT_EQ(
        std::count(m_Log.begin(), m_Log.end(), "game services: ReportScore failed: service unreachable"), 1);

    Player(m_Db.Account());
    std::optional<int32_t> stars;
    QXContentsEventSender::ClearNormalStage(5, 3.0f, [&](const QXContentsEventData& response) {
        // On failure this leaves only the lambda; stars then stays empty and the check after the
        // call fails as well.
        ASSERT_TRUE(response.IsSuccess);
        stars = dynamic_cast<const QXContentsEventData_Res_ClearNormalStage&>(response).StarCount;
    });
    EXPECT_EQ(stars, 11);
    // 10 + 1 = 11 is kept in the account although the post failed.
    EXPECT_EQ(m_Db.Account().m_StarCount, 11);
    EXPECT_TRUE(m_GameCenter->m_Scores.empty());
}

} // namespace
