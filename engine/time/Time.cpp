/*
 * Turns the raw frame length given to Advance into a capped, scaled clock and an uncapped one, all
 * in static state.
 */
#include "engine/time/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Time::SetTimeScale(double scale) {
    ms_TimeScale = std::isfinite(scale) && scale > 0.0 ? scale : 0.0;
}

void Time::SetMaximumDeltaTime(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        ms_MaximumDeltaTime = seconds;
    }
}

void Time::Advance(double unscaledDeltaSeconds) {
    const double dt =
        std::isfinite(unscaledDeltaSeconds) && unscaledDeltaSeconds > 0.0 ? unscaledDeltaSeconds : 0.0;
    ms_UnscaledDeltaTime = dt;
    ms_UnscaledTime += dt;
    // The cap comes before the scale: with the 1/3 s cap, a 2 s stall at scale 0.5 adds about 0.17
    // s.
    ms_DeltaTime = std::min(dt, ms_MaximumDeltaTime) * ms_TimeScale;
    ms_Time += ms_DeltaTime;
    // The first frame seeds the average; later ones close a fifth of the gap, so 0.02 then 0.12
    // gives 0.04.
    ms_SmoothDeltaTime =
        ms_FrameCount == 0 ? ms_DeltaTime : ms_SmoothDeltaTime + (ms_DeltaTime - ms_SmoothDeltaTime) * 0.2;
    ++ms_FrameCount;
}

void Time::Reset() {
    ms_DeltaTime = ms_Time = ms_SceneLoadTime = 0.0;
    ms_UnscaledDeltaTime = ms_UnscaledTime = ms_SmoothDeltaTime = 0.0;
    ms_FrameCount = 0;
    ms_TimeScale = 1.0;
    ms_MaximumDeltaTime = 1.0 / 3.0;
    ms_TargetFrameRate = 60;
    ms_VSyncCount = 1;
}

} // namespace eng
