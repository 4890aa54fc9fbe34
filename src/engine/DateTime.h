#pragma once

#include <cstdint>
#include <string>

// The calendar fields of a moment as some clock shows them (month and day from 1).
struct CalendarFields {
    std::int64_t Year = 1970;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    // Days from 1 January 1970 to this date (proleptic Gregorian calendar).
    std::int64_t DayNumber() const;
};

// One moment in time, kept as 100-nanosecond intervals since 1 January 1601, 00:00 UTC (the
// file-time scale the save file uses). Local calendar views go through the clock, which knows
// the time zone.
struct DateTime {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    // Seconds between 1601-01-01 and 1970-01-01.
    static constexpr std::int64_t UnixEpochSeconds = 11'644'473'600;

    std::int64_t FileTime = 0;

    // The earliest moment the game represents: 1 January of year 1, UTC.
    static constexpr DateTime MinValue() { return DateTime{-504'911'232'000'000'000}; }
    // The latest moment the game represents: the last instant of 31 December 9999, UTC. Between
    // the two, differences and sums of moments stay well inside 64 bits.
    static constexpr DateTime MaxValue() { return DateTime{2'650'467'743'999'999'999}; }
    static constexpr DateTime FromUnixSeconds(double seconds) {
        return DateTime{static_cast<std::int64_t>(seconds * TicksPerSecond) +
                        UnixEpochSeconds * TicksPerSecond};
    }
    // Whole UTC calendar fields to a moment (proleptic Gregorian calendar).
    static DateTime FromUtcCalendar(int year, int month, int day, int hour = 0, int minute = 0,
                                    int second = 0);

    constexpr double ToUnixSeconds() const {
        return static_cast<double>(FileTime - UnixEpochSeconds * TicksPerSecond) / TicksPerSecond;
    }
    constexpr DateTime AddSeconds(double seconds) const {
        return DateTime{FileTime + static_cast<std::int64_t>(seconds * TicksPerSecond)};
    }
    // Seconds from `from` to this moment, in double precision.
    constexpr double SecondsSince(DateTime from) const {
        return static_cast<double>(FileTime - from.FileTime) / TicksPerSecond;
    }
    // The UTC calendar fields of this moment, to the whole second (rounded down).
    CalendarFields ToUtcCalendar() const;
    // "YYYY-MM-DD hh:mm:ss" in UTC, for logs and summaries.
    std::string ToUtcString() const;

    friend constexpr bool operator==(DateTime, DateTime) = default;
    friend constexpr auto operator<=>(DateTime, DateTime) = default;
};
