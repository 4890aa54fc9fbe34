#pragma once

#include "engine/DateTime.h"

#include <string_view>

// Whole days between dates, for offers that run by the day.
class DateCalculator {
public:
    // Whole days from `date` to now, truncated towards zero: 47 hours ago is 1, a moment still
    // to come is 0 or less.
    static int DaysFromDate(DateTime date);
    // A stored moment later than now (the clock was set ahead, then back) becomes now, with a
    // log line naming `what`; otherwise it is left alone. True when it was moved.
    static bool NotLaterThanNow(DateTime& date, std::string_view what);
};
