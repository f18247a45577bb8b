#pragma once

#include "engine/core/Rect.h"

#include <glm/vec2.hpp>

namespace eng {

enum class ScreenOrientation {
    Portrait = 0,
    PortraitUpsideDown = 1,
    LandscapeLeft = 2,
    LandscapeRight = 3,
    MaxCount = 4
};

// The size of the drawable area in pixels, its density and the part of it that
// no notch or rounded corner covers. The window sets it, and so do the
// command line and tests to emulate a phone. Screen pixels count from the
// lower-left corner with y going up, as touches do.
class Screen {
public:
    // The render resolution when one is set, else the drawable's size.
    static int Width() { return ms_ResolutionWidth > 0 ? ms_ResolutionWidth : ms_Width; }
    static int Height() { return ms_ResolutionHeight > 0 ? ms_ResolutionHeight : ms_Height; }
    // The drawable's size, whatever the render resolution. Sizes below one
    // pixel would make every aspect ratio divide by zero. A changed size drops
    // the render resolution, which was chosen for the old one.
    static void SetSize(int width, int height);
    static int NativeWidth() { return ms_Width; }
    static int NativeHeight() { return ms_Height; }
    // Render pixels per drawable pixel on each axis; below one under a lowered render resolution.
    static glm::vec2 RenderScale() {
        return {static_cast<float>(Width()) / static_cast<float>(ms_Width),
                static_cast<float>(Height()) / static_cast<float>(ms_Height)};
    }

    // Draws frames at fewer pixels than the drawable has and stretches them
    // over it, as a device short of graphics memory asks for; touches then
    // come in render pixels too.
    static void SetResolution(int width, int height);
    static bool HasResolution() { return ms_ResolutionWidth > 0; }

    static float Dpi() { return ms_Dpi; }
    static void SetDpi(float dpi);

    // The whole screen unless a safe area was set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);
    // Insets in pixels from each edge, kept across size changes; negative
    // insets count as 0.
    static void SetSafeAreaInsets(int top, int bottom, int left, int right);
    static void ClearSafeArea() { ms_SafeAreaMode = SafeAreaMode::Whole; }

    static ScreenOrientation Orientation() { return ms_Orientation; }
    static void SetOrientation(ScreenOrientation orientation) { ms_Orientation = orientation; }

    static void Reset();

private:
    static inline int ms_Width = 720;
    static inline int ms_Height = 1280;
    static inline int ms_ResolutionWidth = 0;
    static inline int ms_ResolutionHeight = 0;
    static inline float ms_Dpi = 96.0f;
    enum class SafeAreaMode { Whole = 0, Fixed = 1, Insets = 2, MaxCount = 3 };
    static inline SafeAreaMode ms_SafeAreaMode = SafeAreaMode::Whole;
    static inline Rect ms_SafeArea;
    static inline int ms_Insets[4] = {0, 0, 0, 0}; // top, bottom, left, right
    static inline ScreenOrientation ms_Orientation = ScreenOrientation::Portrait;
};

} // namespace eng
