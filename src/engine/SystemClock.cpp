/*
 * Reads the system clock and converts between moments and calendar fields through the C library,
 * so both directions follow the process's local time zone.
 */
#include "engine/SystemClock.h"

#include <chrono>
#include <cmath>
#include <ctime>

DateTime SystemClock::Now() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A tick is 100 nanoseconds: 1.5 seconds after the Unix epoch is 1,500,000,000 ns, or
    // 15,000,000 ticks.
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return DateTime{ticks + DateTime::UnixEpochSeconds * DateTime::TicksPerSecond};
}

DateTime SystemClock::FromLocalCalendar(int year, int month, int day, int hour, int minute,
                                        int second) const {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // With -1, mktime works out itself whether daylight saving applies on that date.
    local.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&local);
    return DateTime::FromUnixSeconds(static_cast<double>(seconds));
}

CalendarFields SystemClock::ToLocalCalendar(DateTime moment) const {
    // Rounds down where a plain cast would round toward zero: -0.5 must become second -1, not 0.
    const auto seconds = static_cast<std::time_t>(std::floor(moment.ToUnixSeconds()));
    std::tm local{};
    localtime_r(&seconds, &local);
    CalendarFields fields;
    fields.Year = local.tm_year + 1900;
    fields.Month = local.tm_mon + 1;
    fields.Day = local.tm_mday;
    fields.Hour = local.tm_hour;
    fields.Minute = local.tm_min;
    fields.Second = local.tm_sec;
    return fields;
}
