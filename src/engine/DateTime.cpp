/*
 * Turns moments into UTC calendar fields and back, through whole seconds and then day numbers
 * counted from 1970. The two day helpers undo each other for valid dates, and both start the year
 * in March so that the leap day comes last. Divisions of negative values are adjusted to round
 * down, since integer division rounds towards zero.
 */
#include "engine/DateTime.h"

#include <cstdio>

namespace {

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    // Year -1 gives -400 / 400 = -1, where plain division would give 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March counts as month 0, so 1 April gives (153 * 1 + 2) / 5 + 0 = 31.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Taking out leap days first keeps a leap year's last day in its year: day 1460 gives 1459 /
    // 365 = 3, not 4.
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthPrime = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthPrime + 2) / 5 + 1);
    month = static_cast<int>(monthPrime < 10 ? monthPrime + 3 : monthPrime - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

} // namespace

DateTime DateTime::FromUtcCalendar(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
    return DateTime{(seconds + UnixEpochSeconds) * TicksPerSecond};
}

std::int64_t CalendarFields::DayNumber() const {
    return DaysFromCivil(Year, Month, Day);
}

CalendarFields DateTime::ToUtcCalendar() const {
    std::int64_t totalSeconds = FileTime / TicksPerSecond - UnixEpochSeconds;
    // A FileTime of -1 divides to 0, yet belongs to the second before.
    if (FileTime % TicksPerSecond < 0) {
        --totalSeconds;
    }
    std::int64_t days = totalSeconds / 86400;
    std::int64_t secondsOfDay = totalSeconds % 86400;
    // One second before 1970 leaves -1, which becomes second 86399 of day -1, or 23:59:59.
    if (secondsOfDay < 0) {
        secondsOfDay += 86400;
        --days;
    }
    CalendarFields fields;
    CivilFromDays(days, fields.Year, fields.Month, fields.Day);
    fields.Hour = static_cast<int>(secondsOfDay / 3600);
    fields.Minute = static_cast<int>(secondsOfDay / 60 % 60);
    fields.Second = static_cast<int>(secondsOfDay % 60);
    return fields;
}

std::string DateTime::ToUtcString() const {
    const CalendarFields fields = ToUtcCalendar();
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d %02d:%02d:%02d", static_cast<long long>(fields.Year),
                  fields.Month, fields.Day, fields.Hour, fields.Minute, fields.Second);
    return text;
}
