#include "app/RunSetup.h"

#include "engine/FakeClock.h"
#include "engine/Services.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

// Sets the process's time zone for one test and puts the previous one back.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        if (const char* previous = std::getenv("TZ")) {
            _previous = previous;
        }
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TimeZone() {
        if (_previous) {
            setenv("TZ", _previous->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    TimeZone(const TimeZone&) = delete;
    TimeZone& operator=(const TimeZone&) = delete;

private:
    std::optional<std::string> _previous;
};

struct ZoneCase {
    const char* zone;
    int year, month, day, hour, minute;
    // The same moment in UTC.
    int utcDay, utcHour, utcMinute;
};

// The clock of the headless and profile runs gives each moment the offset its zone's rules give
// it, not the one of the day the run started: a month of play crosses daylight-saving changes.
TEST(SimulatedClockTest, EachLocalMomentHasItsOwnZonesOffset) {
    const ZoneCase cases[] = {
        {"Europe/Berlin", 2026, 3, 28, 12, 0, 28, 11, 0}, // winter time, +1
        {"Europe/Berlin", 2026, 3, 30, 0, 0, 29, 22, 0},  // summer time from 29 March, +2
        {"Europe/Berlin", 2026, 10, 26, 0, 0, 25, 23, 0}, // winter again from 25 October
        {"America/New_York", 2026, 7, 15, 21, 30, 16, 1, 30},
        {"America/New_York", 2026, 12, 1, 9, 0, 1, 14, 0},
        {"Australia/Sydney", 2026, 1, 10, 9, 0, 9, 22, 0}, // the southern summer, +11
        {"Australia/Sydney", 2026, 7, 10, 9, 0, 9, 23, 0},
        {"Asia/Kolkata", 2026, 7, 10, 9, 0, 10, 3, 30},
    };
    for (const ZoneCase& c : cases) {
        const TimeZone zone(c.zone);
        FakeClock& clock = RunSetup::InstallSimulatedClock(DateTime::FromUtcCalendar(2026, 1, 1));
        EXPECT_EQ(clock.FromLocalCalendar(c.year, c.month, c.day, c.hour, c.minute, 0),
                  DateTime::FromUtcCalendar(c.year, c.month, c.utcDay, c.utcHour, c.utcMinute))
            << c.zone << " " << c.month << "/" << c.day << " " << c.hour << ":" << c.minute;
        EXPECT_EQ(&Services::Clock(), &clock);
    }
    Services::Reset();
}

} // namespace
