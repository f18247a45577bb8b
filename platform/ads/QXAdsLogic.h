#pragma once

#include "platform/ads/QXIntersAdsType.h"

#include <functional>

// The ad rules' facade. Until the ad service is created its calls do nothing.
class QXAdsLogic {
public:
    static void HideBanner();

    // What hides the banner of the running ad service; empty when there is none.
    static void SetHideBannerAction(std::function<void()> action);

    // The interstitial between or after stages; `done` is always called, at
    // once while no ad service has attached its interstitial rule.
    static void ShowInterstitialAfterStage(QXIntersAdsType type, std::function<void()> done);
    using InterstitialAction = std::function<void(QXIntersAdsType, std::function<void()>)>;
    static void SetInterstitialAction(InterstitialAction action);
};
