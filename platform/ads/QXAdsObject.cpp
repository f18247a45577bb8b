/*
 * Runs the part of an ad's life that the kinds share: waiting for a connection before a load,
 * retrying on a timer, ending a show that stays silent, and delivering results. Derived kinds do
 * the network work in the virtual hooks and queue results with PostResult; Update drains that
 * queue into the callback stored by Initialize. Retry and delivery therefore advance with Update,
 * while the connection wait and the watchdog are tasks.
 */
#include "platform/ads/QXAdsObject.h"

#include "app/time/QXTime.h"
#include "engine/task/Waits.h"
#include "platform/analytics/QXAnalytics.h"
#include "platform/device/QXOnlineCheck.h"
#include "platform/system/QXSystemInfo.h"

#include <algorithm>
#include <string>
#include <utility>

std::string_view QXAdsObject::ToName(AdsType type) {
    switch (type) {
    case AdsType::Banner:
        return "Banner";
    case AdsType::AdMobInterstitial:
        return "AdMobInterstitial";
    case AdsType::AdMobReward:
        return "AdMobReward";
    case AdsType::MaxCount:
        break;
    }
    return "MaxCount";
}

void QXAdsObject::Initialize(AdsType type, ResultCallback callback) {
    m_AdsType = type;
    m_ResultCallback = std::move(callback);
    OnInitialize();
}

void QXAdsObject::Load() {
    m_Retry = false;
    // The flag stays set after the request has gone out, until Clear resets it, so repeated calls
    // in between start no second request.
    if (m_Loading) {
        return;
    }
    if (IsReady()) {
        QXAnalytics::LogEvent("dev_AdsAlreadyLoaded", {{"Type", std::string(ToName(m_AdsType))}});
        return;
    }
    m_Loading = true;
    // A wait left from before a Clear would otherwise request a second ad.
    StopTask(m_LoadTask);
    m_LoadTask = StartTask(LoadWhenOnline());
}

eng::Task QXAdsObject::LoadWhenOnline() {
    while (!QXOnlineCheck::IsOnline()) {
        co_await eng::Seconds(RetryDelaySeconds);
        co_await eng::NextFrame();
    }
    // The wait is over, so its id is forgotten before a later Load could try to stop it.
    m_LoadTask = 0;
    RequestLoad();
}

void QXAdsObject::Clear() {
    StopWatchdog();
    m_Loading = false;
    OnClear();
}

void QXAdsObject::ScheduleRetry() {
    // Clear resets the loading flag; with it still set, the Load that the timer triggers would
    // return without requesting anything.
    Clear();
    m_RetryTimer = RetryDelaySeconds;
    m_Retry = true;
}

void QXAdsObject::StartWatchdog() {
    StopWatchdog();
    m_Watchdog = StartTask(Watchdog());
}

void QXAdsObject::StopWatchdog() {
    StopTask(std::exchange(m_Watchdog, 0));
}

eng::Task QXAdsObject::Watchdog() {
    float left = WatchdogSeconds;
    while (left > 0.0f) {
        co_await eng::NextFrame();
        left -= QXTime::GetDeltaTime();
    }
    QXAnalytics::LogEvent("dev_ADFinishInCoroutine",
                          {{"Type", std::string(ToName(m_AdsType))},
                           {"CallEvCount", std::to_string(m_Results.size())},
                           {"ProcessorCount", std::to_string(QXSystemInfo::GetProcessorCount())},
                           {"SystemMemorySize", std::to_string(QXSystemInfo::GetSystemMemorySize())},
                           {"GraphicsMemorySize", std::to_string(QXSystemInfo::GetGraphicsMemorySize())}});
    m_Watchdog = 0;
    PostResult(ResultType::Finished);
}

void QXAdsObject::Update() {
    OnUpdate();
    if (m_Retry) {
        m_RetryTimer -= QXTime::GetDeltaTime();
        if (m_RetryTimer <= 0.0f) {
            m_Retry = false;
            Load();
        }
    }
    if (m_Results.empty()) {
        return;
    }
    // The queue is emptied before the callback runs, so a result posted from inside the callback
    // is kept for the next Update.
    const std::vector<ResultType> results = std::exchange(m_Results, {});
    // The enum's order is the ranking: with Failed (0) and Finished (4) queued together, the
    // callback gets Finished alone.
    const ResultType result = *std::max_element(results.begin(), results.end());
    if (m_ResultCallback) {
        m_ResultCallback(result);
    }
}
