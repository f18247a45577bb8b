/*
 * Answers a banner's load from the client's script and shows the banner on the strip the client
 * supplies. Show remembers that strip so that Hide, which Destroy and the destructor also use, can
 * close it; hiding twice does nothing more.
 */
#include "platform/ads/local/QXLocalBannerView.h"

#include "platform/ads/local/QXLocalAdsClient.h"
#include "platform/ads/local/QXLocalAdsStrip.h"

#include <utility>

QXLocalBannerView::QXLocalBannerView(std::string unitId, int height)
    : m_UnitId(std::move(unitId)), m_Height(height) {}

QXLocalBannerView::~QXLocalBannerView() {
    Hide();
}

void QXLocalBannerView::LoadAd() {
    const bool fails = QXLocalAdsClient::GetScript().m_LoadFails;
    // The outcome is read now, not when the posted call runs. The call holds the events weakly, so
    // it does not keep them alive after the view.
    QXLocalAdsClient::Post([events = std::weak_ptr<Events>(m_Events), fails] {
        const std::shared_ptr<Events> on = events.lock();
        if (on == nullptr) {
            return;
        }
        if (fails && on->m_OnAdFailedToLoad) {
            on->m_OnAdFailedToLoad("no fill");
        } else if (!fails && on->m_OnAdLoaded) {
            on->m_OnAdLoaded();
        }
    });
}

float QXLocalBannerView::GetHeightInPixels() const {
    return QXLocalAdsClient::ToPixels(m_Height);
}

void QXLocalBannerView::Show() {
    if (QXLocalAdsStrip* strip = QXLocalAdsClient::Strip()) {
        strip->Open(m_UnitId, m_Height);
        m_Strip = eng::Ref<QXLocalAdsStrip>(strip);
    }
}

void QXLocalBannerView::Hide() {
    if (QXLocalAdsStrip* strip = m_Strip.Get(); strip != nullptr) {
        strip->Close();
    }
    m_Strip.Reset();
}
