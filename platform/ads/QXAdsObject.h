#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string_view>
#include <vector>

// One kind of ad: the network's ad object behind it, its load and retry, the
// watchdog of a full-screen show, and the results it reports. A result is
// queued and handed on by the object's own step of a later frame, whichever
// frame the network reported it in.
class QXAdsObject : public eng::Component {
public:
    enum class AdsType { Banner = 0, AdMobInterstitial = 1, AdMobReward = 2, MaxCount = 3 };
    // Several results in one frame collapse to the greatest.
    enum class ResultType {
        Failed = 0,
        Loading = 1,
        Offline = 2,
        UserCanceld = 3,
        Finished = 4,
        MaxCount = 5
    };
    using ResultCallback = std::function<void(ResultType)>;

    static constexpr float WatchdogSeconds = 20.0f;
    static constexpr float RetryDelaySeconds = 5.0f;

    // The name logged as "Type" and given to the kind's object.
    static std::string_view ToName(AdsType type);

    AdsType GetAdsType() const { return m_AdsType; }
    void Initialize(AdsType type, ResultCallback callback);
    void Release() { OnRelease(); }
    void Load();
    void Clear();
    void Destroy() { OnDestroyAd(); }
    bool IsLoaded() { return IsReady(); }
    void ShowAd() { ShowNow(); }
    void HideAd() { OnHide(); }
    void PostResult(ResultType result) { m_Results.push_back(result); }

    void Update() override;

protected:
    virtual void OnInitialize() = 0;
    virtual void OnRelease() = 0;
    virtual void RequestLoad() = 0;
    virtual void OnClear() = 0;
    virtual void OnDestroyAd() = 0;
    virtual void ShowNow() = 0;
    virtual bool IsReady() = 0;
    virtual void OnHide() {}
    virtual void OnUpdate() {}

    // Clears the object and loads it again after the retry delay.
    void ScheduleRetry();
    // A show of a full-screen kind that never reports its close ends as Finished.
    void StartWatchdog();
    void StopWatchdog();

private:
    eng::Task LoadWhenOnline();
    eng::Task Watchdog();

    AdsType m_AdsType = AdsType::MaxCount;
    ResultCallback m_ResultCallback;
    std::vector<ResultType> m_Results;
    bool m_Loading = false;
    bool m_Retry = false;
    float m_RetryTimer = 0.0f;
    eng::TaskId m_Watchdog = 0;
    eng::TaskId m_LoadTask = 0;
};
