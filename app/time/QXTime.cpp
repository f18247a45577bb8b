/*
 * Turns engine frame time and the device clock into the numbers and texts the game uses. Wall time
 * starts as 100-nanosecond ticks from Clock() and is counted either from 1970 or from 0001. Two
 * zones are in play: the Local getters and GetMillisecondsUntil add the stored region hour, while
 * GetTodayText, FormatUnixSeconds and FormatUtcSeconds ask the device for its offset at the
 * instant shown. Date texts go through ToCivil, which turns away values outside the calendar.
 */
#include "app/time/QXTime.h"

#include "app/text/QXTextLookup.h"
#include "engine/time/Time.h"
#include "platform/system/QXSystemInfo.h"

#include <chrono>
#include <cstdio>

namespace {

constexpr std::int64_t TicksPerSecond = 10000000;
constexpr std::int64_t TicksPerMillisecond = 10000;
constexpr std::int64_t SecondsPerDay = 86400;
// 0001-01-01 to 1970-01-01.
constexpr std::int64_t DaysBeforeUnixEpoch = 719162;
// 9999-12-31 23:59:59 is the last second a date text can show.
constexpr std::int64_t LastCalendarSecond = 315537897599;

// To the nearest whole unit, ties to the even one, without passing through a
// double that cannot hold today's tick counts exactly.
std::int64_t RoundTicks(std::int64_t ticks, std::int64_t unit) {
    std::int64_t whole = ticks / unit;
    std::int64_t rest = ticks % unit;
    // Division truncates toward zero, so a negative rest is moved up to make whole the floor. -2.5
    // seconds becomes -3 with half a unit left; -3 is odd, so the tie goes to -2.
    if (rest < 0) {
        rest += unit;
        --whole;
    }
    if (rest * 2 > unit || (rest * 2 == unit && whole % 2 != 0)) {
        ++whole;
    }
    return whole;
}

struct CivilTime {
    int year, month, day, hour, minute, second;
};

bool ToCivil(std::int64_t secondsSince0001, CivilTime& out) {
    // Checked first so that the divisions below see no negative value and the year has at most
    // four digits; out is untouched on failure. 62135596800 gives 719162 days, which is
    // 1970-01-01.
    if (secondsSince0001 < 0 || secondsSince0001 > LastCalendarSecond) {
        return false;
    }
    const std::int64_t days = secondsSince0001 / SecondsPerDay;
    const std::int64_t secondOfDay = secondsSince0001 % SecondsPerDay;
    const std::chrono::sys_days date{std::chrono::days(days - DaysBeforeUnixEpoch)};
    const std::chrono::year_month_day ymd{date};
    out = CivilTime{static_cast<int>(ymd.year()),
                    static_cast<int>(static_cast<unsigned>(ymd.month())),
                    static_cast<int>(static_cast<unsigned>(ymd.day())),
                    static_cast<int>(secondOfDay / 3600),
                    static_cast<int>(secondOfDay / 60 % 60),
                    static_cast<int>(secondOfDay % 60)};
    return true;
}

std::string DateTimeText(std::int64_t secondsSince0001) {
    CivilTime t{};
    if (!ToCivil(secondsSince0001, t)) {
        return "";
    }
    char text[32];
    std::snprintf(text, sizeof(text), "%04d-%02d-%02d  %02d:%02d:%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return text;
}

std::int64_t UnixSecondsToSince0001(std::int64_t unixSeconds) {
    return unixSeconds + DaysBeforeUnixEpoch * SecondsPerDay;
}

// Whether a zone shift of the value stays clear of overflow; values this far
// outside the calendar have no text anyway.
bool NearCalendar(std::int64_t secondsSince0001) {
    // Two days exceed a zone's offset, so a value just outside can still be shifted in: -3600 with
    // an offset of 32400 becomes 28800, 08:00 on the first day.
    return secondsSince0001 >= -2 * SecondsPerDay &&
           secondsSince0001 <= LastCalendarSecond + 2 * SecondsPerDay;
}

} // namespace

float QXTime::GetDeltaTime() {
    return static_cast<float>(eng::Time::DeltaTime());
}
float QXTime::GetTime() {
    return static_cast<float>(eng::Time::TimeSinceStart());
}
float QXTime::GetTimeScale() {
    return static_cast<float>(eng::Time::TimeScale());
}
void QXTime::SetTimeScale(float scale) {
    eng::Time::SetTimeScale(scale);
}
float QXTime::GetSmoothDeltaTime() {
    return static_cast<float>(eng::Time::SmoothDeltaTime());
}
int QXTime::GetFrameCount() {
    return static_cast<int>(eng::Time::FrameCount());
}
float QXTime::GetRealtimeSinceStartup() {
    return static_cast<float>(eng::Time::RealtimeSinceStartup());
}
float QXTime::GetUnscaledTime() {
    return static_cast<float>(eng::Time::UnscaledTime());
}
float QXTime::GetUnscaledDeltaTime() {
    return static_cast<float>(eng::Time::UnscaledDeltaTime());
}
float QXTime::GetTimeSinceSceneLoad() {
    return static_cast<float>(eng::Time::TimeSinceSceneLoad());
}

// ms_UnixEpoch is an even number of whole seconds, so ties round as in GetUnixSeconds, and for the
// same tick the two differ by exactly 62135596800.
std::int64_t QXTime::GetUtcSeconds() {
    return RoundTicks(Clock().UnixTicks() + ms_UnixEpoch, TicksPerSecond);
}
std::int64_t QXTime::GetUtcMilliseconds() {
    return RoundTicks(Clock().UnixTicks() + ms_UnixEpoch, TicksPerMillisecond);
}
std::int64_t QXTime::GetLocalSeconds() {
    return GetUtcSeconds() + GetTimeZoneOffsetSeconds();
}
std::int64_t QXTime::GetLocalMilliseconds() {
    return GetUtcMilliseconds() + GetTimeZoneOffsetMilliseconds();
}
std::int64_t QXTime::GetUnixSeconds() {
    return RoundTicks(Clock().UnixTicks(), TicksPerSecond);
}
std::int64_t QXTime::GetUnixMilliseconds() {
    return RoundTicks(Clock().UnixTicks(), TicksPerMillisecond);
}
std::int64_t QXTime::GetLocalUnixSeconds() {
    return GetUnixSeconds() + GetTimeZoneOffsetSeconds();
}
std::int64_t QXTime::GetLocalUnixMilliseconds() {
    return GetUnixMilliseconds() + GetTimeZoneOffsetMilliseconds();
}
QXTime::Ticks QXTime::GetUnixTimeSpan() {
    return Ticks(Clock().UnixTicks());
}

// Rests on the region hour that QXMain::Start stores; an hour of 9 gives 32400.
std::int64_t QXTime::GetTimeZoneOffsetSeconds() {
    return static_cast<std::int64_t>(QXSystemInfo::RegionTimeHour()) * 3600;
}

int QXTime::GetDeviceTimeZoneHour() {
    return static_cast<int>(DeviceOffsetSeconds(GetUnixSeconds()) / 3600);
}

std::int64_t QXTime::GetMillisecondsUntil(int hour, int minute, int second, int days) {
    std::int64_t secondOfDay = GetLocalSeconds() % SecondsPerDay;
    // The remainder of a negative value is negative; this brings it into 0 to 86399, so -1 becomes
    // 23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += SecondsPerDay;
    }
    const std::int64_t h = secondOfDay / 3600;
    const std::int64_t m = secondOfDay / 60 % 60;
    const std::int64_t s = secondOfDay % 60;
    // At 22:30:00 local, a target of 05:00:00 with days 1 gives (24 + 5 - 22) * 3600 - 30 * 60 =
    // 23400 seconds.
    const std::int64_t seconds =
        (static_cast<std::int64_t>(days) * 24 + hour - h) * 3600 + (minute - m) * 60 + (second - s);
    return seconds * 1000;
}

std::string QXTime::GetTodayText() {
    // One reading serves both the date and the offset, so they belong to the same instant. A
    // missing unit text leaves the bare number.
    const std::int64_t unixSeconds = RoundTicks(Clock().UnixTicks(), TicksPerSecond);
    CivilTime t{};
    if (!ToCivil(UnixSecondsToSince0001(unixSeconds + DeviceOffsetSeconds(unixSeconds)), t)) {
        return "";
    }
    std::string text = std::to_string(t.year);
    text += QXTextLookup::GetText(634882).value_or("");
    text += ' ';
    text += std::to_string(t.month);
    text += QXTextLookup::GetText(635138).value_or("");
    text += ' ';
    text += std::to_string(t.day);
    text += QXTextLookup::GetText(635394).value_or("");
    return text;
}

std::string QXTime::FormatUnixSeconds(std::int64_t unixSeconds) {
    // The addition is skipped from LastCalendarSecond up, because near the 64-bit maximum it would
    // overflow.
    const std::int64_t utcSeconds =
        unixSeconds < LastCalendarSecond ? UnixSecondsToSince0001(unixSeconds) : LastCalendarSecond + 1;
    std::string text = NearCalendar(utcSeconds) ? DateTimeText(utcSeconds + DeviceOffsetSeconds(unixSeconds))
                                                : std::string();
    // The raw seconds follow even when the date part is empty.
    text += "  TotalSec : ";
    text += std::to_string(unixSeconds);
    return text;
}

std::string QXTime::FormatLocalSeconds(std::int64_t localSeconds) {
    return DateTimeText(localSeconds);
}

std::string QXTime::FormatLocalDate(std::int64_t localSeconds) {
    // Keeps the ten characters of the date; an empty text stays empty, since substr may start at
    // the end.
    return DateTimeText(localSeconds).substr(0, 10);
}

std::string QXTime::FormatUtcSeconds(std::int64_t utcSeconds) {
    // Checked before the subtraction, which would overflow for values near the 64-bit minimum.
    if (!NearCalendar(utcSeconds)) {
        return "";
    }
    const std::int64_t unixSeconds = utcSeconds - DaysBeforeUnixEpoch * SecondsPerDay;
    return DateTimeText(utcSeconds + DeviceOffsetSeconds(unixSeconds));
}

// Frees the clock set before, so a reference from Clock() must not be held across this call.
void QXTime::SetDeviceClock(std::unique_ptr<QXDeviceClock> clock) {
    ms_Clock = std::move(clock);
}

const QXDeviceClock& QXTime::Clock() {
    static const QXDeviceClock systemClock;
    return ms_Clock ? *ms_Clock : systemClock;
}

std::int64_t QXTime::DeviceOffsetSeconds(std::int64_t unixSeconds) {
    return Clock().UtcOffsetSeconds(unixSeconds);
}
