#pragma once

#include <functional>

// The ad rules' facade. Until the ad service is created its calls do nothing.
class QXAdsLogic {
public:
    static void HideBanner();

    // What hides the banner of the running ad service; empty when there is none.
    static void SetHideBannerAction(std::function<void()> action);
};
