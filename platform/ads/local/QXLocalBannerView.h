#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>

class QXLocalAdsStrip;

// The local client's banner view, across the full width of the screen at its
// bottom. Its events come on a later frame; none comes once the view is gone.
class QXLocalBannerView {
public:
    struct Events {
        std::function<void()> m_OnAdLoaded;
        std::function<void(const std::string& error)> m_OnAdFailedToLoad;
        std::function<void()> m_OnAdOpening;
        std::function<void()> m_OnAdClosed;
        std::function<void()> m_OnAdLeavingApplication;
    };

    // The height is in density-independent units, as a phone's ad network takes it.
    QXLocalBannerView(std::string unitId, int height);
    ~QXLocalBannerView();
    QXLocalBannerView(const QXLocalBannerView&) = delete;
    QXLocalBannerView& operator=(const QXLocalBannerView&) = delete;

    Events& On() { return *m_Events; }
    void LoadAd();
    void Show();
    void Hide();
    void Destroy() { Hide(); }
    // The height in screen pixels: the units times the screen's density scale.
    float GetHeightInPixels() const;

private:
    std::string m_UnitId;
    int m_Height = 0;
    eng::Ref<QXLocalAdsStrip> m_Strip;
    std::shared_ptr<Events> m_Events = std::make_shared<Events>();
};
