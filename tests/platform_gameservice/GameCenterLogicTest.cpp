/*
 * Runs the game-center logic against FakeGameCenter and a contents database, and compares the
 * requests the client received, the answers the callbacks got and what changed in the account.
 * SetUp installs a signed-out client and a new local account, so a test starts before any sign-in.
 * Where earlier calls would get in the way, a test notes the length of m_Calls and looks at what
 * came after. Tables of cases cover signed-in and signed-out players, missing ids, and clients
 * that throw or answer twice.
 */
#include "meta/prefs/QXPlayerPrefLogic.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDataLogic.h"
#include "platform/gameservice/QXGameCenterDefines.h"
#include "platform/gameservice/QXGameCenterLogic.h"
#include "tests/meta_contents/ContentsFixture.h"
#include "tests/platform_gameservice/FakeGameCenter.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class GameCenterLogicTest : public ContentsTest {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        // These keys are the names the saves go by in the cloud, so they turn up in the fake's
        // calls as SaveCloud cloud-purchase and LoadCloud cloud-account.
        QXKey::SetCloudAccountFileKey("cloud-account");
        QXKey::SetCloudPurchaseFileKey("cloud-purchase");
        m_Service = &FakeGameCenter::Install();
        // The fake starts out signed in, and a sign-in would then be skipped.
        m_Service->m_SignedIn = false;
        QXLocalDataLogic::CreateLocalAccount(m_Db, "guest1", 3);
        m_Db.Update();
    }
    void TearDown() override {
        FakeGameCenter::Uninstall();
        ContentsTest::TearDown();
    }

    // The calls recorded since the list had the given length: with two calls before and three more
    // since, from = 2 gives those three. It must not exceed the present length.
    std::vector<std::string> ServiceCallsAfter(size_t from) const {
        return {m_Service->m_Calls.begin() + static_cast<std::ptrdiff_t>(from), m_Service->m_Calls.end()};
    }

    FakeGameCenter* m_Service = nullptr;
};

TEST_F(GameCenterLogicTest, ASignInStoresTheServiceIdUploadsThePurchaseAndMergesTheCloudAccount) {
    m_Db.Purchase().m_IsVipUser = true;
    // Marks the purchase for upload. The signed-out views further down, which lack this mark,
    // cause no SaveCloud call.
    QXLocalDataLogic::MarkPurchaseChanged(m_Db);
    m_Service->m_Cloud["cloud-account"] = R"({"StarCount":10,"HintCount":5,"BestClearNormalFieldLevel":7})";
    m_Service->m_UserID = "service-7";

    std::vector<std::string> seenBeforeAnswer;
    std::optional<bool> answer;
    QXGameCenterLogic::SignIn([&](bool ok) {
        answer = ok;
        // Copied inside the callback, so the list proves that the upload and the load were
        // requested before the answer came.
        seenBeforeAnswer = m_Service->m_Calls;
    });

    EXPECT_EQ(answer, true);
    EXPECT_EQ(seenBeforeAnswer,
              (std::vector<std::string>{"Initialize", "Authenticate", "SaveCloud cloud-purchase",
                                        "LoadCloud cloud-account"}));
    EXPECT_EQ(m_Db.Account().m_AccountID, "service-7");
    EXPECT_EQ(m_Db.Account().m_StarCount, 10);
    EXPECT_EQ(m_Db.Account().m_HintCount, 5);
    EXPECT_EQ(m_Db.Account().m_BestClearNormalFieldLevel, 7);
    EXPECT_EQ(m_Db.Purchase().m_NeedSyncState, QXNeedSyncState::DontSync);
    EXPECT_TRUE(m_Db.IsAccountDirty());

    // Already signed in: the answer comes at once and the service is not asked again.
    const size_t calls = m_Service->m_Calls.size();
    // Emptied so that the true from the first sign-in cannot pass for this one.
    answer.reset();
    QXGameCenterLogic::Authenticate([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, true);
    EXPECT_EQ(m_Service->m_Calls.size(), calls);
}

TEST_F(GameCenterLogicTest, ACancelledSignInChangesNothingAndShowsNothing) {
    m_Service->m_SignInAccepted = false;
    std::optional<bool> answer;
    QXGameCenterLogic::SignIn([&](bool ok) { answer = ok; });
    EXPECT_EQ(answer, false);
    EXPECT_EQ(m_Db.Account().m_AccountID, "");
    EXPECT_EQ(m_Db.Account().m_NeedSyncState, QXNeedSyncState::NeedSync);

    const size_t calls = m_Service->m_Calls.size();
    QXGameCenterLogic::ShowLeaderboard();
    QXGameCenterLogic::ShowAchievements();
    QXGameCenterLogic::ShowLeaderboardById("board");
    // Each view asks for a sign-in of its own and stops when it is refused: nothing opens and no
    // cloud load follows.
    EXPECT_EQ(ServiceCallsAfter(calls),
              (std::vector<std::string>{"Authenticate", "Authenticate", "Authenticate"}));
    EXPECT_TRUE(m_Service->m_Scores.empty());
}

// Lists the exact requests each button causes. After a sign-in the general leaderboard goes on by
// itself, reporting the star count before it opens, while a single board and the achievements stop
// once the cloud account is loaded. An empty board id asks for nothing.
TEST_F(GameCenterLogicTest, ViewsOfASignedOutPlayerSignInFirst) {
    struct Case {
        const char* m_Name;
        bool m_SignedIn;
        std::function<void()> m_Press;
        std::vector<std::string> m_Calls;
    };
    const std::string board = QXGameCenterDefines::StarCountLeaderboardID;
    const std::vector<Case> cases = {
        {"leaderboard, signed in", true, [] { QXGameCenterLogic::ShowLeaderboard(); }, {"ShowLeaderboardUI"}},
        {"leaderboard, signed out",
         false,
         [] { QXGameCenterLogic::ShowLeaderboard(); },
         {"Authenticate", "LoadCloud cloud-account", "ReportScore", "ShowLeaderboardUI"}},
        {"one board, signed in",
         true,
         [] { QXGameCenterLogic::ShowLeaderboardById("weekly"); },
         {"ShowLeaderboardUI weekly"}},
        {"one board, signed out: only the sign-in",
         false,
         [] { QXGameCenterLogic::ShowLeaderboardById("weekly"); },
         {"Authenticate", "LoadCloud cloud-account"}},
        {"no board", true, [] { QXGameCenterLogic::ShowLeaderboardById(""); }, {}},
        {"achievements, signed in",
         true,
         [] { QXGameCenterLogic::ShowAchievements(); },
         {"ShowAchievementsUI"}},
        {"achievements, signed out: only the sign-in",
         false,
         [] { QXGameCenterLogic::ShowAchievements(); },
         {"Authenticate", "LoadCloud cloud-account"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A new account for each row, since a sign-in in one row stores a service id that the next
        // should not inherit.
        QXLocalDataLogic::CreateLocalAccount(m_Db, "guest1", 3);
        m_Db.Account().m_StarCount = 12;
        m_Service->m_SignedIn = c.m_SignedIn;
        m_Service->m_Scores.clear();
        const size_t calls = m_Service->m_Calls.size();
        c.m_Press();
        EXPECT_EQ(ServiceCallsAfter(calls), c.m_Calls);
        if (!m_Service->m_Scores.empty()) {
            // The 12 stars set above arrive as a score of 12 on the star-count board; the
            // signed-out leaderboard is the row that reports.
            EXPECT_EQ(m_Service->m_Scores[0], std::make_pair(std::int64_t{12}, board));
        }
    }
}

// Each intro function runs twice per row, and m_SignIns counts the sign-in requests over both. A 1
// means the second run asked for nothing; the 0 shows that AutoSignInIfLinked leaves an account
// without a service id alone.
TEST_F(GameCenterLogicTest, TheIntroSignsInByItselfOncePerRun) {
    struct Case {
        const char* m_Name;
        std::function<void()> m_Intro;
        const char* m_AccountID;
        int m_SignIns;
    };
    const std::vector<Case> cases = {
        {"new account", [] { QXGameCenterLogic::AutoSignInAtIntro(); }, "", 1},
        {"linked account", [] { QXGameCenterLogic::AutoSignInIfLinked(); }, "service-1", 1},
        {"account that never signed in", [] { QXGameCenterLogic::AutoSignInIfLinked(); }, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A new manager stands for a new run of the game: the second row signs in again although
        // the first already did.
        FakeGameCenter::Uninstall();
        m_Service = &FakeGameCenter::Install();
        m_Service->m_SignedIn = false;
        m_Db.Account().m_AccountID = c.m_AccountID;
        c.m_Intro();
        // A second login in the same run, even once signed out again.
        m_Service->m_SignedIn = false;
        c.m_Intro();
        EXPECT_EQ(std::count(m_Service->m_Calls.begin(), m_Service->m_Calls.end(), "Authenticate"),
                  c.m_SignIns);
    }
}

// Each row makes one request and expects one answer within the call. A score or progress report
// succeeds for a signed-in player with an id, and fails when either is missing.
TEST_F(GameCenterLogicTest, RequestsOfASignedOutPlayerOrWithoutAnIdFailAtOnce) {
    struct Case {
        const char* m_Name;
        bool m_SignedIn;
        std::function<void(std::function<void(bool)>)> m_Request;
        bool m_Answer;
    };
    const std::vector<Case> cases = {
        {"score", true, [](auto cb) { QXGameCenterLogic::ReportScore(5, "board", cb); }, true},
        {"score signed out", false, [](auto cb) { QXGameCenterLogic::ReportScore(5, "board", cb); }, false},
        {"score without board", true, [](auto cb) { QXGameCenterLogic::ReportScore(5, "", cb); }, false},
        {"progress", true, [](auto cb) { QXGameCenterLogic::ReportProgress(0.5, "first", cb); }, true},
        {"progress signed out", false, [](auto cb) { QXGameCenterLogic::ReportProgress(0.5, "first", cb); },
         false},
        {"progress without id", true, [](auto cb) { QXGameCenterLogic::ReportProgress(0.5, "", cb); }, false},
        {"save", true, [](auto cb) { QXGameCenterLogic::SaveCloud("slot", "data", cb); }, true},
        {"save signed out", false, [](auto cb) { QXGameCenterLogic::SaveCloud("slot", "data", cb); }, false},
        {"load signed out", false,
         [](auto cb) { QXGameCenterLogic::LoadCloud("slot", [cb](bool ok, const std::string&) { cb(ok); }); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        m_Service->m_SignedIn = c.m_SignedIn;
        std::vector<bool> answers;
        c.m_Request([&](bool ok) { answers.push_back(ok); });
        EXPECT_EQ(answers, std::vector<bool>{c.m_Answer});
    }
}

// Tries five kinds of request against three faults. Throwing first gives one false. Answering
// twice gives one true, the repeat being dropped. Throwing after the answer also gives one true,
// with no false added for the exception and nothing thrown to the caller.
TEST_F(GameCenterLogicTest, AFaultyClientIsHeardOnceAndEmptyCallbacksAreNoFault) {
    using Fault = FakeGameCenter::Fault;
    struct Case {
        Fault m_Fault;
        bool m_Answer;
    };
    const std::vector<std::pair<const char*, std::function<void(std::function<void(bool)>)>>> requests = {
        {"sign-in", [](auto cb) { QXGameCenterLogic::Authenticate(cb); }},
        {"score", [](auto cb) { QXGameCenterLogic::ReportScore(5, "board", cb); }},
        {"progress", [](auto cb) { QXGameCenterLogic::ReportProgress(1.0, "first", cb); }},
        {"save", [](auto cb) { QXGameCenterLogic::SaveCloud("slot", "data", cb); }},
        {"load",
         [](std::function<void(bool)> cb) {
             std::function<void(bool, std::string)> read;
             // An empty callback stays empty. Wrapping it would hand LoadCloud a callable that
             // throws bad_function_call when run, and the case of no callback would go untested.
             if (cb) {
                 read = [cb](bool ok, const std::string&) { cb(ok); };
             }
             QXGameCenterLogic::LoadCloud("slot", read);
         }},
    };
    for (const Case& c : {Case{Fault::ThrowBeforeAnswer, false}, Case{Fault::AnswerTwice, true},
                          Case{Fault::ThrowAfterAnswer, true}}) {
        for (const auto& [name, request] : requests) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(static_cast<int>(c.m_Fault)));
            // Signed in for every request but the sign-in, which the signed-in player skips.
            m_Service->m_SignedIn = std::string(name) != "sign-in";
            m_Service->m_Fault = c.m_Fault;
            std::vector<bool> answers;
            request([&](bool ok) { answers.push_back(ok); });
            EXPECT_EQ(answers, std::vector<bool>{c.m_Answer});
            EXPECT_NO_THROW(request(nullptr));
        }
    }
}

// With no manager installed, the four requests that take a callback answer false within the call,
// the load with empty text. The later calls have no callback and are expected to return and leave
// the account as it was. TearDown then uninstalls a second time, which Uninstall allows for by
// asking for an instance first.
TEST_F(GameCenterLogicTest, WithoutTheServiceEverythingFailsQuietly) {
    FakeGameCenter::Uninstall();
    std::vector<bool> answers;
    const auto note = [&](bool ok) { answers.push_back(ok); };
    QXGameCenterLogic::SignIn(note);
    QXGameCenterLogic::ReportScore(1, "board", note);
    QXGameCenterLogic::SaveCloud("slot", "data", note);
    QXGameCenterLogic::LoadCloud("slot", [&](bool ok, const std::string& text) {
        note(ok);
        EXPECT_EQ(text, "");
    });
    EXPECT_EQ(answers, std::vector<bool>(4, false));
    QXGameCenterLogic::AutoSignInAtIntro();
    QXGameCenterLogic::ShowLeaderboard();
    QXGameCenterLogic::SignOut();
    EXPECT_FALSE(QXGameCenterLogic::IsSignedIn());
    EXPECT_EQ(m_Db.Account().m_AccountID, "");
}

} // namespace
