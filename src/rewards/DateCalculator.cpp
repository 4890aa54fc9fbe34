#include "rewards/DateCalculator.h"

#include "engine/Services.h"

int DateCalculator::DaysFromDate(DateTime date) {
    constexpr double SecondsPerDay = 86400.0;
    return static_cast<int>(Services::Clock().Now().SecondsSince(date) / SecondsPerDay);
}
