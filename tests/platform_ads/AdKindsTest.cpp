#include "tests/platform_ads/AdsServiceFixture.h"

#include "app/single/utils/QXTransform.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "platform/ads/QXAds_EditorBanner.h"
#include "platform/ads/local/QXLocalAdsStrip.h"
#include "toolkit/widgets/Sprite.h"
#include "ui/screen/QXSafeRect.h"

#include <string>
#include <vector>

namespace {

using AdKindsTest = AdsServiceTest;

// Showing does not wait for the load: the strip is active and its height reserved in the same
// call, while the Finished answer comes frames later. Hiding gives the height back and keeps the
// strip object, but inactive.
TEST_F(AdKindsTest, ABannerShownBeforeItLoadedIsMadeAndShownAtOnceAndReservesItsPixels) {
    // At 160 dots per inch a unit is one pixel, so 320 makes the 50 units 100 pixels high.
    eng::Screen::SetDpi(320.0f);
    Show(Kind::Banner);
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 100) << "50 units at twice the phone density";
    ASSERT_NE(QXLocalAdsClient::Strip(), nullptr);
    EXPECT_TRUE(QXLocalAdsClient::Strip()->GetObject().ActiveSelf());
    EXPECT_TRUE(Manager().IsLoaded(Kind::Banner));
    EXPECT_TRUE(m_Answers.empty()) << "its ad loads on a later frame";
    Frames(3);
    EXPECT_EQ(m_Answers, std::vector<Result>{Result::Finished});

    QXAdsLogic::HideBanner();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 0);
    EXPECT_FALSE(QXLocalAdsClient::Strip()->GetObject().ActiveSelf());
    EXPECT_FALSE(Manager().IsLoaded(Kind::Banner));
}

TEST_F(AdKindsTest, ABannerReportsItsHeightAgainOnTheFrameAfterTheScreenChanged) {
    Manager();
    QXAdsLogic::ShowBanner();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 50);
    eng::Screen::SetSize(1080, 1920);
    eng::Screen::SetDpi(240.0f); // the window went to another display
    // The change is noticed by the banner's frame update, so the old height still stands here.
    // After one frame it is 50 * 240 / 160 = 75.
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 50);
    Frames();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 75);
}

TEST_F(AdKindsTest, ABannerThatFailsToLoadIsOnlyReportedFailed) {
    QXLocalAdsClient::GetScript().m_LoadFails = true;
    Show(Kind::Banner);
    // Waits past the retry delay to show that no second answer follows the first Failed.
    Seconds(QXAdsObject::RetryDelaySeconds + 1.0);
    EXPECT_EQ(m_Answers, std::vector<Result>{Result::Failed});
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 50) << "the banner stays until it is hidden";
}

// Closing early matters only for the rewarded ad, which then answers UserCanceld. An interstitial
// answers Finished either way.
TEST_F(AdKindsTest, AFullScreenAdRunsItsSecondsOrClosesEarlyAndOnlyAWatchedRewardedAdIsFinished) {
    const struct {
        const char* name;
        Kind kind;
        bool closedEarly;
        Result result;
    } cases[] = {
        {"interstitial watched", Kind::AdMobInterstitial, false, Result::Finished},
        {"interstitial closed", Kind::AdMobInterstitial, true, Result::Finished},
        {"rewarded watched", Kind::AdMobReward, false, Result::Finished},
        {"rewarded closed before its reward", Kind::AdMobReward, true, Result::UserCanceld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Answers.clear();
        m_Analytics.clear();
        Manager().Load(c.kind);
        EXPECT_FALSE(Manager().IsLoaded(c.kind)) << "loaded on a later frame";
        Frames(3);
        ASSERT_TRUE(Manager().IsLoaded(c.kind));
        const std::string name(QXAdsObject::ToName(c.kind));
        EXPECT_EQ(CustomKeys("LoadStartAds", name), 1);
        EXPECT_EQ(CustomKeys("LoadDoneAds", name), 1);

        Show(c.kind);
        ASSERT_NE(Screen(), nullptr);
        EXPECT_TRUE(Screen()->IsOpen());
        // The show uses up the loaded ad at once, while it is still on screen; another show needs
        // another load.
        EXPECT_FALSE(Manager().IsLoaded(c.kind)) << "one show per loaded ad";
        if (c.closedEarly) {
            Frames(5);
            Screen()->OnClickClose();
        } else {
            // Stops half a second before the end, when no answer may have come yet. The next 0.7
            // seconds carry the ad 0.2 past its end.
            Seconds(QXLocalAdsClient::GetScript().m_ShowSeconds - 0.5);
            EXPECT_TRUE(m_Answers.empty());
            Seconds(0.7);
        }
        EXPECT_FALSE(Screen()->IsOpen());
        Frames(3);
        EXPECT_EQ(m_Answers, std::vector<Result>{c.result});
        // The table uses each kind twice, so the ad is removed to let the next case begin
        // unloaded.
        Manager().ClearAndDestroyAd(c.kind);
    }
}

// A client that throws and a show that reports failure end alike: one Failed answer, a logged
// event naming the kind, no loaded ad and a new request after the delay. Only the event name
// differs, and a reported failure carries its reason as second parameter.
TEST_F(AdKindsTest, AFullScreenAdThatCannotShowIsDroppedAndRequestedAgainFiveSecondsLater) {
    const struct {
        const char* name;
        Kind kind;
        bool throws;
        const char* event;
    } cases[] = {
        {"interstitial, the client throws", Kind::AdMobInterstitial, true, "dev_AdsException"},
        {"rewarded, the client throws", Kind::AdMobReward, true, "dev_AdsException"},
        {"rewarded, the show fails", Kind::AdMobReward, false, "dev_AdsFailedToShow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_Answers.clear();
        m_Analytics.clear();
        LoadAndWait(c.kind);
        QXLocalAdsClient::GetScript().m_ShowThrows = c.throws;
        QXLocalAdsClient::GetScript().m_ShowFailure = c.throws ? "" : "the video is broken";
        Show(c.kind);
        Frames(3);
        // The script goes back to its defaults before the delay ends, so that the repeated request
        // can succeed.
        QXLocalAdsClient::GetScript() = {};
        EXPECT_EQ(m_Answers, std::vector<Result>{Result::Failed});
        const RecordedCall* logged = LastEvent(c.event);
        ASSERT_NE(logged, nullptr);
        EXPECT_EQ(logged->m_Params[0],
                  (std::pair<std::string, std::string>{"Type", QXAdsObject::ToName(c.kind)}));
        if (!c.throws) {
            EXPECT_EQ(logged->m_Params[1].second, "the video is broken");
        }
        EXPECT_FALSE(Manager().IsLoaded(c.kind));
        // The screen may never have been made when the show failed, hence the null check.
        EXPECT_FALSE(Screen() != nullptr && Screen()->IsOpen());

        // Brackets the delay: at about 4.5 seconds there is still one request, at about 5.5 the
        // second has been made. The margin also absorbs the frames already run since the failure.
        Seconds(QXAdsObject::RetryDelaySeconds - 0.5);
        EXPECT_EQ(CustomKeys("LoadStartAds", QXAdsObject::ToName(c.kind)), 1);
        Seconds(1.0);
        EXPECT_EQ(CustomKeys("LoadStartAds", QXAdsObject::ToName(c.kind)), 2);
        Frames(3);
        EXPECT_TRUE(Manager().IsLoaded(c.kind));
        Manager().ClearAndDestroyAd(c.kind);
    }
}

TEST_F(AdKindsTest, AFullScreenLoadThatFailsIsRetriedAfterFiveSeconds) {
    QXLocalAdsClient::GetScript().m_LoadFails = true;
    Manager().Load(Kind::AdMobInterstitial);
    Frames(3);
    // Lets the retry succeed. The count of 2 below is the failed request plus that one retry.
    QXLocalAdsClient::GetScript() = {};
    EXPECT_FALSE(Manager().IsLoaded(Kind::AdMobInterstitial));
    Seconds(QXAdsObject::RetryDelaySeconds);
    Frames(3);
    EXPECT_TRUE(Manager().IsLoaded(Kind::AdMobInterstitial));
    EXPECT_EQ(CustomKeys("LoadStartAds", "AdMobInterstitial"), 2);
}

// Tells two reasons for having no ad apart: Failed when no load was ever requested, Loading when
// one is still on its way.
TEST_F(AdKindsTest, AShowWithoutALoadedAdIsLoadingOrWithoutAnyAdFailed) {
    Show(Kind::AdMobReward); // never asked for
    Frames(2);
    Manager().Load(Kind::AdMobInterstitial);
    Show(Kind::AdMobInterstitial); // asked for, not come yet
    Frames(2);
    EXPECT_EQ(m_Answers, (std::vector<Result>{Result::Failed, Result::Loading}));
}

TEST_F(AdKindsTest, TheEditorsFullScreenAdShowsHalfASecondUnderItsLock) {
    QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Editor);
    for (const Kind kind : {Kind::AdMobInterstitial, Kind::AdMobReward}) {
        SCOPED_TRACE(QXAdsObject::ToName(kind));
        m_Answers.clear();
        Manager().Load(kind);
        // The editor's ad is loaded as soon as it is requested, without the frames that the
        // client's ads need.
        EXPECT_TRUE(Manager().IsLoaded(kind));
        Show(kind);
        // The ad's object is looked up by name below the ad's own transform, so renaming it breaks
        // this search.
        eng::Transform* found = Module::Utils::QXTransform::FindDeep(&Manager().GetAds(kind)->GetTransform(),
                                                                     "UI Root Editor Ads(Clone)");
        eng::Object* shown = found != nullptr ? &found->GetObject() : nullptr;
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->ActiveInHierarchy());
        EXPECT_TRUE(m_Locker->IsDirectLocking()) << "\"EditorAdsShow\"";
        // Half a second ends between the fourth and the seventh frame. By then the object is
        // hidden, the lock released and the ad used up.
        Frames(4);
        EXPECT_TRUE(m_Answers.empty());
        Frames(3);
        EXPECT_EQ(m_Answers, std::vector<Result>{Result::Finished});
        EXPECT_FALSE(shown->ActiveInHierarchy());
        EXPECT_FALSE(m_Locker->IsLocking());
        EXPECT_FALSE(Manager().IsLoaded(kind));
    }
}

TEST_F(AdKindsTest, TheEditorsBannerIsEightySevenContentUnitsHighAndComesBackWithItsHeight) {
    QXSystemInfo::SetBuildPlatform(QXBuildPlatform::Editor);
    // The cast proves that the editor platform supplies its own banner class, whose sprite is
    // examined below.
    auto* banner = dynamic_cast<QXAds_EditorBanner*>(Manager().GetAds(Kind::Banner));
    ASSERT_NE(banner, nullptr);
    // Loading alone already reserves the height here; ShowBanner() is not needed the first time.
    QXAdsLogic::LoadAll();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 87);
    ASSERT_TRUE(banner->m_WidthSprite);
    EXPECT_EQ(banner->m_WidthSprite->Width(), 720);
    EXPECT_EQ(banner->m_WidthSprite->Height(), QXSafeRect::BannerOffset);

    QXAdsLogic::HideBanner();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 0);
    EXPECT_FALSE(banner->m_WidthSprite->GetObject().ActiveInHierarchy());
    // The screen has not changed since the hide, so the height has to be reported by the show
    // itself and not only on a size change.
    QXAdsLogic::ShowBanner();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 87) << "shown again on the same screen";

    // The content is 720 units wide, so 1440 pixels make each unit two pixels and the height 87 *
    // 2 = 174.
    eng::Screen::SetSize(1440, 2560);
    Frames();
    EXPECT_EQ(QXSafeRect::GetBannerHeight(), 174);
    eng::Screen::SetSize(1920, 1080);
    Frames();
    // In landscape the content width is no longer assumed to be 720; the sprite must follow
    // whatever QXSafeRect gives.
    EXPECT_EQ(banner->m_WidthSprite->Width(), QXSafeRect::GetContentWidth());
}

} // namespace
