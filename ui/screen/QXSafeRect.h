#pragma once

// The screen in UI content units: the 720 x 1280 design stretched to the
// screen's aspect, so that the short side keeps its design length. Also keeps
// the notch inset and the ad banner's share of the screen bottom, which the
// board layout and the scatter keep clear of.
class QXSafeRect {
public:
    // Once per process: the notch inset is 0 and the current screen height
    // becomes the reference for pixel-to-content conversions.
    static void Init();

    static int GetContentWidth();
    static int GetContentHeight();
    static bool HasNotch() { return ms_NotchInset != 0; }
    static float GetReferenceScreenHeight();
    static int GetNotchOffset();
    static int GetSafeContentHeight() { return GetContentHeight() - GetNotchOffset(); }

    // The banner ad reports its height in screen pixels when shown and 0 when
    // hidden; an unchanged height recomputes nothing.
    static void SetBannerHeight(float pixels);
    static int GetBannerHeight();

    // The ad banner's height in content units; 0 without a banner.
    static inline int BannerOffset = 0;

private:
    static inline bool ms_Initialized = false;
    static inline int ms_NotchInset = 0;
    static inline int ms_ReferenceScreenHeight = 0;
    static inline float ms_BannerHeight = 0.0f;

    static void UpdateBannerOffset();
};
