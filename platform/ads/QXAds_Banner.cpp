/*
 * Creates the network's banner view on demand and keeps the safe rectangle's banner height in step
 * with it. A load builds the view, wires its events to PostResult and goes straight on to show it;
 * a show without a view turns back to the load, and the view's existence ends that circle. Hiding
 * destroys the view, so the next show requests a new ad.
 */
#include "platform/ads/QXAds_Banner.h"

#include "engine/core/Screen.h"
#include "platform/ads/local/QXLocalBannerView.h"
#include "platform/system/QXSystemInfo.h"
#include "ui/screen/QXSafeRect.h"

// Defined here, where the view's type is complete, because unique_ptr cannot delete a type that is
// only forward declared.
QXAds_Banner::QXAds_Banner() = default;
QXAds_Banner::~QXAds_Banner() = default;

void QXAds_Banner::RequestLoad() {
    if (m_View != nullptr) {
        return;
    }
    m_View = std::make_unique<QXLocalBannerView>(QXSystemInfo::IsDebugBuild() ? TestUnitId : ReleaseUnitId,
                                                 BannerHeight);
    QXLocalBannerView::Events& on = m_View->On();
    on.m_OnAdLoaded = [this] { PostResult(ResultType::Finished); };
    on.m_OnAdFailedToLoad = [this](const std::string&) { PostResult(ResultType::Failed); };
    on.m_OnAdOpening = [] {};
    on.m_OnAdClosed = [] {};
    on.m_OnAdLeavingApplication = [] {};
    m_View->LoadAd();
    ShowNow();
}

void QXAds_Banner::ShowNow() {
    if (m_View == nullptr) {
        RequestLoad();
        return;
    }
    QXSafeRect::SetBannerHeight(m_View->GetHeightInPixels());
    // Recording the size reported for keeps the next OnUpdate from reporting the same height
    // again.
    m_ScreenWidth = eng::Screen::Width();
    m_ScreenHeight = eng::Screen::Height();
    m_View->Show();
}

void QXAds_Banner::HideAndDestroy() {
    QXSafeRect::SetBannerHeight(0.0f);
    if (m_View != nullptr) {
        m_View->Destroy();
        m_View.reset();
    }
}

void QXAds_Banner::OnUpdate() {
    if (eng::Screen::Width() == m_ScreenWidth && eng::Screen::Height() == m_ScreenHeight) {
        return;
    }
    m_ScreenWidth = eng::Screen::Width();
    m_ScreenHeight = eng::Screen::Height();
    QXSafeRect::SetBannerHeight(m_View != nullptr ? m_View->GetHeightInPixels() : 0.0f);
}
