#pragma once

#include "engine/DateTime.h"

// Measures time spent away: the seconds between two moments, for the ticks away at start-up and
// on returning to the game, and for the waits of daily rewards and videos.
class TimeAwayCalcualtor {
public:
    // Seconds from lastAwakeTime to currentTime (negative when currentTime is earlier), counted
    // in double precision and then narrowed.
    static float CalculateTimeFromDates(DateTime lastAwakeTime, DateTime currentTime);
};
