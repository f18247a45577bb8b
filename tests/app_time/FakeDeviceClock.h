#pragma once

#include "app/time/QXDeviceClock.h"

#include <cstdint>

// A wall clock the test sets by hand: an instant and the device zone's offset.
class FakeDeviceClock : public QXDeviceClock {
public:
    FakeDeviceClock(std::int64_t unixTicks, int offsetSeconds)
        : m_Ticks(unixTicks), m_Offset(offsetSeconds) {}

    std::int64_t UnixTicks() const override { return m_Ticks; }
    int UtcOffsetSeconds(std::int64_t /*unixSeconds*/) const override { return m_Offset; }

private:
    std::int64_t m_Ticks;
    int m_Offset;
};
