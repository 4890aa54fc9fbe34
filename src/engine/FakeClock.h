#pragma once

#include "engine/IClock.h"

// A clock that only moves when told to. Tests use it in a fixed time zone; the simulated runs of
// the command line use it in the device's own zone, where each moment has the offset that zone's
// rules give it (a run can cross a daylight-saving change).
class FakeClock final : public IClock {
public:
    explicit FakeClock(DateTime now = DateTime::FromUtcCalendar(2026, 1, 1), int utcOffsetSeconds = 0)
        : _now(now), _utcOffsetSeconds(utcOffsetSeconds) {}

    // A simulated clock at `now` on the device's local calendar.
    static FakeClock InDeviceZone(DateTime now) {
        FakeClock clock(now);
        clock._deviceZone = true;
        return clock;
    }

    DateTime Now() const override { return _now; }
    DateTime FromLocalCalendar(int year, int month, int day, int hour, int minute, int second) const override;
    CalendarFields ToLocalCalendar(DateTime moment) const override;

    void Set(DateTime now) { _now = now; }
    void Advance(double seconds) { _now = _now.AddSeconds(seconds); }

private:
    DateTime _now;
    int _utcOffsetSeconds;
    bool _deviceZone = false;
};
