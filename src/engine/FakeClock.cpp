/*
 * Converts between moments and local calendar fields, through the device's own zone or a fixed
 * offset in seconds.
 */
#include "engine/FakeClock.h"

#include "engine/SystemClock.h"

DateTime FakeClock::FromLocalCalendar(int year, int month, int day, int hour, int minute, int second) const {
    if (_deviceZone) {
        return SystemClock().FromLocalCalendar(year, month, day, hour, minute, second);
    }
    // At an offset of 3600, local 12:00 is the moment 11:00 UTC.
    return DateTime::FromUtcCalendar(year, month, day, hour, minute, second).AddSeconds(-_utcOffsetSeconds);
}

CalendarFields FakeClock::ToLocalCalendar(DateTime moment) const {
    if (_deviceZone) {
        return SystemClock().ToLocalCalendar(moment);
    }
    return moment.AddSeconds(_utcOffsetSeconds).ToUtcCalendar();
}
