/*
 * Loads and shows one ad through a state block that its posted calls reach. LoadAd posts the
 * outcome that sets the loaded flag, Show spends that flag and opens the client's screen, and the
 * screen's answer is posted back as reward and close events. The posted calls hold the state
 * weakly, so they do nothing once the ad is destroyed.
 */
#include "platform/ads/local/QXLocalFullScreenAd.h"

#include "platform/ads/local/QXLocalAdsClient.h"
#include "platform/ads/local/QXLocalAdsScreen.h"

#include <stdexcept>
#include <utility>

QXLocalFullScreenAd::QXLocalFullScreenAd(Format format, std::string unitId)
    : m_Format(format), m_UnitId(std::move(unitId)) {}

QXLocalFullScreenAd::~QXLocalFullScreenAd() {
    Destroy();
}

void QXLocalFullScreenAd::LoadAd() {
    const bool fails = QXLocalAdsClient::GetScript().m_LoadFails;
    QXLocalAdsClient::Post([state = std::weak_ptr<State>(m_State), fails] {
        const std::shared_ptr<State> ad = state.lock();
        if (ad == nullptr) {
            return;
        }
        // A failed load also clears the flag left by an earlier successful one.
        ad->m_Loaded = !fails;
        if (fails && ad->m_Events.m_OnAdFailedToLoad) {
            ad->m_Events.m_OnAdFailedToLoad("no fill");
        } else if (!fails && ad->m_Events.m_OnAdLoaded) {
            ad->m_Events.m_OnAdLoaded();
        }
    });
}

void QXLocalFullScreenAd::Show() {
    const QXLocalAdsClient::Script& script = QXLocalAdsClient::GetScript();
    if (script.m_ShowThrows) {
        throw std::runtime_error("the ad network client failed to show the ad");
    }
    const std::weak_ptr<State> state = m_State;
    // The handler is a pointer to a member of Events, looked up when the posted call runs, so a
    // handler set between Show and that moment is still used.
    const auto post = [state](auto handler, auto... args) {
        QXLocalAdsClient::Post([state, handler, args...] {
            if (const std::shared_ptr<State> ad = state.lock(); ad != nullptr && ad->m_Events.*handler) {
                (ad->m_Events.*handler)(args...);
            }
        });
    };
    QXLocalAdsScreen* screen = QXLocalAdsClient::Screen();
    // A refused show leaves the loaded flag as it was. Only a rewarded ad reports the refusal; an
    // interstitial returns silently.
    if (!m_State->m_Loaded || screen == nullptr ||
        (m_Format == Format::Rewarded && !script.m_ShowFailure.empty())) {
        const std::string message =
            m_State->m_Loaded && screen != nullptr ? script.m_ShowFailure : "the ad could not be shown";
        if (m_Format == Format::Rewarded) {
            post(&Events::m_OnAdFailedToShow, message);
        }
        return;
    }
    m_State->m_Loaded = false;
    post(&Events::m_OnAdOpening);
    const bool rewarded = m_Format == Format::Rewarded;
    m_Screen = eng::Ref<QXLocalAdsScreen>(screen);
    m_Show = screen->Open(m_UnitId, script.m_ShowSeconds, [post, rewarded](bool watched) {
        // The reward is posted ahead of the close, and a rewarded ad closed early posts the close
        // alone.
        if (rewarded && watched) {
            post(&Events::m_OnUserEarnedReward);
        }
        post(&Events::m_OnAdClosed);
    });
}

void QXLocalFullScreenAd::Destroy() {
    m_State->m_Loaded = false;
    if (QXLocalAdsScreen* screen = m_Screen.Get(); screen != nullptr) {
        screen->Cancel(m_Show);
    }
    m_Screen.Reset();
}
