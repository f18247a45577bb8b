/*
 * Checks the rules that decide when an ad shows, who gets its answer and what is left behind in
 * the store, the input lock and the analytics. The tests call QXAdsLogic as the game would, while
 * recording ad kinds stand in for the real ones: m_Ready and m_ShowAnswer script how a kind
 * behaves, and the shared m_Log tells what was asked of it. Posted results arrive on a later
 * frame, so the tests step frames between a show and its checks; where no frame is stepped, the
 * answer has to come within the call itself. Many tests end by checking the locker, since a lock
 * left held would keep the player's input blocked.
 */
#include "tests/platform_ads/AdsFixture.h"
#include "tests/platform_ads/RecordingAds.h"

#include "meta/prefs/QXPlayerPref.h"
#include "meta/prefs/QXPlayerPrefLogic.h"

#include <string>
#include <vector>

namespace {

using Result = QXAdsObject::ResultType;
using Kind = QXAdsObject::AdsType;

class AdsLogicTest : public AdsFixture {
protected:
    void SetUp() override {
        AdsFixture::SetUp();
        // Made after the base has filled the slots for the store and the locker, and taken down
        // before the base empties them.
        m_Ads = std::make_unique<RecordedAdsService>();
    }
    void TearDown() override {
        m_Ads.reset();
        AdsFixture::TearDown();
    }

    // A reference into the store, so a test sets the same number the rules read and change.
    int& Counter() { return m_Db.Account().m_AdsInters_ContinueInterval; }

    std::unique_ptr<RecordedAdsService> m_Ads;
};

// A Continue adds one to the counter and shows from two on: 0 becomes 1 without an ad, 1 becomes 2
// with one. A finished show puts it back to 0, while a failed, unloaded or offline one leaves it
// at 2. Etc shows whatever the counter says and leaves it alone. With ads removed or below the
// starting level nothing is counted either.
TEST_F(AdsLogicTest, TheInterstitialAfterAStageFollowsTheCounterTheLevelAndTheAdsRemoval) {
    const struct {
        const char* name;
        bool vip;
        int bestLevel;
        int counter;
        QXIntersAdsType type;
        bool online;
        bool loaded;
        // What the ad posts when shown; nullopt means it never reports its end, so the watchdog
        // has to.
        std::optional<Result> answer;
        bool shown;
        int counterAfter;
    } cases[] = {
        {"ads removed", true, 20, 1, QXIntersAdsType::Continue, true, true, Result::Finished, false, 1},
        {"below the starting level", false, 7, 1, QXIntersAdsType::Continue, true, true, Result::Finished,
         false, 1},
        {"first stage change", false, 8, 0, QXIntersAdsType::Continue, true, true, Result::Finished, false,
         1},
        {"second stage change", false, 8, 1, QXIntersAdsType::Continue, true, true, Result::Finished, true,
         0},
        {"any other way out", false, 8, 0, QXIntersAdsType::Etc, true, true, Result::Finished, true, 0},
        {"any other way out keeps the counter", false, 8, 1, QXIntersAdsType::Etc, true, true,
         Result::Finished, true, 1},
        {"no ad loaded", false, 8, 1, QXIntersAdsType::Continue, true, false, Result::Finished, false, 2},
        {"offline", false, 8, 1, QXIntersAdsType::Continue, false, true, Result::Finished, false, 2},
        {"the ad failed", false, 8, 1, QXIntersAdsType::Continue, true, true, Result::Failed, true, 2},
        {"the watchdog ended it", false, 8, 1, QXIntersAdsType::Continue, true, true, std::nullopt, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Db.Purchase().m_IsVipUser = c.vip;
        m_Db.Account().m_BestClearNormalFieldLevel = c.bestLevel;
        Counter() = c.counter;
        QXOnlineChecker::SetForced(c.online);
        // Set anew for each case, because OnDestroyAd after a finished show turns the flag off.
        m_Ads->m_Interstitial->m_Ready = c.loaded;
        m_Ads->m_Interstitial->m_ShowAnswer = c.answer;
        m_Ads->m_Log.clear();
        // A finished show leaves this mark in the preferences. Without the deletion, the mark of
        // "second stage change" would still be there for "no ad loaded", which expects none.
        Module::QXPlayerPref::DeleteKey(QXPlayerPrefLogic::IntersAdsShowKey);

        int completions = 0;
        QXAdsLogic::ShowInterstitialAfterStage(c.type, [&] { ++completions; });
        // Long enough for the case without an answer to be ended by the watchdog too. It also
        // gives a wrong second completion time to turn up before the count is checked.
        Seconds(QXAdsObject::WatchdogSeconds + 1.0);

        EXPECT_EQ(completions, 1);
        EXPECT_EQ(m_Ads->m_Interstitial->Count("ShowNow"), c.shown ? 1 : 0);
        EXPECT_EQ(Counter(), c.counterAfter);
        // The watchdog's end counts as a finished ad, hence value_or: nullopt with a show gives
        // true, Failed gives false.
        const bool finished = c.shown && c.answer.value_or(Result::Finished) == Result::Finished;
        EXPECT_EQ(QXPlayerPrefLogic::IsIntersAdsShown(), finished);
        EXPECT_EQ(m_Ads->m_Interstitial->Count("OnDestroyAd"), finished ? 1 : 0)
            << "a fresh ad after a finished one";
        EXPECT_FALSE(m_Locker->IsLocking());
    }
}

// The counter runs 1, 0, 1, 0, 1 over the five changes: it reaches two at changes 2 and 4, where
// the finished ad sets it back, and the fifth leaves it at 1.
TEST_F(AdsLogicTest, GoingOnToTheNextStageShowsAnInterstitialAtEverySecondChange) {
    std::vector<int> shownAt;
    for (int change = 1; change <= 5; ++change) {
        // The log is not cleared between changes, so a show is seen as a rise of the count.
        const int before = m_Ads->m_Interstitial->Count("ShowNow");
        QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType::Continue, [] {});
        // The ad's result is delivered on a later frame; only then is the counter set back for the
        // next change.
        Frames(2);
        if (m_Ads->m_Interstitial->Count("ShowNow") > before) {
            shownAt.push_back(change);
        }
    }
    EXPECT_EQ(shownAt, (std::vector<int>{2, 4}));
    EXPECT_EQ(Counter(), 1);
}

// Results posted within one frame are gathered and the one with the highest enum value wins:
// Finished is 4 and Failed 0, so the show counts as finished although the failure was posted last.
TEST_F(AdsLogicTest, AShowIsAnsweredOnceWithTheGreatestResultOfItsFrameAndLaterOnesAreDropped) {
    m_Ads->m_Interstitial->m_ShowAnswer = std::nullopt;
    std::vector<Result> answers;
    QXAdsLogic::Show(Kind::AdMobInterstitial, [&](Result result) { answers.push_back(result); });
    EXPECT_TRUE(m_Locker->IsDirectLocking()) << "the show holds \"ShowAds\"";
    Frames();
    m_Ads->m_Interstitial->PostResult(Result::Finished);
    m_Ads->m_Interstitial->PostResult(Result::Failed);
    EXPECT_TRUE(answers.empty()) << "results come on a later frame";
    Frames();
    // The show has already been answered, so this result finds nobody waiting and must not add a
    // second answer.
    m_Ads->m_Interstitial->PostResult(Result::UserCanceld);
    Frames();
    EXPECT_EQ(answers, std::vector<Result>{Result::Finished});
    EXPECT_FALSE(m_Locker->IsLocking());
}

// Both refusals are given inside the Show call, as no frame is stepped here. The first show is
// refused although the ad is ready, so being offline is enough by itself; the second is online and
// fails only on the ad not being loaded.
TEST_F(AdsLogicTest, OfflineOrNotLoadedAShowIsAnsweredAtOnceWithoutALock) {
    std::vector<Result> answers;
    QXOnlineChecker::SetForced(false);
    QXAdsLogic::Show(Kind::AdMobReward, [&](Result result) { answers.push_back(result); });
    QXOnlineChecker::SetForced(true);
    m_Ads->m_Reward->m_Ready = false;
    QXAdsLogic::Show(Kind::AdMobReward, [&](Result result) { answers.push_back(result); });
    EXPECT_EQ(answers, (std::vector<Result>{Result::Offline, Result::Loading}));
    EXPECT_FALSE(m_Locker->IsLocking());
    EXPECT_EQ(m_Ads->m_Reward->Count("ShowNow"), 0);
}

// The kinds report through the same route, but only results of the kind being shown may end the
// show. If the banner's result were taken, the caller would be told of a finished ad and the lock
// would open while the interstitial is still up.
TEST_F(AdsLogicTest, ABannerResultDuringAFullScreenShowIsNotItsAnswer) {
    m_Ads->m_Interstitial->m_ShowAnswer = std::nullopt;
    std::vector<Result> answers;
    QXAdsLogic::Show(Kind::AdMobInterstitial, [&](Result result) { answers.push_back(result); });
    m_Ads->m_Banner->PostResult(Result::Finished); // the banner's ad has loaded
    Frames(2);
    // Hiding the banner in the middle of the show must not end it or open its lock either.
    QXAdsLogic::HideBanner();
    Frames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(m_Locker->IsDirectLocking()) << "the interstitial still shows";

    m_Ads->m_Interstitial->PostResult(Result::UserCanceld);
    Frames();
    EXPECT_EQ(answers, std::vector<Result>{Result::UserCanceld});
    EXPECT_FALSE(m_Locker->IsLocking());
}

// The first caller gets Failed (0) as soon as the second show starts, before any frame, so it
// isn't left waiting. The lock then belongs to the second show and stays until that one is
// answered.
TEST_F(AdsLogicTest, AShowReplacedByAnotherIsAnsweredFailedAndTheNewOneKeepsTheLock) {
    m_Ads->m_Interstitial->m_ShowAnswer = std::nullopt;
    m_Ads->m_Reward->m_ShowAnswer = std::nullopt;
    std::vector<std::string> answers;
    QXAdsLogic::Show(Kind::AdMobInterstitial, [&](Result result) {
        answers.push_back("interstitial " + std::to_string(static_cast<int>(result)));
    });
    QXAdsLogic::Show(Kind::AdMobReward, [&](Result result) {
        answers.push_back("reward " + std::to_string(static_cast<int>(result)));
    });
    EXPECT_EQ(answers, std::vector<std::string>{"interstitial 0"});
    EXPECT_TRUE(m_Locker->IsDirectLocking());

    // A late result of the replaced show: it must reach neither its old caller, who has been
    // answered, nor the rewarded one, who gets a single 4 from its own ad.
    m_Ads->m_Interstitial->PostResult(Result::Finished);
    m_Ads->m_Reward->PostResult(Result::Finished);
    Frames();
    EXPECT_EQ(answers, (std::vector<std::string>{"interstitial 0", "reward 4"}));
    EXPECT_FALSE(m_Locker->IsLocking());
}

// An ad that never reports back would hold the lock for good. The watchdog ends it as Finished, so
// the player gets the reward: the answer is true.
TEST_F(AdsLogicTest, AShowThatNeverEndsIsFinishedByTheWatchdogAfterTwentySeconds) {
    m_Ads->m_Reward->m_ShowAnswer = std::nullopt;
    std::vector<bool> answers;
    QXAdsLogic::ShowRewarded(QXRewardAdsType::DailyReward, [&](bool watched) { answers.push_back(watched); });
    // One second short of the limit nothing may have happened; the two seconds after it carry the
    // clock past the limit.
    Seconds(QXAdsObject::WatchdogSeconds - 1.0);
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(m_Locker->IsDirectLocking());
    Seconds(2.0);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_FALSE(m_Locker->IsLocking());
    const RecordedCall* watchdog = LastEvent("dev_ADFinishInCoroutine");
    ASSERT_NE(watchdog, nullptr);
    // Asserted, not just expected, because the lines below index the parameters.
    ASSERT_EQ(watchdog->m_Params.size(), 5u);
    EXPECT_EQ(watchdog->m_Params[0], (std::pair<std::string, std::string>{"Type", "AdMobReward"}));
    // For this value and the two memory sizes only the names are checked; the processor count can
    // be compared with what QXSystemInfo reports.
    EXPECT_EQ(watchdog->m_Params[1].first, "CallEvCount");
    EXPECT_EQ(watchdog->m_Params[2],
              (std::pair<std::string, std::string>{"ProcessorCount",
                                                   std::to_string(QXSystemInfo::GetProcessorCount())}));
    EXPECT_EQ(watchdog->m_Params[3].first, "SystemMemorySize");
    EXPECT_EQ(watchdog->m_Params[4].first, "GraphicsMemorySize");
}

// Only Finished gives true and the "chk_ShowRewardAds" event; each other result gives false and
// its own toast. UserCanceld still loads a fresh ad, because the old one has been on screen, while
// Failed, Loading and Offline keep the ad they have.
TEST_F(AdsLogicTest, ARewardedAdAnswersTrueOnlyWhenWatchedToItsEnd) {
    const struct {
        Result answer;
        const char* toast;
        bool watched;
        bool reloaded;
    } cases[] = {
        {Result::Failed, "text 605442", false, false},  {Result::Loading, "text 637186", false, false},
        {Result::Offline, "text 567298", false, false}, {Result::UserCanceld, "text 602114", false, true},
        {Result::Finished, nullptr, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer));
        m_Ads->m_Reward->m_Ready = true;
        // The device is online and the ad ready, so Loading and Offline come here from the ad
        // itself after ShowNow, not from the check before a show.
        m_Ads->m_Reward->m_ShowAnswer = c.answer;
        m_Ads->m_Log.clear();
        m_Toasts.clear();
        m_Analytics.clear();
        std::vector<bool> answers;
        QXAdsLogic::ShowRewarded(QXRewardAdsType::DailyReward,
                                 [&](bool watched) { answers.push_back(watched); });
        Frames(3);
        EXPECT_EQ(answers, std::vector<bool>{c.watched});
        EXPECT_EQ(m_Toasts,
                  c.toast != nullptr ? std::vector<std::string>{c.toast} : std::vector<std::string>{});
        EXPECT_EQ(m_Ads->m_Reward->Count("OnDestroyAd"), c.reloaded ? 1 : 0);
        EXPECT_EQ(m_Ads->m_Reward->Count("RequestLoad"), c.reloaded ? 1 : 0);
        const RecordedCall* shown = LastEvent("chk_ShowRewardAds");
        ASSERT_EQ(shown != nullptr, c.watched);
        if (shown != nullptr) {
            EXPECT_EQ(shown->m_Params,
                      (QXAnalytics::Params{{"AdsType", "DailyReward"}, {"AdsSrcType", "AdMobReward"}}));
        }
    }
}

// The first half says yes: the net lock is held for about a second, then the ad is checked again
// and shown if it has loaded by then. The second half says no, which answers false at once and
// without a toast, since the player chose it.
TEST_F(AdsLogicTest, ARewardedAdNotReadyAsksAndNoAnswersFalseWhileYesChecksAgainASecondLater) {
    m_Ads->m_Reward->m_Ready = false;
    std::vector<bool> answers;
    QXAdsLogic::ShowRewarded(QXRewardAdsType::DailyReward, [&](bool watched) { answers.push_back(watched); });
    ASSERT_EQ(m_Questions.size(), 1u);
    EXPECT_TRUE(QXPopupData::IsType(m_Questions[0].get(), QXPopupType::Common)) << "the yes/no question";
    Frames(3);
    EXPECT_TRUE(answers.empty()) << "it waits for the answer";

    m_Questions[0]->InvokeConfirm();
    Frames();
    EXPECT_TRUE(m_Locker->IsNetLocking()) << "under \"AdsRewardLock\"";
    // Loaded while the wait is still running, so the second check finds it. Left unready, the
    // check would have no ad to show.
    m_Ads->m_Reward->m_Ready = true;
    // Twelve frames, just past the wait of one second.
    Seconds(1.2);
    EXPECT_FALSE(m_Locker->IsNetLocking());
    Frames(2);
    EXPECT_EQ(m_Questions.size(), 1u) << "ready now: no second question";
    EXPECT_EQ(answers, std::vector<bool>{true});

    m_Ads->m_Reward->m_Ready = false;
    m_Toasts.clear();
    QXAdsLogic::ShowRewarded(QXRewardAdsType::DailyReward, [&](bool watched) { answers.push_back(watched); });
    ASSERT_EQ(m_Questions.size(), 2u);
    m_Questions[1]->InvokeCancel();
    Frames();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_TRUE(m_Toasts.empty());
}

// With nobody to take the question no answer could ever come, so the caller gets false instead of
// waiting for good.
TEST_F(AdsLogicTest, ARewardedAdNotReadyWithoutAPopupToAskAnswersFalse) {
    m_Ads->m_Reward->m_Ready = false;
    m_Popups.reset();
    std::vector<bool> answers;
    QXAdsLogic::ShowRewarded(QXRewardAdsType::DailyReward, [&](bool watched) { answers.push_back(watched); });
    Frames();
    EXPECT_EQ(answers, std::vector<bool>{false});
}

// The device is back online after 2 s, but that alone starts nothing: at 4.8 s there is still no
// request, and at 5.2 s the check due at 5 s has made it. A second Load while the first is under
// way is ignored silently. After Clear the kind counts as loaded and no longer loading, so a third
// Load only logs "dev_AdsAlreadyLoaded".
TEST_F(AdsLogicTest, LoadingWaitsOfflineInStepsOfFiveSeconds) {
    m_Ads->m_Banner->m_Ready = false;
    QXOnlineChecker::SetForced(false);
    QXAdsLogic::Load(Kind::Banner);
    Seconds(2.0);
    QXOnlineChecker::SetForced(true);
    Seconds(2.8);
    EXPECT_EQ(m_Ads->m_Banner->Count("RequestLoad"), 0) << "the first check after 5 s";
    Seconds(0.4);
    EXPECT_EQ(m_Ads->m_Banner->Count("RequestLoad"), 1);
    QXAdsLogic::Load(Kind::Banner);
    EXPECT_TRUE(Events("dev_AdsAlreadyLoaded").empty()) << "still loading";
    m_Ads->m_Banner->Clear();
    QXAdsLogic::Load(Kind::Banner);
    EXPECT_EQ(Events("dev_AdsAlreadyLoaded").size(), 1u);
    EXPECT_EQ(m_Ads->m_Banner->Count("RequestLoad"), 1);
}

// The rewarded ad is loaded in both rounds, since the player asks for it. With ads removed,
// ShowBanner ends in hiding the banner and never loads it.
TEST_F(AdsLogicTest, LoadingAllLeavesTheBannerAndInterstitialOutForAPlayerWhoRemovedAds) {
    for (const bool vip : {false, true}) {
        SCOPED_TRACE(vip ? "ads removed" : "with ads");
        m_Db.Purchase().m_IsVipUser = vip;
        for (RecordingAds* ads : {m_Ads->m_Banner, m_Ads->m_Interstitial, m_Ads->m_Reward}) {
            // Unready and cleared, so that the second round has to request its loads again and
            // isn't held back by those of the first.
            ads->m_Ready = false;
            ads->Clear();
        }
        // Emptied after the loop, so that calls noted while the kinds were put back are not taken
        // for calls of the rules.
        m_Ads->m_Log.clear();
        QXAdsLogic::LoadAll();
        QXAdsLogic::ShowBanner();
        const std::vector<std::string> expected =
            vip ? std::vector<std::string>{"AdMobReward RequestLoad", "Banner OnHide"}
                : std::vector<std::string>{"AdMobInterstitial RequestLoad", "AdMobReward RequestLoad",
                                           "Banner RequestLoad", "Banner ShowNow"};
        EXPECT_EQ(m_Ads->m_Log, expected);
    }
}

// No frame is stepped, so each answer has to come inside its call. A caller waiting on a missing
// service would otherwise hang: the stage change completes and the reward is refused.
TEST_F(AdsLogicTest, WithoutTheAdServiceEveryCallerIsAnsweredAtOnce) {
    m_Ads.reset();
    // At 1 the next Continue would be due for an ad, so the completion comes from the missing
    // service and not from the counter.
    Counter() = 1;
    int completions = 0;
    QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType::Continue, [&] { ++completions; });
    std::vector<bool> rewards;
    QXAdsLogic::ShowRewarded(QXRewardAdsType::DailyReward, [&](bool watched) { rewards.push_back(watched); });
    QXAdsLogic::LoadAll();
    QXAdsLogic::HideBanner();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(rewards, std::vector<bool>{false});
    EXPECT_FALSE(QXAdsLogic::IsLoaded(Kind::AdMobReward));
    EXPECT_FALSE(m_Locker->IsLocking());
}

} // namespace
