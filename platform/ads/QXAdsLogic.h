#pragma once

#include "platform/ads/QXAdsObject.h"
#include "platform/ads/QXIntersAdsType.h"
#include "platform/ads/QXRewardAdsType.h"

#include <functional>

// When the game shows ads: a banner for players who have not removed ads, an
// interstitial between stages and a rewarded ad for the daily reward. Every
// call is safe before the ad service exists and after it is gone: nothing
// shows, and a caller waiting for an answer gets it at once.
class QXAdsLogic {
public:
    using AdsType = QXAdsObject::AdsType;
    using ResultType = QXAdsObject::ResultType;

    // The interstitial (unless ads are removed), the rewarded ad, then the
    // banner; with ads removed the banner is hidden instead.
    static void LoadAll();
    static void Load(AdsType type);
    static bool IsLoaded(AdsType type);
    static void ShowBanner();
    static void HideBanner();

    // Counts the stage change and, when it is time, shows an interstitial;
    // `done` runs once when that is over, whatever became of the ad.
    static void ShowInterstitialAfterStage(QXIntersAdsType type, std::function<void()> done);
    // True only for an ad watched to its end.
    static void ShowRewarded(QXRewardAdsType type, std::function<void(bool)> callback);
    // Offline or not loaded answers at once; otherwise the show runs under the
    // input lock "ShowAds" with the ads background shown.
    static void Show(AdsType type, std::function<void(ResultType)> callback);

private:
    // Shows begun so far: only the latest one's answer releases the lock.
    static inline int ms_Shows = 0;
};
