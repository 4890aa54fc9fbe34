#pragma once

#include "engine/DateTime.h"

// The wall clock and the device's time zone. Replaced by a fake in tests and headless runs.
class IClock {
public:
    virtual ~IClock() = default;
    // The current moment (what the game calls the current local time).
    virtual DateTime Now() const = 0;
    // The moment at which the device's local calendar shows these fields. Where the clock goes
    // back, fields shown twice may give either moment.
    virtual DateTime FromLocalCalendar(int year, int month, int day, int hour, int minute,
                                       int second) const = 0;
    // What the device's local calendar shows at that moment.
    virtual CalendarFields ToLocalCalendar(DateTime moment) const = 0;
};
