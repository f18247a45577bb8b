#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

class QXLocalAdsScreen;

// The local client's interstitial or rewarded ad: loaded once, shown once as
// the client's full-screen placeholder. A rewarded ad earns its reward when
// the placeholder runs to its end. Its events come on a later frame; none
// comes once the ad is gone.
class QXLocalFullScreenAd {
public:
    enum class Format { Interstitial = 0, Rewarded = 1, MaxCount = 2 };

    struct Events {
        std::function<void()> m_OnAdLoaded;
        std::function<void(const std::string& error)> m_OnAdFailedToLoad;
        std::function<void(const std::string& message)> m_OnAdFailedToShow;
        std::function<void()> m_OnAdOpening;
        std::function<void()> m_OnAdClosed;
        std::function<void()> m_OnUserEarnedReward;
        std::function<void()> m_OnAdLeavingApplication;
    };

    QXLocalFullScreenAd(Format format, std::string unitId);
    ~QXLocalFullScreenAd();
    QXLocalFullScreenAd(const QXLocalFullScreenAd&) = delete;
    QXLocalFullScreenAd& operator=(const QXLocalFullScreenAd&) = delete;

    Events& On() { return m_State->m_Events; }
    void LoadAd();
    bool IsLoaded() const { return m_State->m_Loaded; }
    // Throws std::runtime_error when the client is scripted to break.
    void Show();
    // Takes a placeholder of this ad off the screen without its events.
    void Destroy();

private:
    struct State {
        Events m_Events;
        bool m_Loaded = false;
    };

    Format m_Format;
    std::string m_UnitId;
    eng::Ref<QXLocalAdsScreen> m_Screen;
    int m_Show = 0;
    std::shared_ptr<State> m_State = std::make_shared<State>();
};
