/*
 * Checks the signed span in seconds between two moments: positive when the second is later,
 * negative when it is earlier.
 */
#include "persistence/TimeAwayCalcualtor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

TEST(TimeAwayCalcualtorTest, SecondsBetweenTwoMoments) {
    const DateTime start = DateTime::FromUtcCalendar(2019, 1, 1);
    EXPECT_EQ(TimeAwayCalcualtor::CalculateTimeFromDates(start, start.AddSeconds(10)), 10.0f);
    EXPECT_EQ(TimeAwayCalcualtor::CalculateTimeFromDates(start, start.AddSeconds(0.25)), 0.25f);
    EXPECT_EQ(TimeAwayCalcualtor::CalculateTimeFromDates(start.AddSeconds(90), start), -90.0f);
    EXPECT_EQ(TimeAwayCalcualtor::CalculateTimeFromDates(start, start.AddSeconds(30 * 86400)), 2592000.0f);
}

TEST(TimeAwayCalcualtorTest, MomentsTooFarApartForSixtyFourBitsStillMeasure) {
    const DateTime earliest{std::numeric_limits<std::int64_t>::min()};
    const DateTime latest{std::numeric_limits<std::int64_t>::max()};
    const float span = TimeAwayCalcualtor::CalculateTimeFromDates(earliest, latest);
    // The two ends lie 2^64 - 1 ticks apart, twice what a signed 64-bit subtraction can hold. At
    // 1e7 ticks a second that is about 1.84e12 seconds, which a float holds only approximately.
    EXPECT_FLOAT_EQ(span, 2.0f * 9.223372e18f / 1e7f);
    EXPECT_FLOAT_EQ(TimeAwayCalcualtor::CalculateTimeFromDates(latest, earliest), -span);
}

} // namespace
