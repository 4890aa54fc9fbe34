/*
 * Measures stored moments against the engine's clock.
 */
#include "rewards/DateCalculator.h"

#include "engine/Services.h"

#include <string>

int DateCalculator::DaysFromDate(DateTime date) {
    constexpr double SecondsPerDay = 86400.0;
    // The cast drops the fraction of a day: 259,199 seconds count as 2 days, 259,200 as 3.
    return static_cast<int>(Services::Clock().Now().SecondsSince(date) / SecondsPerDay);
}

bool DateCalculator::NotLaterThanNow(DateTime& date, std::string_view what) {
    // Read once, so the logged time and the stored one agree.
    const DateTime now = Services::Clock().Now();
    if (date <= now) {
        return false;
    }
    Services::Logger().Warning(std::string(what) + " lies in the future (" + date.ToUtcString() +
                               " UTC, now " + now.ToUtcString() + " UTC); it is taken as now");
    date = now;
    return true;
}
