#pragma once

#include "engine/DateTime.h"

// Whole days between dates, for offers that run by the day.
class DateCalculator {
public:
    // Whole days from `date` to now, truncated towards zero: 47 hours ago is 1, a moment still
    // to come is 0 or less.
    static int DaysFromDate(DateTime date);
};
