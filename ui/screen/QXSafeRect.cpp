/*
 * Converts screen pixels into content units and holds the notch and banner figures that layout
 * code reads. Init fixes the reference height for pixel conversions, so later resolution changes
 * leave that divisor alone; before Init the current screen height stands in. The state is static
 * and shared, and the banner offset is recalculated when a different banner height is set.
 */
#include "ui/screen/QXSafeRect.h"

#include "engine/core/Screen.h"
#include "platform/system/QXSystemInfo.h"
#include "ui/root/QXUIRoot.h"

#include <cmath>
#include <cstdint>

namespace {

// Halves to even, as the layout's other conversions; screen sizes are bounded,
// but a wild aspect must not overflow the conversion.
int NearestInt(double value) {
    // Written as a negation so that NaN takes this branch too.
    if (!(value < 2147483647.0)) {
        return 2147483647;
    }
    if (value < -2147483648.0) {
        return -2147483647 - 1;
    }
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

void QXSafeRect::Init() {
    if (ms_Initialized) {
        return;
    }
    ms_NotchInset = 0;
    ms_ReferenceScreenHeight = eng::Screen::Height();
    ms_Initialized = true;
}

int QXSafeRect::GetContentWidth() {
    const std::int64_t width = eng::Screen::Width();
    const std::int64_t height = eng::Screen::Height();
    const int designWidth = QXSystemInfo::GetReferenceWidth();
    const int designHeight = QXSystemInfo::GetReferenceHeight();
    // Screens no wider than the design keep its width; 1536 x 2048 is wider, so 0.75 * 1280 gives
    // 960.
    if (width * designHeight <= height * designWidth) {
        return designWidth;
    }
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return NearestInt(static_cast<double>(aspect * static_cast<float>(designHeight)));
}

int QXSafeRect::GetContentHeight() {
    const std::int64_t width = eng::Screen::Width();
    const std::int64_t height = eng::Screen::Height();
    const int designWidth = QXSystemInfo::GetReferenceWidth();
    const int designHeight = QXSystemInfo::GetReferenceHeight();
    if (width * designHeight >= height * designWidth) {
        return designHeight;
    }
    // 1080 x 2340 gives 720 / 0.4615, about 1560; a zero width makes the quotient infinite, which
    // NearestInt turns into the largest int.
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return NearestInt(static_cast<double>(static_cast<float>(designWidth) / aspect));
}

float QXSafeRect::GetReferenceScreenHeight() {
    return ms_ReferenceScreenHeight > 0 ? static_cast<float>(ms_ReferenceScreenHeight)
                                        : static_cast<float>(eng::Screen::Height());
}

int QXSafeRect::GetNotchOffset() {
    const float reference = GetReferenceScreenHeight();
    const int contentHeight = GetContentHeight();
    if (!HasNotch() || reference <= 0.0f || contentHeight == 0) {
        return 0;
    }
    // The cast truncates, so a fraction of a unit is dropped.
    return static_cast<int>(static_cast<float>(ms_NotchInset) / reference *
                            static_cast<float>(contentHeight));
}

void QXSafeRect::SetBannerHeight(float pixels) {
    if (pixels == ms_BannerHeight) {
        return;
    }
    ms_BannerHeight = pixels;
    UpdateBannerOffset();
}

int QXSafeRect::GetBannerHeight() {
    return NearestInt(static_cast<double>(ms_BannerHeight));
}

void QXSafeRect::UpdateBannerOffset() {
    // Negative and NaN heights clear the offset as well.
    if (!(ms_BannerHeight > 0.0f)) {
        BannerOffset = 0;
        return;
    }
    const float reference = GetReferenceScreenHeight();
    if (reference <= 0.0f) {
        return;
    }
    // With a root, 150 pixels of a 2340 reference at content height 1560 give 100; without one,
    // the current screen height replaces the content height.
    const float height = QXUIRoot::Get() != nullptr ? static_cast<float>(GetContentHeight())
                                                    : static_cast<float>(eng::Screen::Height());
    const double offset = static_cast<double>(ms_BannerHeight) * static_cast<double>(height) / reference;
    BannerOffset = offset < 2147483647.0 ? static_cast<int>(offset) : 2147483647;
}
