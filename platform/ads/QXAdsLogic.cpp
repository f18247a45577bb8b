#include "platform/ads/QXAdsLogic.h"

namespace {

std::function<void()>& TheHideBannerAction() {
    static std::function<void()> action;
    return action;
}

QXAdsLogic::InterstitialAction& TheInterstitialAction() {
    static QXAdsLogic::InterstitialAction action;
    return action;
}

} // namespace

void QXAdsLogic::HideBanner() {
    if (TheHideBannerAction()) {
        TheHideBannerAction()();
    }
}

void QXAdsLogic::SetHideBannerAction(std::function<void()> action) {
    TheHideBannerAction() = std::move(action);
}

void QXAdsLogic::ShowInterstitialAfterStage(QXIntersAdsType type, std::function<void()> done) {
    if (TheInterstitialAction()) {
        TheInterstitialAction()(type, std::move(done));
        return;
    }
    if (done) {
        done();
    }
}

void QXAdsLogic::SetInterstitialAction(InterstitialAction action) {
    TheInterstitialAction() = std::move(action);
}
