/*
 * Keeps the screen's size, density and safe area in static state. The safe area is stored in
 * drawable pixels and converted to render pixels on each read, so it follows later size and
 * resolution changes.
 */
#include "engine/core/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Screen::SetSize(int width, int height) {
    // Clamped before the comparison, so asking for 0 on a 1-pixel axis counts as no change.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width != ms_Width || height != ms_Height) {
        ms_ResolutionWidth = 0;
        ms_ResolutionHeight = 0;
    }
    ms_Width = width;
    ms_Height = height;
}

void Screen::SetResolution(int width, int height) {
    ms_ResolutionWidth = std::max(width, 1);
    ms_ResolutionHeight = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
    // NaN, infinite, zero and negative values leave the previous density in place.
    if (std::isfinite(dpi) && dpi > 0.0f) {
        ms_Dpi = dpi;
    }
}

Rect Screen::SafeArea() {
    Rect area{0.0f, 0.0f, static_cast<float>(ms_Width), static_cast<float>(ms_Height)};
    switch (ms_SafeAreaMode) {
    case SafeAreaMode::Fixed:
        area = ms_SafeArea;
        break;
    case SafeAreaMode::Insets: {
        const auto [top, bottom, left, right] = ms_Insets;
        const int width = std::max(ms_Width - left - right, 0);
        const int height = std::max(ms_Height - top - bottom, 0);
        // With 1080x1920 and insets of 100 top and 50 bottom this is (0, 50, 1080, 1770); a
        // 540x960 resolution then halves it to (0, 25, 540, 885).
        area = Rect{static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
                    static_cast<float>(height)};
        break;
    }
    default:
        break;
    }
    // Set in the drawable's pixels; a lowered render resolution has fewer.
    const glm::vec2 scale = RenderScale();
    return Rect{area.x * scale.x, area.y * scale.y, area.width * scale.x, area.height * scale.y};
}

void Screen::SetSafeArea(const Rect& area) {
    ms_SafeArea = area;
    ms_SafeAreaMode = SafeAreaMode::Fixed;
}

void Screen::SetSafeAreaInsets(int top, int bottom, int left, int right) {
    ms_Insets[0] = std::max(top, 0);
    ms_Insets[1] = std::max(bottom, 0);
    ms_Insets[2] = std::max(left, 0);
    ms_Insets[3] = std::max(right, 0);
    ms_SafeAreaMode = SafeAreaMode::Insets;
}

void Screen::Reset() {
    ms_Width = 720;
    ms_Height = 1280;
    ms_ResolutionWidth = 0;
    ms_ResolutionHeight = 0;
    ms_Dpi = 96.0f;
    // The old insets may remain: Whole mode does not read them, and SetSafeAreaInsets overwrites
    // all four.
    ms_SafeAreaMode = SafeAreaMode::Whole;
    ms_SafeArea = Rect{};
    ms_Orientation = ScreenOrientation::Portrait;
}

} // namespace eng
