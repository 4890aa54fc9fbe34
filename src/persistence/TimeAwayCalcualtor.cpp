#include "persistence/TimeAwayCalcualtor.h"

#include <limits>

float TimeAwayCalcualtor::CalculateTimeFromDates(DateTime lastAwakeTime, DateTime currentTime) {
    const std::int64_t from = lastAwakeTime.FileTime;
    const std::int64_t to = currentTime.FileTime;
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    // A date read from a file may be any 64-bit value; moments so far apart that their difference
    // overflows are measured in double instead (whole seconds are far beyond float precision then).
    const bool overflows = (from < 0 && to > largest + from) || (from > 0 && to < smallest + from);
    const double seconds = overflows ? (static_cast<double>(to) - static_cast<double>(from)) /
                                           static_cast<double>(DateTime::TicksPerSecond)
                                     : currentTime.SecondsSince(lastAwakeTime);
    return static_cast<float>(seconds);
}
