#pragma once

#include <cstdint>

namespace eng {

// The frame clocks. One call of Frame::Step advances them; nothing here reads
// the wall clock, so a test drives time exactly.
class Time {
public:
    // Scaled: stands still while TimeScale is 0.
    static double DeltaTime() { return ms_DeltaTime; }
    static double TimeSinceStart() { return ms_Time; }
    static double TimeSinceSceneLoad() { return ms_Time - ms_SceneLoadTime; }
    static double UnscaledDeltaTime() { return ms_UnscaledDeltaTime; }
    static double UnscaledTime() { return ms_UnscaledTime; }
    // The unscaled clock also moves while the game is paused by the time scale.
    static double RealtimeSinceStartup() { return ms_UnscaledTime; }
    // A damped delta that hides single slow frames from motion.
    static double SmoothDeltaTime() { return ms_SmoothDeltaTime; }
    static std::int64_t FrameCount() { return ms_FrameCount; }

    static double TimeScale() { return ms_TimeScale; }
    // Negative and non-finite scales would run time backwards or poison every
    // clock; they become 0.
    static void SetTimeScale(double scale);
    // Longest step a single frame may take in scaled time, so a stall (a debugger
    // break, a slow load) does not fling everything forward.
    static double MaximumDeltaTime() { return ms_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(double seconds);

    static int TargetFrameRate() { return ms_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { ms_TargetFrameRate = fps; }
    static int VSyncCount() { return ms_VSyncCount; }
    static void SetVSyncCount(int count) { ms_VSyncCount = count; }

    // Called by the frame driver and the scene loader.
    static void Advance(double unscaledDeltaSeconds);
    static void MarkSceneLoaded() { ms_SceneLoadTime = ms_Time; }
    static void Reset();

private:
    static inline double ms_DeltaTime = 0.0;
    static inline double ms_Time = 0.0;
    static inline double ms_SceneLoadTime = 0.0;
    static inline double ms_UnscaledDeltaTime = 0.0;
    static inline double ms_UnscaledTime = 0.0;
    static inline double ms_SmoothDeltaTime = 0.0;
    static inline std::int64_t ms_FrameCount = 0;
    static inline double ms_TimeScale = 1.0;
    static inline double ms_MaximumDeltaTime = 1.0 / 3.0;
    static inline int ms_TargetFrameRate = 60;
    static inline int ms_VSyncCount = 1;
};

} // namespace eng
