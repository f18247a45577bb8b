/*
 * Reads the system clock and the C library's zone data for QXTime.
 */
#include "app/time/QXDeviceClock.h"

#include <chrono>
#include <ctime>

std::int64_t QXDeviceClock::UnixTicks() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int QXDeviceClock::UtcOffsetSeconds(std::int64_t unixSeconds) const {
    const std::time_t at = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A time the C library cannot break down counts as UTC. Otherwise tm_gmtoff includes daylight
    // time; +5:30 gives 19800.
    if (localtime_r(&at, &local) == nullptr) {
        return 0;
    }
    return static_cast<int>(local.tm_gmtoff);
}
