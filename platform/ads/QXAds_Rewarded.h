#pragma once

#include "platform/ads/QXAds_FullScreen.h"

// The network's rewarded ad: closed after its reward was earned it is
// Finished, closed before it the player cancelled.
class QXAds_Rewarded : public QXAds_FullScreen {
public:
    QXAds_Rewarded() : QXAds_FullScreen(QXLocalFullScreenAd::Format::Rewarded, "Rewarded", "Rewarded-test") {}

protected:
    void OnRelease() override { Forget(); }
    void OnClear() override {
        if (m_Ad != nullptr) {
            m_Earned = false;
        }
    }
    void OnDestroyAd() override { Forget(); }
    void BeforeShow() override { m_Earned = false; }
    void OnAdCreated(QXLocalFullScreenAd::Events& on) override;

private:
    void Forget() {
        DropAd();
        m_Earned = false;
    }

    bool m_Earned = false;
};
