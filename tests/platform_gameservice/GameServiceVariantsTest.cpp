/*
 * Plays sign-in and cloud-save scenarios once per build platform, with a service manager made from
 * scratch for each run. SetUp() installs the platform and the property component before the
 * manager is created; the tests then go through the static QXGameCenterLogic calls and step frames
 * so that the answers can arrive. What a sign-in did is read from the account in m_Db and from the
 * log. The manager can be stopped and started again in the middle of a test, which is how a
 * reinstall is played out.
 */
#include "engine/core/Frame.h"
#include "engine/core/Object.h"
#include "meta/property/QXGamePropertyData.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDataLogic.h"
#include "platform/gameservice/QXGameCenterLogic.h"
#include "platform/gameservice/QXPlayGameCenterManager.h"
#include "platform/gameservice/QXPlayGameCenter_Local.h"
#include "tests/meta_contents/ContentsFixture.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// The game services as the program makes them, in both build platforms' forms:
// the editor's stand-in over the preferences and the desktop's local client.
class GameServiceVariantsTest : public ContentsTest, public ::testing::WithParamInterface<QXBuildPlatform> {
protected:
    void SetUp() override {
        ContentsTest::SetUp();
        // CloudAccount() loads by this same name; if the two differed, the read-back would look at
        // another saved game.
        QXKey::SetCloudAccountFileKey("cloud-account");
        QXKey::SetCloudPurchaseFileKey("cloud-purchase");
        // The platform has to be set before StartServices(), because the client the manager makes
        // depends on it: RefuseSignIn() expects a QXPlayGameCenter_Local on Desktop.
        QXSystemInfo::SetBuildPlatform(GetParam());
        m_Properties = eng::Object::Create("GamePropertyData")->AddComponent<QXGamePropertyData>();
        m_Properties->InitDebugInfo();
        Module::SGT<QXGamePropertyData>::Set(m_Properties);
        StartServices();
    }
    void TearDown() override {
        // The services stop while the property component is still registered, in reverse order of
        // SetUp(). The platform goes back to Desktop because it is static and would carry over
        // into later tests.
        StopServices();
        Module::SGT<QXGamePropertyData>::Clear();
        QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Desktop);
        ContentsTest::TearDown();
    }

    static void StartServices() { Module::SGT<QXPlayGameCenterManager>::Create()->Initialize(); }
    static void StopServices() {
        if (QXPlayGameCenterManager* manager = Module::SGT<QXPlayGameCenterManager>::Instance()) {
            manager->Release();
        }
        Module::SGT<QXPlayGameCenterManager>::Clear();
    }
    // The player at the service's sign-in screen turns it down.
    void RefuseSignIn() {
        if (GetParam() == QXBuildPlatform::Editor) {
            m_Properties->m_TestAccountID.clear();
            return;
        }
        auto* local = dynamic_cast<QXPlayGameCenter_Local*>(
            Module::SGT<QXPlayGameCenterManager>::Instance()->GetClient());
        // A failed assertion returns from this helper alone; the calling test carries on.
        ASSERT_NE(local, nullptr);
        local->SetSignInAccepted(false);
    }
    // Callers read their results right after this returns, so an answer that needs more than count
    // frames would be missed.
    static void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            eng::Frame::Step(1.0 / 60.0);
        }
    }
    // Keeps each answer and not just the last, so a comparison with {true} also proves that the
    // callback ran exactly once.
    std::vector<bool> SignIn() {
        std::vector<bool> answers;
        QXGameCenterLogic::SignIn([&answers](bool ok) { answers.push_back(ok); });
        Frames();
        return answers;
    }
    // An empty result stands for a refused load as well as for no answer within the frames.
    std::optional<QXLocalData_Account> CloudAccount() {
        std::optional<QXLocalData_Account> cloud;
        QXGameCenterLogic::LoadCloud("cloud-account", [&cloud](bool ok, const std::string& text) {
            if (ok) {
                cloud = QXLocalDB::FromJson<QXLocalData_Account>(text);
            }
        });
        Frames();
        return cloud;
    }

    QXGamePropertyData* m_Properties = nullptr;
};

TEST_P(GameServiceVariantsTest, ACancelledSignInLeavesTheAccountAndOpensNoLeaderboard) {
    QXLocalDataLogic::CreateLocalAccount(m_Db, "guest1", 3);
    RefuseSignIn();

    EXPECT_EQ(SignIn(), std::vector<bool>{false});
    EXPECT_FALSE(QXGameCenterLogic::IsSignedIn());
    EXPECT_EQ(m_Db.Account().m_AccountID, "");
    EXPECT_EQ(m_Db.Account().m_NeedSyncState, QXNeedSyncState::NeedSync);

    // The refusal is still in force here, so asking for the leaderboard must neither sign the
    // player in nor write the log line that marks an opened one.
    QXGameCenterLogic::ShowLeaderboard();
    Frames();
    EXPECT_FALSE(QXGameCenterLogic::IsSignedIn());
    EXPECT_EQ(std::count(m_Log.begin(), m_Log.end(), "game services: every leaderboard shown"), 0);
}

TEST_P(GameServiceVariantsTest, AFreshInstallMergesWhatTheServiceKept) {
    // The first install plays, signs in and commits 10 stars, 5 hints and level 7.
    QXLocalDataLogic::CreateLocalAccount(m_Db, "guest1", 0);
    ASSERT_EQ(SignIn(), std::vector<bool>{true});
    const std::string serviceId = m_Db.Account().m_AccountID;
    EXPECT_FALSE(serviceId.empty());
    m_Db.Account().m_StarCount = 10;
    m_Db.Account().m_HintCount = 5;
    m_Db.Account().m_BestClearNormalFieldLevel = 7;
    QXLocalDataLogic::CommitAccountChange(m_Db);
    // The upload gets its frames before the services stop; without them the second install would
    // have nothing to find.
    Frames();
    m_Db.Update();
    eng::Prefs::Save();
    StopServices();

    // A fresh install: the save files and the preferences are gone.
    std::filesystem::remove_all(m_Dir / QXLocalDB::SaveFolder);
    std::filesystem::remove(eng::Prefs::FilePath());
    // Deleting the files leaves the loaded values in memory, so the preferences are reloaded and
    // the database cleared before the new account is made.
    eng::Prefs::Reload();
    m_Db.ClearAll();
    m_Db.Initialize();
    m_Db.Load();
    StartServices();
    // The 3 is the starting hint count. Nothing below sets hints again, so it is the value
    // expected where no merge happened.
    QXLocalDataLogic::CreateLocalAccount(m_Db, "guest2", 3);
    m_Db.Account().m_StarCount = 3;
    m_Db.Account().m_BestClearNormalFieldLevel = 2;

    ASSERT_EQ(SignIn(), std::vector<bool>{true});
    EXPECT_EQ(m_Db.Account().m_AccountID, serviceId) << "the same player at the service";
    // The desktop's service keeps its saved games apart from the game's files;
    // the editor's stand-in kept them in the preferences, which went with the install.
    const bool kept = GetParam() == QXBuildPlatform::Desktop;
    // On Desktop the first install's larger values win: 10 stars over 3, 5 hints over 3, level 7
    // over 2. In the editor nothing is left to merge and the fresh values stand. The user ID stays
    // that of the new install in both.
    EXPECT_EQ(m_Db.Account().m_StarCount, kept ? 10 : 3);
    EXPECT_EQ(m_Db.Account().m_HintCount, kept ? 5 : 3);
    EXPECT_EQ(m_Db.Account().m_BestClearNormalFieldLevel, kept ? 7 : 2);
    EXPECT_EQ(m_Db.Account().m_UserID, "guest2");
    EXPECT_EQ(m_Db.Account().m_NeedSyncState, QXNeedSyncState::DontSync);

    // The next commit uploads the merged account.
    QXLocalDataLogic::CommitAccountChange(m_Db);
    Frames();
    const std::optional<QXLocalData_Account> cloud = CloudAccount();
    ASSERT_TRUE(cloud.has_value());
    EXPECT_EQ(cloud->m_UserID, "guest2");
    // Compared with m_Db and not with a number, so that the line holds for both platforms: 10 on
    // Desktop, 3 in the editor.
    EXPECT_EQ(cloud->m_StarCount, m_Db.Account().m_StarCount);
}

// The lambda's names become test name suffixes, which googletest requires to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(BuildPlatforms, GameServiceVariantsTest,
                         ::testing::Values(QXBuildPlatform::Editor, QXBuildPlatform::Desktop),
                         [](const auto& info) {
                             return info.param == QXBuildPlatform::Editor ? "Editor" : "Desktop";
                         });

} // namespace
