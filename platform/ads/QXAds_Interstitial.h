#pragma once

#include "platform/ads/QXAds_FullScreen.h"

// The network's interstitial: its close is the end of the show.
class QXAds_Interstitial : public QXAds_FullScreen {
public:
    QXAds_Interstitial()
        : QXAds_FullScreen(QXLocalFullScreenAd::Format::Interstitial, "Interstitial", "Interstitial-test") {}

protected:
    void OnRelease() override { DropAd(); }
    void OnClear() override {}
    void OnDestroyAd() override { DropAd(); }
    void OnAdCreated(QXLocalFullScreenAd::Events& on) override {
        on.m_OnAdClosed = [this] { PostResult(ResultType::Finished); };
    }
};
