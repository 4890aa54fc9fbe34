/*
 * Turns a profile name into session and gap lengths that together divide a day evenly, and counts
 * the sessions that start within the days.
 */
#include "app/PlaySchedule.h"

#include <cmath>

std::optional<PlaySchedule> PlaySchedule::ForProfile(std::string_view name) {
    PlaySchedule schedule;
    schedule.Name = std::string(name);
    if (name == "active") {
        // One session a day that lasts the whole day: saved and restarted at each day's end.
        schedule.SessionSeconds = SecondsPerDay;
        schedule.GapSeconds = 0.0;
    } else if (name == "engaged") {
        schedule.SessionSeconds = 10.0 * 60.0;
        schedule.GapSeconds = SecondsPerDay / 5.0 - schedule.SessionSeconds;
    } else if (name == "casual") {
        schedule.SessionSeconds = 3.0 * 60.0;
        schedule.GapSeconds = SecondsPerDay / 2.0 - schedule.SessionSeconds;
    } else {
        return std::nullopt;
    }
    return schedule;
}

int PlaySchedule::SessionCount() const {
    const double period = SessionSeconds + GapSeconds;
    // Rounds up so a started period counts: "engaged" over 1.1 days gives 5.5, hence 6.
    // Subtracting 1e-9 keeps rounding error from adding a session.
    return static_cast<int>(std::ceil(Days * SecondsPerDay / period - 1e-9));
}
