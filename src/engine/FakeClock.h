#pragma once

#include "engine/IClock.h"

// A clock that only moves when told to, in a fixed time zone. Tests and the headless run use it.
class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime now = DateTime::FromUtcCalendar(2026, 1, 1), int utcOffsetSeconds = 0)
        : _now(now), _utcOffsetSeconds(utcOffsetSeconds) {}

    DateTime Now() const override { return _now; }
    DateTime FromLocalCalendar(int year, int month, int day, int hour, int minute,
                               int second) const override {
        return DateTime::FromUtcCalendar(year, month, day, hour, minute, second)
            .AddSeconds(-_utcOffsetSeconds);
    }
    CalendarFields ToLocalCalendar(DateTime moment) const override {
        return moment.AddSeconds(_utcOffsetSeconds).ToUtcCalendar();
    }

    void Set(DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now;
    int _utcOffsetSeconds;
};
