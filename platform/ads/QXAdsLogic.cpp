#include "platform/ads/QXAdsLogic.h"

namespace {

std::function<void()>& TheHideBannerAction() {
    static std::function<void()> action;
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
