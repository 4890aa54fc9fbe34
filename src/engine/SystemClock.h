#pragma once

#include "engine/IClock.h"

// The real clock of the device, in its own time zone.
class SystemClock final : public IClock {
public:
    DateTime Now() const override;
    DateTime FromLocalCalendar(int year, int month, int day, int hour, int minute, int second) const override;
    CalendarFields ToLocalCalendar(DateTime moment) const override;
};
