/*
 * Feeds tables of numbers to TextFormatter and compares the exact texts, for amounts, money, clock
 * times and tick counts. The amount tests go from the shortened form to the one-decimal and
 * fifteen-digit forms, then to amounts that are not finite and to ShownValue, which turns the
 * shortened text back into a number. The time tests build on each other in the same way, as tick
 * counts are first turned into seconds and then formatted. The calls share no object, but the
 * locale test changes state of the whole process and has to put it back.
 */
#include "core/TextFormatter.h"
#include "support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace {

struct AmountCase {
    double Amount;
    const char* Expected;
};

// An amount is divided by the largest magnitude it strictly exceeds, and the quotient gets that
// magnitude's letter: 12345678 / 10^6 is 12.345678, shown as "12.3b". At exactly 10^6 the smaller
// letter still applies, giving "1000a". The last letter, i, stands for 10^27, so larger amounts
// only grow their quotient: 10^30 gives "1000i". Rounding comes after the letter is chosen, which
// is why 999960 reads "1000.0a" and does not move on to b.
TEST(TextFormatterTest, ShortensAmountsAndMoney) {
    const std::vector<AmountCase> cases = {
        {999, "999"},
        {1000, "1000"}, // only amounts strictly above a magnitude take its letter
        {1500, "1.5a"},
        {1000000, "1000a"},
        {2.5e6, "2.5b"},
        {12345678, "12.3b"},
        {1e9, "1000b"},
        {3000000000, "3c"},
        {4.5e9, "4.5c"},
        {-5000, "-5000"},
        {-2.5e9, "-2500000000"}, // negative amounts are never shortened
        {0.5, "0.5"},
        {0, "0"},
        {1000.5, "1.0a"}, // a fraction always shows its decimal, even a zero one
        {999960, "1000.0a"},
        {1e27, "1000h"},
        {2.5e27 + 1e12, "2.5i"},
        {1e30, "1000i"},
        {1e45, "1E+18i"}, // whole quotients from 10^15 on take the exponent form
    };
    for (const auto& [amount, expected] : cases) {
        EXPECT_EQ(TextFormatter::ToString(amount), expected) << amount;
        // The money sign goes in front of the finished text, so a negative amount reads "$-5000".
        EXPECT_EQ(TextFormatter::ToCurrency(amount), std::string("$") + expected) << amount;
    }
}

// The two roundings are separate steps. 4503599627370495.5 has more than 15 digits and becomes
// 4503599627370500 before its decimal is written. Whole inputs such as 12 get no decimal, and a
// negative that rounds to zero loses its sign: -0.04 gives "0.0".
TEST(TextFormatterTest, OneDecimalRoundsFifteenDigitsThenHalvesAwayFromZero) {
    const std::vector<AmountCase> cases = {
        {1.5, "1.5"},
        {1.25, "1.3"},
        {0.15, "0.2"},
        {1.04, "1.0"},
        {999.96, "1000.0"},
        {12, "12"},
        {-1.25, "-1.3"},
        {-0.15, "-0.2"},
        {0.05, "0.1"},
        {0.04, "0.0"},
        {-0.04, "0.0"},
        {0.004, "0.0"},
        {2.45, "2.5"},
        {9.95, "10.0"},
        {1e-300, "0.0"},
        {123456.789, "123456.8"},
        // 0.35 is stored a hair below 0.35; at 15 digits it is exactly half and rounds up.
        {0.35, "0.4"},
        {4503599627370495.5, "4503599627370500.0"},
    };
    for (const auto& [amount, expected] : cases) {
        EXPECT_EQ(TextFormatter::ToStringPrecision(amount), expected) << amount;
    }
}

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 reads "0.3". Small numbers change to
// the exponent form too: 0.0001 is written out, 0.00001 becomes "1E-05", with at least two
// exponent digits.
TEST(TextFormatterTest, FullFormUsesFifteenDigitsAndExponentFromTenToTheFifteen) {
    const std::vector<AmountCase> cases = {
        {0, "0"},
        {-0.0, "0"},
        {12, "12"},
        {-12.5, "-12.5"},
        {123456789012345, "123456789012345"},
        {999999999999999, "999999999999999"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e100, "1E+100"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-2.5e-7, "-2.5E-07"},
        {0.1 + 0.2, "0.3"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
    };
    for (const auto& [amount, expected] : cases) {
        EXPECT_EQ(TextFormatter::ToStringFull(amount), expected) << amount;
    }
}

// A value that is not a number has no meaningful sign and reads like positive infinity.
TEST(TextFormatterTest, AmountsPastWhatTheGameCanCountReadMaxInEveryForm) {
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<AmountCase> cases = {
        {infinity, "MAX"},
        {std::nan(""), "MAX"},
        {-infinity, "-MAX"},
    };
    for (const auto& [amount, expected] : cases) {
        // Never "$Infinityi": the money sign and the letters belong to amounts that can be counted.
        EXPECT_EQ(TextFormatter::ToCurrency(amount), expected) << amount;
        EXPECT_EQ(TextFormatter::ToString(amount), expected) << amount;
        EXPECT_EQ(TextFormatter::ToStringFull(amount), expected) << amount;
        EXPECT_EQ(TextFormatter::ToStringPrecision(amount), expected) << amount;
    }
}

// The value is rounded as in the text and then scaled back: 1149 / 1000 is 1.149, shown as 1.1, so
// 1100; 1150 gives 1.15, shown as 1.2, so 1200. Amounts without a letter keep their own rounding,
// as 0.25 becomes 0.3.
TEST(TextFormatterTest, ShownValueIsTheNumberTheTextReadsAs) {
    const std::vector<std::pair<double, double>> cases = {
        {999, 999},   {1100, 1100},       {1149, 1100}, // "1.1a"
        {1150, 1200}, {12345678, 12.3e6}, {3000000000, 3e9},
        {0.25, 0.3},  {-2.5e9, -2.5e9},   {1.5e42, 1.5e42}, // "1.5E+15i"
    };
    for (const auto& [amount, shown] : cases) {
        // Scaling back by a power of ten can leave the last bits different, so the comparison
        // allows a few units in the last place.
        EXPECT_DOUBLE_EQ(TextFormatter::ShownValue(amount), shown)
            << amount << " as " << TextFormatter::ToString(amount);
    }
}

TEST(TextFormatterTest, DecimalSeparatorIsAlwaysAPoint) {
    // German numbers, from the locale built with the tests: their decimal point is a comma.
    const ScopedEnvironment locales("LOCPATH", QB_TEST_LOCALES);
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // A later setlocale call may overwrite the string behind the returned pointer, so the name is
    // copied before the locale is changed.
    const std::string saved = previous != nullptr ? previous : "C";
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "no de_DE.UTF-8 in " << QB_TEST_LOCALES;
    const std::string comma = std::localeconv()->decimal_point;
    const std::string shortened = TextFormatter::ToString(1500);
    const std::string full = TextFormatter::ToStringFull(1.5e20);
    const double shown = TextFormatter::ShownValue(1100);
    // The locale is restored before anything else is asserted: a failing ASSERT returns at once
    // and would leave German numbers to the tests that follow.
    std::setlocale(LC_NUMERIC, saved.c_str());
    // If the locale wrote a point after all, the checks below would pass without proving anything.
    ASSERT_EQ(comma, ",") << "the locale writes a decimal comma";
    EXPECT_EQ(shown, 1100.0);
    EXPECT_EQ(shortened, "1.5a");
    EXPECT_EQ(full, "1.5E+20");
}

struct TimeCase {
    float Seconds;
    bool Capped;
    const char* Minutes;
    const char* Time;
};

// ToTime shows hours only from 61 minutes on: 3659 s is still "60:59", 3660 s is "1:01:00".
// Seconds are rounded before the minutes are settled, so 3659.7 s becomes 61 full minutes and
// crosses that limit. Capping turns negative times into zero; uncapped, they keep one leading
// minus sign.
TEST(TextFormatterTest, FormatsSecondsAsMinutesAndClockTime) {
    const std::vector<TimeCase> cases = {
        {0, false, "0:00", "0:00"},
        {5, false, "0:05", "0:05"},
        {42, false, "0:42", "0:42"},
        {90.4f, false, "1:30", "1:30"},
        {3600, false, "60:00", "60:00"},
        {3659, false, "60:59", "60:59"},
        {3660, false, "61:00", "1:01:00"},
        {2 * 3600 + 2 * 60 + 5, false, "122:05", "2:02:05"},
        {-10, true, "0:00", "0:00"},
        {-10, false, "-0:10", "-0:10"},
        // Seconds round half to even.
        {2.5f, false, "0:02", "0:02"},
        {3.5f, false, "0:04", "0:04"},
        // A remainder that rounds up to a whole minute carries into the minutes.
        {58.5f, false, "0:58", "0:58"},
        {59.5f, false, "1:00", "1:00"},
        {59.6f, false, "1:00", "1:00"},
        {119.6f, false, "2:00", "2:00"},
        {3659.7f, false, "61:00", "1:01:00"},
        {36000 * 10, false, "6000:00", "100:00:00"},
    };
    for (const auto& [seconds, capped, minutes, time] : cases) {
        EXPECT_EQ(TextFormatter::ToMinutes(seconds, capped), minutes) << seconds;
        EXPECT_EQ(TextFormatter::ToTime(seconds, capped), time) << seconds;
    }
}

// Ticks are divided by 4 as integers and the rest is dropped: 7 ticks are 1 s, and 50000 ticks are
// 12500 s, or 3 whole hours. 14399 ticks are 3599 s, one short of an hour, hence "0 h".
TEST(TextFormatterTest, TicksCountFourToTheSecond) {
    EXPECT_EQ(TextFormatter::TicksToHours(50000), "3 h");
    EXPECT_EQ(TextFormatter::TicksToHours(14399), "0 h");
    EXPECT_EQ(TextFormatter::TicksToHours(14400), "1 h");
    EXPECT_EQ(TextFormatter::TicksToHours(-14401), "-1 h");
    EXPECT_EQ(TextFormatter::TicksToTime(7, false), "0:01");
    EXPECT_EQ(TextFormatter::TicksToTime(3661 * 4 + 3, false), "1:01:01");
    EXPECT_EQ(TextFormatter::TicksToMinutes(3661 * 4, false), "61:01");
    // Integer division truncates toward zero before capping: -3 ticks are 0 seconds.
    EXPECT_EQ(TextFormatter::TicksToMinutes(-3, false), "0:00");
    EXPECT_EQ(TextFormatter::TicksToMinutes(-40, true), "0:00");
}

} // namespace
