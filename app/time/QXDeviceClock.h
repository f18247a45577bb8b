#pragma once

#include <cstdint>

// The device's wall clock and time zone. The game reads them only through
// QXTime, which holds one of these; a test hands it a clock it sets by hand.
class QXDeviceClock {
public:
    virtual ~QXDeviceClock() = default;

    // 100-nanosecond ticks since 1970-01-01 00:00:00 UTC.
    virtual std::int64_t UnixTicks() const;
    // The device zone's whole offset from UTC (half hours included) at that
    // instant, in seconds.
    virtual int UtcOffsetSeconds(std::int64_t unixSeconds) const;
};
