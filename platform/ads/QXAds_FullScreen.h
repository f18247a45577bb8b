#pragma once

#include "platform/ads/QXAdsObject.h"
#include "platform/ads/local/QXLocalFullScreenAd.h"

#include <memory>

// What the interstitial and the rewarded kind share: the network's ad made
// when missing, its load, a load failure retried after the retry delay, and
// a show under the watchdog that a failure of the client ends as Failed.
class QXAds_FullScreen : public QXAdsObject {
public:
    QXAds_FullScreen(QXLocalFullScreenAd::Format format, const char* releaseUnitId, const char* testUnitId);

protected:
    void OnInitialize() override {}
    void RequestLoad() override;
    void ShowNow() override;
    bool IsReady() override { return m_Ad != nullptr && m_Ad->IsLoaded(); }

    // The kind's own handlers of the new ad's events.
    virtual void OnAdCreated(QXLocalFullScreenAd::Events& on) = 0;
    // Runs just before a show.
    virtual void BeforeShow() {}
    void DropAd();
    // A show that went wrong: the ad goes, Failed is posted and a new one is
    // requested after the retry delay.
    void FailShow();

    std::unique_ptr<QXLocalFullScreenAd> m_Ad;

private:
    QXLocalFullScreenAd::Format m_Format;
    const char* m_ReleaseUnitId;
    const char* m_TestUnitId;
};
