#pragma once

#include "app/time/QXDeviceClock.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

// The one place where the game reads time: the engine's frame clocks for logic
// and animation, the device's wall clock for dates, rewards and reminders.
class QXTime {
public:
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;

    // 1970-01-01 00:00:00 UTC as ticks since 0001-01-01.
    static constexpr std::int64_t ms_UnixEpoch = 621355968000000000;

    // Frame clocks.
    static float GetDeltaTime();
    static float GetTime();
    static float GetTimeScale();
    static void SetTimeScale(float scale);
    static float GetSmoothDeltaTime();
    static int GetFrameCount();
    static float GetRealtimeSinceStartup();
    static float GetUnscaledTime();
    static float GetUnscaledDeltaTime();
    static float GetTimeSinceSceneLoad();

    // Wall clock. "Local" adds the whole hours of the device's offset taken at
    // start-up, not the device's zone of the moment.
    static std::int64_t GetUtcSeconds();
    static std::int64_t GetUtcMilliseconds();
    static std::int64_t GetLocalSeconds();
    static std::int64_t GetLocalMilliseconds();
    static std::int64_t GetUnixSeconds();
    static std::int64_t GetUnixMilliseconds();
    static std::int64_t GetLocalUnixSeconds();
    static std::int64_t GetLocalUnixMilliseconds();
    static Ticks GetUnixTimeSpan();
    static std::int64_t GetUnixEpochTicks() { return ms_UnixEpoch; }
    static std::int64_t GetTimeZoneOffsetSeconds();
    // The hours part of the device's offset now, truncated toward zero (+5:30
    // gives 5, -3:30 gives -3): what start-up stores as the game's zone.
    static int GetDeviceTimeZoneHour();
    static std::int64_t GetTimeZoneOffsetMilliseconds() { return GetTimeZoneOffsetSeconds() * 1000; }
    // Negative once that time of day has passed and `days` is 0.
    static std::int64_t GetMillisecondsUntil(int hour, int minute, int second, int days);
    static std::int64_t GetSecondsUntil(int hour, int minute, int second, int days) {
        return GetMillisecondsUntil(hour, minute, second, days) / 1000;
    }

    static constexpr std::int64_t DaysToSeconds(std::int64_t v) { return v * 86400; }
    static constexpr std::int64_t HoursToSeconds(std::int64_t v) { return v * 3600; }
    static constexpr std::int64_t MinutesToSeconds(std::int64_t v) { return v * 60; }
    static constexpr std::int64_t SecondsToMilliseconds(std::int64_t v) { return v * 1000; }
    static constexpr std::int64_t MillisecondsToSeconds(std::int64_t v) { return v / 1000; }
    static constexpr std::int64_t SecondsToTicks(std::int64_t v) { return v * 10000000; }
    static constexpr std::int64_t MillisecondsToTicks(std::int64_t v) { return v * 10000; }
    static constexpr std::int64_t TicksToMilliseconds(std::int64_t v) { return v / 10000; }
    static constexpr std::int64_t TicksToSeconds(std::int64_t v) { return v / 10000000; }

    // Texts. Values outside the calendar's years 1 to 9999 give "".
    static std::string GetTodayText();
    static std::string FormatUnixSeconds(std::int64_t unixSeconds);
    static std::string FormatLocalSeconds(std::int64_t localSeconds);
    static std::string FormatLocalDate(std::int64_t localSeconds);
    static std::string FormatUtcSeconds(std::int64_t utcSeconds);

    // None puts the device's own clock back.
    static void SetDeviceClock(std::unique_ptr<QXDeviceClock> clock);

private:
    static const QXDeviceClock& Clock();
    static std::int64_t DeviceOffsetSeconds(std::int64_t unixSeconds);

    static inline std::unique_ptr<QXDeviceClock> ms_Clock;
};
