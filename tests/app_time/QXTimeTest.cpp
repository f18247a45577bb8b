/*
 * Checks the game's time functions against a clock that stands still at a chosen instant. Most
 * tests call SetClock, which installs a FakeDeviceClock in QXTime, and then compare values counted
 * from 1970 with values counted from year 1. Two zones are in play: the device's offset, which the
 * fake clock reports, and the whole hour stored in QXSystemInfo, which shifts the game's local
 * time. The frame clocks are separate and move only when the test steps the engine.
 */
#include "app/time/QXTime.h"
#include "app/text/QXTextLookup.h"
#include "platform/system/QXSystemInfo.h"
#include "tests/app_support/AppTest.h"
#include "tests/app_time/FakeDeviceClock.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace {

// A tick is 100 nanoseconds, so a millisecond has 10000 of them.
constexpr std::int64_t TicksPerSecond = 10000000;
// 2026-12-30 12:00:00 UTC.
constexpr std::int64_t Noon = 1798632000;
// Seconds from 0001-01-01 to 1970-01-01: 719162 days of 86400 seconds. Adding it turns a Unix time
// into the count that the Utc functions return.
constexpr std::int64_t SecondsBefore1970 = 62135596800;

class QXTimeTest : public AppTest {
protected:
    // The clock, the region hour and the text source are static state that outlives the fixture,
    // so each is reset here to keep it out of the next test.
    void TearDown() override {
        QXTime::SetDeviceClock(nullptr);
        QXSystemInfo::SetRegionTimeHour(0);
        QXTextLookup::SetSource(nullptr);
        AppTest::TearDown();
    }
    // The extra ticks place the instant between whole seconds, which the rounding test needs. Each
    // call replaces the clock installed before it.
    static void SetClock(std::int64_t unixSeconds, std::int64_t extraTicks = 0, int offsetSeconds = 0) {
        QXTime::SetDeviceClock(
            std::make_unique<FakeDeviceClock>(unixSeconds * TicksPerSecond + extraTicks, offsetSeconds));
    }
};

// Seconds and milliseconds are each rounded from the ticks, not one from the other. At Noon plus
// 5000001 ticks the second rounds up to Noon + 1, while the millisecond value is still Noon * 1000
// + 500.
TEST_F(QXTimeTest, WallClockRoundsToTheNearestUnitWithTiesToEven) {
    struct Case {
        std::int64_t seconds;
        std::int64_t extraTicks;
        std::int64_t roundedSeconds;
        std::int64_t roundedMilliseconds;
    };
    const Case cases[] = {
        {Noon, 5000000, Noon, Noon * 1000 + 500},               // half of an even second stays
        {Noon + 1, 5000000, Noon + 2, (Noon + 1) * 1000 + 500}, // half of an odd one goes up
        {Noon, 4999999, Noon, Noon * 1000 + 500},               // just under a half second
        {Noon, 5000001, Noon + 1, Noon * 1000 + 500},
        {Noon, 15000, Noon, Noon * 1000 + 2}, // 1.5 ms: to the even 2
        {Noon, 25000, Noon, Noon * 1000 + 2}, // 2.5 ms: to the even 2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraTicks);
        SetClock(c.seconds, c.extraTicks);
        EXPECT_EQ(QXTime::GetUnixSeconds(), c.roundedSeconds);
        EXPECT_EQ(QXTime::GetUnixMilliseconds(), c.roundedMilliseconds);
        // The shift to year 1 is a whole number of seconds, so it must not alter the rounding.
        EXPECT_EQ(QXTime::GetUtcSeconds(), c.roundedSeconds + SecondsBefore1970);
        EXPECT_EQ(QXTime::GetUtcMilliseconds(), (c.roundedMilliseconds + SecondsBefore1970 * 1000));
    }
}

// The device offset is cut to whole hours toward zero: +5:45 gives 5, -3:30 gives -3 and -0:30
// gives 0. Local time then uses the hour stored in QXSystemInfo, not the offset of the clock.
TEST_F(QXTimeTest, LocalTimeAddsOnlyTheWholeHoursOfTheZoneTakenAtStartUp) {
    struct Case {
        int deviceOffsetSeconds;
        int hours;
    };
    const Case cases[] = {{9 * 3600, 9}, {5 * 3600 + 1800, 5}, {-(3 * 3600 + 1800), -3}, {-1800, 0},
                          {0, 0},        {5 * 3600 + 2700, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deviceOffsetSeconds);
        SetClock(Noon, 0, c.deviceOffsetSeconds);
        EXPECT_EQ(QXTime::GetDeviceTimeZoneHour(), c.hours);
        QXSystemInfo::SetRegionTimeHour(QXTime::GetDeviceTimeZoneHour());
        EXPECT_EQ(QXTime::GetLocalSeconds(), QXTime::GetUtcSeconds() + c.hours * 3600);
        EXPECT_EQ(QXTime::GetLocalUnixMilliseconds(), (Noon + c.hours * 3600) * 1000);
        // A later change of the device's zone does not move the game's clock.
        SetClock(Noon, 0, 2 * 3600);
        EXPECT_EQ(QXTime::GetLocalUnixSeconds(), Noon + c.hours * 3600);
    }
}

// The target is a time of day on the current local day, moved on by a number of days. From
// 21:30:15 to 09:00:00 one day later is 118800 - 77415 = 41385 seconds. A target that has passed
// gives a negative result instead of rolling over to the next day.
TEST_F(QXTimeTest, CountdownToATimeOfDay) {
    struct Case {
        std::int64_t localNow; // seconds after local midnight of some day
        int hour, minute, second, days;
        std::int64_t milliseconds;
    };
    const Case cases[] = {
        {21 * 3600 + 30 * 60 + 15, 9, 0, 0, 1, 41385000}, // the daily-stage rotation at 21:30:15
        {9 * 3600, 8, 0, 0, 0, -3600000},                 // already passed today
        {0, 0, 0, 0, 0, 0},
        {23 * 3600 + 59 * 60 + 59, 0, 0, 0, 1, 1000},
    };
    QXSystemInfo::SetRegionTimeHour(9);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.localNow);
        // Midnight UTC of 2026-12-30, shifted so that the local time of day is localNow.
        SetClock(Noon - 12 * 3600 + c.localNow - 9 * 3600);
        // The clock was set nine hours behind the wanted local time, and the region hour of 9 adds
        // them back.
        EXPECT_EQ(QXTime::GetMillisecondsUntil(c.hour, c.minute, c.second, c.days), c.milliseconds);
        EXPECT_EQ(QXTime::GetSecondsUntil(c.hour, c.minute, c.second, c.days), c.milliseconds / 1000);
    }
}

// Negative values lose their fraction toward zero, unlike a floor: -1500 ms is -1 s, not -2. One
// tick short of three seconds still counts as 2.
TEST_F(QXTimeTest, ConversionsTruncateTowardZero) {
    EXPECT_EQ(QXTime::MillisecondsToSeconds(-1500), -1);
    EXPECT_EQ(QXTime::MillisecondsToSeconds(1999), 1);
    EXPECT_EQ(QXTime::TicksToMilliseconds(-19999), -1);
    EXPECT_EQ(QXTime::TicksToSeconds(TicksPerSecond * 3 - 1), 2);
    EXPECT_EQ(QXTime::DaysToSeconds(2), 172800);
    EXPECT_EQ(QXTime::SecondsToTicks(1) + QXTime::GetUnixEpochTicks(), 621355968010000000);
}

// FormatLocalSeconds and FormatLocalDate print the value as given, while FormatUtcSeconds and
// FormatUnixSeconds first add the device's offset. That is why the same instant reads 12:00:00 in
// one and 17:30:00 in the other, with the half hour kept.
TEST_F(QXTimeTest, DateTexts) {
    // Device zone +5:30, game zone 5: the texts follow the device's own zone.
    SetClock(Noon, 0, 5 * 3600 + 1800);
    const std::int64_t utc = Noon + SecondsBefore1970;
    EXPECT_EQ(QXTime::FormatLocalSeconds(utc), "2026-12-30  12:00:00");
    EXPECT_EQ(QXTime::FormatLocalDate(utc + 12 * 3600), "2026-12-31");
    EXPECT_EQ(QXTime::FormatUtcSeconds(utc), "2026-12-30  17:30:00");
    EXPECT_EQ(QXTime::FormatUnixSeconds(Noon), "2026-12-30  17:30:00  TotalSec : 1798632000");
    // 2024-02-29 23:59:59 and the first instant of the calendar.
    EXPECT_EQ(QXTime::FormatLocalSeconds(1709251199 + SecondsBefore1970), "2024-02-29  23:59:59");
    EXPECT_EQ(QXTime::FormatLocalSeconds(0), "0001-01-01  00:00:00");
}

// The valid range runs from 0 up to, but not including, 315537897600, the first second of year
// 10000. The extreme 64-bit values must be turned away too, although adding an offset or the 1970
// shift to them could overflow.
TEST_F(QXTimeTest, DateTextsOutsideTheCalendarAreEmpty) {
    SetClock(Noon);
    for (std::int64_t value : {std::int64_t{-1}, std::int64_t{315537897600}, INT64_MIN, INT64_MAX}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(QXTime::FormatLocalSeconds(value), "");
        EXPECT_EQ(QXTime::FormatLocalDate(value), "");
        EXPECT_EQ(QXTime::FormatUtcSeconds(value), "");
    }
    // Only the date part is empty here; the raw number is still printed after it.
    EXPECT_EQ(QXTime::FormatUnixSeconds(INT64_MAX), "  TotalSec : 9223372036854775807");
    EXPECT_EQ(QXTime::FormatUnixSeconds(INT64_MIN), "  TotalSec : -9223372036854775808");
}

TEST_F(QXTimeTest, TodayTextUsesTheDeviceZoneAndTheUnitWords) {
    // 2026-12-30 20:00 UTC is already the 31st in a +5:30 zone.
    SetClock(Noon + 8 * 3600, 0, 5 * 3600 + 1800);
    // With no text source the unit words are missing, but the spaces between the numbers stay.
    EXPECT_EQ(QXTime::GetTodayText(), "2026 12 31");

    QXTextLookup::SetSource([](std::uint32_t id) -> std::optional<std::string> {
        switch (id) {
        case 634882:
            return "y";
        case 635138:
            return "m";
        case 635394:
            return "d";
        default:
            return std::nullopt;
        }
    });
    // A hundred days before 30 December is 21 September, which also shows that the month is
    // written without a leading zero.
    SetClock(Noon - 100 * 86400);
    EXPECT_EQ(QXTime::GetTodayText(), "2026y 9m 21d");
}

// Four real steps of 0.25 s at half speed advance scaled time by 0.125 s each, to 0.5. At scale 0
// scaled time stands still, while the real time since startup goes on to 1.25.
TEST_F(QXTimeTest, FrameClocksFollowTheEngineAndItsTimeScale) {
    QXTime::SetTimeScale(0.5f);
    Steps(4, 0.25);
    EXPECT_FLOAT_EQ(QXTime::GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(QXTime::GetDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(QXTime::GetUnscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(QXTime::GetUnscaledDeltaTime(), 0.25f);
    EXPECT_EQ(QXTime::GetFrameCount(), 4);
    QXTime::SetTimeScale(0.0f);
    Step();
    EXPECT_FLOAT_EQ(QXTime::GetTime(), 0.5f);
    EXPECT_FLOAT_EQ(QXTime::GetRealtimeSinceStartup(), 1.25f);
}

} // namespace
