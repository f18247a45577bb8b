/*
 * Drives QXLocalDataLogic on a real QXLocalDB, with a fake game center as the cloud and a recorder
 * in place of the ads. A test puts the account or purchase record into a known state, starts a
 * download or upload, then plays the reply with AnswerLoad or AnswerSave and checks the merged
 * fields, the sync state and the dirty flag. The sync state steers the flow: NeedSync lets a
 * transfer start, Syncing makes a repeated start do nothing, and DontSync marks a record in step.
 * The remaining tests cover rules that work on the local records alone, such as hard levels and
 * interstitial counting.
 */
#include "app/messages/QXMessageDelivery.h"
#include "app/messages/packets/QXMsgUpdateCashItemUI.h"
#include "app/single/SGT.h"
#include "meta/save/QXKey.h"
#include "meta/save/QXLocalDB.h"
#include "meta/save/QXLocalDataLogic.h"

#include "platform/system/QXSystemInfo.h"
#include "tests/app_messages/PacketRecorder.h"
#include "tests/platform_ads/RecordingAds.h"
#include "tests/platform_gameservice/FakeGameCenter.h"
#include "tests/support/TempDataDir.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

class LocalDataLogicTest : public TempDataDirTest {
protected:
    // The base class goes first because the store works on files. The cloud keys, the cloud fake,
    // the ads recorder and the message delivery are all in place before the store initialises and
    // loads.
    void SetUp() override {
        TempDataDirTest::SetUp();
        QXKey::SetCloudAccountFileKey("cloud-account");
        QXKey::SetCloudPurchaseFileKey("cloud-purchase");
        m_Cloud = &FakeGameCenter::Install();
        // Held answers keep a request pending until the test replies, which makes the Syncing
        // state between request and answer observable.
        m_Cloud->m_HoldAnswers = true;
        m_Ads = std::make_unique<RecordedAdsService>();
        Module::SGT<QXMessageDelivery>::Create()->Initialize();
        m_Db->Initialize();
        m_Db->Load();
    }
    // Undoes SetUp() and leaves the base class for last. The store is not released here: it lives
    // until the fixture object is destroyed, unless a test resets it earlier.
    void TearDown() override {
        FakeGameCenter::Uninstall();
        Module::SGT<QXMessageDelivery>::Clear();
        m_Ads.reset();
        TempDataDirTest::TearDown();
    }

    QXLocalDB& Db() { return *m_Db; }

    // Not owned. It is set from Install() and must not be used after Uninstall().
    FakeGameCenter* m_Cloud = nullptr;
    std::unique_ptr<QXLocalDB> m_Db = std::make_unique<QXLocalDB>();
    std::unique_ptr<RecordedAdsService> m_Ads;
};

TEST_F(LocalDataLogicTest, GuestAccountIsCreatedDirtyAndWaitsForTheCloud) {
    // The id keeps the last five digits of the number: 1735689612345 gives 12345. A shorter number
    // is not padded with zeros, so 42 gives "guest42".
    EXPECT_EQ(QXLocalDataLogic::MakeGuestUserId(1'735'689'612'345), "guest12345");
    EXPECT_EQ(QXLocalDataLogic::MakeGuestUserId(42), "guest42");

    // Values left from earlier play, set so that the checks below prove that creating an account
    // resets both records and does more than fill in the id.
    Db().Account().m_StarCount = 8;
    Db().Purchase().m_IsVipUser = true;
    QXLocalDataLogic::CreateLocalAccount(Db(), "guest12345", 3);
    EXPECT_EQ(Db().Account().m_UserID, "guest12345");
    EXPECT_EQ(Db().Account().m_CreateVersion, QXSystemInfo::GetApplicationVersion());
    EXPECT_EQ(Db().Account().m_HintCount, 3);
    EXPECT_EQ(Db().Account().m_StarCount, 0);
    EXPECT_FALSE(Db().Purchase().m_IsVipUser);
    EXPECT_EQ(Db().Account().m_NeedSyncState, QXNeedSyncState::NeedSync);
    EXPECT_TRUE(Db().IsAccountDirty());
    EXPECT_TRUE(Db().IsPurchaseDirty());

    // Before the first download, commits write the file but never upload.
    QXLocalDataLogic::CommitAccountChange(Db());
    // The account is still NeedSync here. The next test commits in state DontSync and does upload,
    // so it is the state that holds this one back.
    EXPECT_TRUE(m_Cloud->m_Saved.empty());
}

TEST_F(LocalDataLogicTest, SignInMergesTheCloudAccountAndTheNextCommitUploadsIt) {
    QXLocalDataLogic::CreateLocalAccount(Db(), "guest1", 2);
    Db().Account().m_StarCount = 3;
    Db().Account().m_BestClearNormalFieldLevel = 9;
    Db().Account().m_AdsInters_ContinueInterval = 1;
    // Runs before the sync so that the dirty flag checked below comes from the step to Syncing and
    // not from creating the account.
    Db().Update();

    QXLocalDataLogic::SyncAccountFromCloud(Db());
    EXPECT_EQ(Db().Account().m_NeedSyncState, QXNeedSyncState::Syncing);
    EXPECT_TRUE(Db().IsAccountDirty());
    QXLocalDataLogic::SyncAccountFromCloud(Db());
    ASSERT_EQ(m_Cloud->m_Loaded, std::vector<std::string>{"cloud-account"}) << "a second start is ignored";

    // Mixes fields where the cloud is ahead (stars 10 against 3, hints 5 against 2, hard level 4
    // against 0) with one where the local record is ahead (normal level 9 against 7). The user id
    // and the interstitial count differ too, but they belong to the device and are not taken over.
    m_Cloud->AnswerLoad(true,
                        R"({"UserID":"other","StarCount":10,"HintCount":5,"BestClearNormalFieldLevel":7,)"
                        R"("BestClearHardFieldLevel":4,"AdsInters_ContinueInterval":9})");
    const QXLocalData_Account& account = Db().Account();
    EXPECT_EQ(account.m_NeedSyncState, QXNeedSyncState::DontSync);
    EXPECT_EQ(account.m_StarCount, 10);
    EXPECT_EQ(account.m_HintCount, 5);
    EXPECT_EQ(account.m_BestClearNormalFieldLevel, 9);
    EXPECT_EQ(account.m_BestClearHardFieldLevel, 4);
    EXPECT_EQ(account.m_UserID, "guest1");
    EXPECT_EQ(account.m_AdsInters_ContinueInterval, 1);
    EXPECT_TRUE(Db().IsAccountDirty());

    QXLocalDataLogic::CommitAccountChange(Db());
    ASSERT_EQ(m_Cloud->m_Saved.size(), 1u);
    EXPECT_EQ(m_Cloud->m_Saved[0].first, "cloud-account");
    // The uploaded text is the merged record, already marked DontSync. Unlike a purchase upload,
    // an account commit does not pass through Syncing: the save is still unanswered here and the
    // state has not moved.
    EXPECT_EQ(m_Cloud->m_Saved[0].second, QXLocalDB::ToJson(account));
    EXPECT_EQ(account.m_NeedSyncState, QXNeedSyncState::DontSync);
}

// Separates a failed read from a useless text. Signed out or unreadable leaves NeedSync, so a
// later call tries again. A read that succeeds ends in DontSync even if its text is empty, broken
// or of the wrong kind, and the local 3 stars then stay. A valid text only raises the count: 1
// leaves 3, 30 gives 30.
TEST_F(LocalDataLogicTest, AccountDownloadOutcomes) {
    struct Case {
        bool m_SignedIn;
        bool m_ReadOk;
        const char* m_Text;
        QXNeedSyncState m_State;
        int m_Stars;
    };
    const Case cases[] = {
        {false, false, "", QXNeedSyncState::NeedSync, 3},
        {true, false, "", QXNeedSyncState::NeedSync, 3},
        {true, true, "", QXNeedSyncState::DontSync, 3},
        {true, true, "{broken", QXNeedSyncState::DontSync, 3},
        {true, true, R"({"StarCount":"many"})", QXNeedSyncState::DontSync, 3},
        {true, true, R"({"StarCount":1})", QXNeedSyncState::DontSync, 3},
        {true, true, R"({"StarCount":30})", QXNeedSyncState::DontSync, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        // Clearing puts the account back to NeedSync. Without it the DontSync left by one case
        // would stop the next case from downloading.
        Db().ClearAll();
        Db().Account().m_StarCount = 3;
        m_Cloud->m_SignedIn = c.m_SignedIn;
        QXLocalDataLogic::SyncAccountFromCloud(Db());
        // Signed out, the sync has already failed inside the call above and there is no pending
        // load to answer.
        if (c.m_SignedIn) {
            m_Cloud->AnswerLoad(c.m_ReadOk, c.m_Text);
        }
        EXPECT_EQ(Db().Account().m_NeedSyncState, c.m_State);
        EXPECT_EQ(Db().Account().m_StarCount, c.m_Stars);
        // Holds for the failed reads as well, so the outcome is written to the file in each case.
        EXPECT_TRUE(Db().IsAccountDirty());
    }
    // A record already in step does not download.
    m_Cloud->m_Loaded.clear();
    // The last case left the record in DontSync, so this call must return without a request.
    QXLocalDataLogic::SyncAccountFromCloud(Db());
    EXPECT_TRUE(m_Cloud->m_Loaded.empty());
}

TEST_F(LocalDataLogicTest, MergeRulesAsTables) {
    struct AccountCase {
        int m_Local[4];
        int m_Cloud[4];
        int m_Merged[4];
    };
    // Each field takes the larger value on its own, so a result can mix both sides. In the second
    // row 50 stars, hard level 9 and normal level 1 are local while the 5 hints come from the
    // cloud.
    const AccountCase accounts[] = {
        {{3, 0, 1, 7}, {10, 2, 5, 7}, {10, 2, 5, 7}},
        {{50, 9, 0, 1}, {10, 2, 5, 0}, {50, 9, 5, 1}},
        {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    // Fixes the meaning of the four slots in the table: stars, best hard level, hints, best normal
    // level.
    const auto set = [](QXLocalData_Account& a, const int(&v)[4]) {
        a.m_StarCount = v[0];
        a.m_BestClearHardFieldLevel = v[1];
        a.m_HintCount = v[2];
        a.m_BestClearNormalFieldLevel = v[3];
    };
    for (const AccountCase& c : accounts) {
        Db().ClearAll();
        set(Db().Account(), c.m_Local);
        // Daily progress is not merged. The local 2 must survive although the cloud's 8 is larger,
        // and the cloud's account id must not replace the empty one.
        Db().Account().m_DailyFieldEnterCount = 2;
        QXLocalData_Account cloud;
        set(cloud, c.m_Cloud);
        cloud.m_DailyFieldEnterCount = 8;
        cloud.m_AccountID = "cloud";
        Db().MergeAccount(cloud);
        QXLocalData_Account expected;
        set(expected, c.m_Merged);
        EXPECT_EQ(Db().Account().m_StarCount, expected.m_StarCount);
        EXPECT_EQ(Db().Account().m_BestClearHardFieldLevel, expected.m_BestClearHardFieldLevel);
        EXPECT_EQ(Db().Account().m_HintCount, expected.m_HintCount);
        EXPECT_EQ(Db().Account().m_BestClearNormalFieldLevel, expected.m_BestClearNormalFieldLevel);
        EXPECT_EQ(Db().Account().m_DailyFieldEnterCount, 2);
        EXPECT_EQ(Db().Account().m_AccountID, "");
    }
    // Runs through all 16 combinations, with bits 0 and 1 as the local flags and bits 2 and 3 as
    // the cloud's. For example 6 is local hard mode plus cloud VIP, and both flags end up set.
    for (int bits = 0; bits < 16; ++bits) {
        const bool localVip = (bits & 1) != 0, localHard = (bits & 2) != 0;
        const bool cloudVip = (bits & 4) != 0, cloudHard = (bits & 8) != 0;
        Db().Purchase().m_IsVipUser = localVip;
        Db().Purchase().m_IsHardModeOpen = localHard;
        Db().MergePurchase(cloudVip, cloudHard);
        EXPECT_EQ(Db().Purchase().m_IsVipUser, localVip || cloudVip) << bits;
        EXPECT_EQ(Db().Purchase().m_IsHardModeOpen, localHard || cloudHard) << bits;
    }
}

// Hard mode alone does not cause an upload; the VIP flag decides. With it the record goes
// NeedSync, Syncing, then DontSync on success or back to NeedSync on failure. Without it the
// record goes straight to DontSync and nothing is sent.
TEST_F(LocalDataLogicTest, PurchaseIsUploadedOnlyWhileRemoveAdsIsSet) {
    struct Case {
        bool m_Vip;
        bool m_Hard;
        bool m_Uploads;
    };
    const Case cases[] = {
        {false, false, false}, {false, true, false}, {true, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Vip * 2 + c.m_Hard);
        m_Cloud->m_Saved.clear();
        Db().Purchase().m_IsVipUser = c.m_Vip;
        Db().Purchase().m_IsHardModeOpen = c.m_Hard;
        QXLocalDataLogic::MarkPurchaseChanged(Db());
        EXPECT_EQ(Db().Purchase().m_NeedSyncState, QXNeedSyncState::NeedSync);
        // Run between the steps so that each dirty check below sees the change made by the step
        // just before it.
        Db().Update();

        // The text is made before the record turns Syncing.
        const std::string text = QXLocalDB::ToJson(Db().Purchase());
        QXLocalDataLogic::UploadPurchase(Db());
        EXPECT_TRUE(Db().IsPurchaseDirty());
        ASSERT_EQ(m_Cloud->m_Saved.size(), c.m_Uploads ? 1u : 0u);
        if (!c.m_Uploads) {
            EXPECT_EQ(Db().Purchase().m_NeedSyncState, QXNeedSyncState::DontSync);
            continue;
        }
        EXPECT_EQ(m_Cloud->m_Saved[0].first, "cloud-purchase");
        EXPECT_EQ(m_Cloud->m_Saved[0].second, text);
        EXPECT_EQ(Db().Purchase().m_NeedSyncState, QXNeedSyncState::Syncing);
        QXLocalDataLogic::UploadPurchase(Db());
        EXPECT_EQ(m_Cloud->m_Saved.size(), 1u) << "ignored while syncing";
        Db().Update();
        m_Cloud->AnswerSave(false);
        EXPECT_EQ(Db().Purchase().m_NeedSyncState, QXNeedSyncState::NeedSync);
        EXPECT_TRUE(Db().IsPurchaseDirty());
        // A failed save leaves the record in NeedSync, so a plain second call sends it again
        // without another MarkPurchaseChanged().
        QXLocalDataLogic::UploadPurchase(Db());
        m_Cloud->AnswerSave(true);
        EXPECT_EQ(Db().Purchase().m_NeedSyncState, QXNeedSyncState::DontSync);
    }
    // Signed out: the upload fails at once and the record is due again.
    m_Cloud->m_SignedIn = false;
    // The last case left the VIP flag set. That matters, because without it the upload would end
    // in DontSync before the sign-in state played a part.
    QXLocalDataLogic::MarkPurchaseChanged(Db());
    QXLocalDataLogic::UploadPurchase(Db());
    EXPECT_EQ(Db().Purchase().m_NeedSyncState, QXNeedSyncState::NeedSync);
}

// The callback reports whether the cloud could be read, not whether anything was restored: an
// empty or broken text still gives true. The record turns dirty and DontSync only when the text
// brings at least one set flag; otherwise it keeps its NeedSync.
TEST_F(LocalDataLogicTest, RestoringPurchasesMergesFlagsAndReportsTheRead) {
    struct Case {
        bool m_SignedIn;
        bool m_ReadOk;
        const char* m_Text;
        bool m_Result;
        bool m_Vip;
        bool m_Hard;
        // Each hide comes with a cash-item refresh carrying the hard-mode flag.
        int m_BannerHides;
    };
    const Case cases[] = {
        {false, false, "", false, false, false, 0},
        {true, false, "", false, false, false, 0},
        {true, true, "", true, false, false, 0},
        {true, true, "{", true, false, false, 0},
        {true, true, R"({"NeedSyncState":0,"IsVipUser":false,"IsHardModeOpen":false})", true, false, false,
         0},
        {true, true, R"({"IsHardModeOpen":true})", true, false, true, 0},
        {true, true, R"({"IsVipUser":true})", true, true, false, 1},
        {true, true, R"({"IsVipUser":true,"IsHardModeOpen":true})", true, true, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        Db().ClearAll();
        // Clearing leaves a purchase in DontSync, which is also the state after a merge. Starting
        // from NeedSync keeps the two outcomes apart.
        Db().Purchase().m_NeedSyncState = QXNeedSyncState::NeedSync;
        m_Ads->m_Log.clear();
        m_Cloud->m_SignedIn = c.m_SignedIn;
        PacketRecorder<QXMessagePack::QXMsgUpdateCashItemUI> refreshes;
        std::vector<bool> results;
        QXLocalDataLogic::DownloadPurchase(Db(), [&](bool ok) { results.push_back(ok); });
        if (c.m_SignedIn) {
            m_Cloud->AnswerLoad(c.m_ReadOk, c.m_Text);
        }
        // Comparing the whole list also proves that the callback ran exactly once. When signed out
        // it has run before DownloadPurchase() returns.
        EXPECT_EQ(results, std::vector<bool>{c.m_Result});
        EXPECT_EQ(Db().Purchase().m_IsVipUser, c.m_Vip);
        EXPECT_EQ(Db().Purchase().m_IsHardModeOpen, c.m_Hard);
        const bool merged = c.m_Vip || c.m_Hard;
        EXPECT_EQ(Db().Purchase().m_NeedSyncState,
                  merged ? QXNeedSyncState::DontSync : QXNeedSyncState::NeedSync);
        EXPECT_EQ(Db().IsPurchaseDirty(), merged);
        EXPECT_EQ(m_Ads->m_Banner->Count("OnHide"), c.m_BannerHides);
        // The refresh packet waits in the message delivery, so it has to be flushed before the
        // recorder can be counted.
        Module::SGT<QXMessageDelivery>::Instance()->Flush();
        ASSERT_EQ(refreshes.m_Packets.size(), static_cast<size_t>(c.m_BannerHides));
        if (!refreshes.m_Packets.empty()) {
            EXPECT_EQ(refreshes.m_Packets[0].OpenHardMode, c.m_Hard);
        }
    }
    // A flag the player already has is never cleared by the cloud.
    Db().Purchase().m_IsVipUser = true;
    // The last case left the cloud signed in, so this load waits for the answer below.
    QXLocalDataLogic::DownloadPurchase(Db(), [](bool) {});
    m_Cloud->AnswerLoad(true, R"({"IsVipUser":false,"IsHardModeOpen":true})");
    EXPECT_TRUE(Db().Purchase().m_IsVipUser);
    EXPECT_TRUE(Db().Purchase().m_IsHardModeOpen);
}

// Leaves three requests open, an account load, a purchase save and a purchase load, and destroys
// the store before answering them in that order. No answer may touch the store any more, and the
// restore callback must stay silent even though its read succeeds.
TEST_F(LocalDataLogicTest, CloudAnswerAfterTheStoreIsGoneIsDropped) {
    QXLocalDataLogic::SyncAccountFromCloud(Db());
    // Needed for the upload to be sent at all; otherwise there would be no pending save to answer.
    Db().Purchase().m_IsVipUser = true;
    QXLocalDataLogic::MarkPurchaseChanged(Db());
    QXLocalDataLogic::UploadPurchase(Db());
    bool called = false;
    QXLocalDataLogic::DownloadPurchase(Db(), [&](bool) { called = true; });
    m_Db.reset();
    m_Cloud->AnswerLoad(true, R"({"StarCount":1})");
    m_Cloud->AnswerSave(true);
    m_Cloud->AnswerLoad(true, R"({"IsVipUser":true})");
    EXPECT_FALSE(called);
}

// Level 10 opens the first hard level and each further m_PerHardLevel normal levels open one more:
// 14 gives (14 - 10) / 5 + 1 = 1 and 15 gives 2. Hard levels already cleared stay open, so a best
// of 6 beats that 2. Bought hard mode opens all 60 even at normal level 0. A step of 0 must not be
// divided by; it opens one level from 10 on.
TEST_F(LocalDataLogicTest, OpenHardLevel) {
    struct Case {
        int m_BestNormal;
        int m_BestHard;
        int m_PerHardLevel;
        bool m_HardModeBought;
        int m_Open;
    };
    const Case cases[] = {
        {9, 0, 5, false, 0},  {10, 0, 5, false, 1}, {14, 0, 5, false, 1}, {15, 0, 5, false, 2},
        {15, 6, 5, false, 6}, {0, 0, 5, true, 60},  {10, 0, 0, false, 1}, {12, 3, 0, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_BestNormal);
        Db().Account().m_BestClearNormalFieldLevel = c.m_BestNormal;
        Db().Account().m_BestClearHardFieldLevel = c.m_BestHard;
        Db().Purchase().m_IsHardModeOpen = c.m_HardModeBought;
        EXPECT_EQ(QXLocalDataLogic::GetOpenHardLevel(Db(), 10, c.m_PerHardLevel, 60), c.m_Open);
    }
}

// Only the Continue kind is counted. Its interstitial is refused at counts 0 and 1 and allowed
// from 2, while Etc is allowed at a count of 0.
TEST_F(LocalDataLogicTest, ContinueInterstitialComesEverySecondContinue) {
    EXPECT_TRUE(QXLocalDataLogic::CanShowInterstitial(Db(), QXIntersAdsType::Etc));
    EXPECT_FALSE(QXLocalDataLogic::CanShowInterstitial(Db(), QXIntersAdsType::Continue));
    QXLocalDataLogic::CountInterstitialInterval(Db(), QXIntersAdsType::Continue);
    EXPECT_FALSE(QXLocalDataLogic::CanShowInterstitial(Db(), QXIntersAdsType::Continue));
    EXPECT_TRUE(Db().IsAccountDirty());
    QXLocalDataLogic::CountInterstitialInterval(Db(), QXIntersAdsType::Continue);
    EXPECT_TRUE(QXLocalDataLogic::CanShowInterstitial(Db(), QXIntersAdsType::Continue));

    Db().Update();
    // Counting the Etc kind leaves the Continue count at 2 but still marks the account dirty.
    QXLocalDataLogic::CountInterstitialInterval(Db(), QXIntersAdsType::Etc);
    EXPECT_EQ(Db().Account().m_AdsInters_ContinueInterval, 2);
    EXPECT_TRUE(Db().IsAccountDirty());
    QXLocalDataLogic::ResetInterstitialInterval(Db(), QXIntersAdsType::Etc);
    EXPECT_EQ(Db().Account().m_AdsInters_ContinueInterval, 2);
    QXLocalDataLogic::ResetInterstitialInterval(Db(), QXIntersAdsType::Continue);
    EXPECT_EQ(Db().Account().m_AdsInters_ContinueInterval, 0);

    // A count that a file brought in at the top of its range stays there.
    Db().Account().m_AdsInters_ContinueInterval = 2147483647;
    // 2147483647 is the largest int, and adding one would be signed overflow, which C++ leaves
    // undefined.
    QXLocalDataLogic::CountInterstitialInterval(Db(), QXIntersAdsType::Continue);
    EXPECT_EQ(Db().Account().m_AdsInters_ContinueInterval, 2147483647);
}

} // namespace
