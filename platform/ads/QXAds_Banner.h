#pragma once

#include "platform/ads/QXAdsObject.h"

#include <memory>

class QXLocalBannerView;

// The network's banner across the bottom of the screen. The layout keeps
// clear of it through the banner height it reports to the safe rectangle.
// A failed load is only reported; the next load of all ads tries again.
class QXAds_Banner : public QXAdsObject {
public:
    // In the network's density-independent units.
    static constexpr int BannerHeight = 50;
    static constexpr const char* ReleaseUnitId = "Banner";
    static constexpr const char* TestUnitId = "Banner-test";

    QXAds_Banner();
    ~QXAds_Banner() override;

protected:
    void OnInitialize() override {}
    void OnRelease() override {}
    void RequestLoad() override;
    void OnClear() override {}
    void OnDestroyAd() override { HideAndDestroy(); }
    // Shown before its ad has loaded it is made, requested and shown at once.
    void ShowNow() override;
    bool IsReady() override { return m_View != nullptr; }
    void OnHide() override { HideAndDestroy(); }
    // A turned device or a resized window reports the height again.
    void OnUpdate() override;

private:
    void HideAndDestroy();

    std::unique_ptr<QXLocalBannerView> m_View;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
};
