/*
 * Loads and shows a full-screen ad and turns its failures into results and retries. RequestLoad
 * makes the ad when there is none, lets the derived kind add its handlers through OnAdCreated, and
 * reuses the same ad afterwards. ShowNow posts Failed or Loading when nothing can be shown;
 * otherwise the watchdog starts and BeforeShow runs ahead of the ad itself.
 */
#include "platform/ads/QXAds_FullScreen.h"

#include "platform/analytics/QXAnalytics.h"
#include "platform/system/QXSystemInfo.h"

#include <exception>
#include <string>

QXAds_FullScreen::QXAds_FullScreen(QXLocalFullScreenAd::Format format, const char* releaseUnitId,
                                   const char* testUnitId)
    : m_Format(format), m_ReleaseUnitId(releaseUnitId), m_TestUnitId(testUnitId) {}

void QXAds_FullScreen::RequestLoad() {
    const std::string name(ToName(GetAdsType()));
    if (m_Ad == nullptr) {
        m_Ad = std::make_unique<QXLocalFullScreenAd>(
            m_Format, QXSystemInfo::IsDebugBuild() ? m_TestUnitId : m_ReleaseUnitId);
        QXLocalFullScreenAd::Events& on = m_Ad->On();
        // The name is captured by value because the event may fire after this call has returned.
        on.m_OnAdLoaded = [name] { QXAnalytics::SetCustomKey("LoadDoneAds", name); };
        on.m_OnAdFailedToLoad = [this](const std::string&) { ScheduleRetry(); };
        on.m_OnAdOpening = [] {};
        on.m_OnAdLeavingApplication = [] {};
        OnAdCreated(on);
    }
    QXAnalytics::SetCustomKey("LoadStartAds", name);
    m_Ad->LoadAd();
}

void QXAds_FullScreen::ShowNow() {
    if (m_Ad == nullptr) {
        PostResult(ResultType::Failed);
        return;
    }
    if (!m_Ad->IsLoaded()) {
        PostResult(ResultType::Loading);
        return;
    }
    StartWatchdog();
    BeforeShow();
    try {
        m_Ad->Show();
    } catch (const std::exception& error) {
        QXAnalytics::LogEvent("dev_AdsException",
                              {{"Type", std::string(ToName(GetAdsType()))}, {"Text", error.what()}});
        StopWatchdog();
        FailShow();
    }
}

void QXAds_FullScreen::DropAd() {
    if (m_Ad != nullptr) {
        m_Ad->Destroy();
        m_Ad.reset();
    }
}

void QXAds_FullScreen::FailShow() {
    // Dropping the ad makes the retry build a new one with new handlers; the retry alone would
    // reuse the old ad.
    OnDestroyAd();
    PostResult(ResultType::Failed);
    ScheduleRetry();
}
