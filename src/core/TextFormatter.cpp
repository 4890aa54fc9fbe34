#include "core/TextFormatter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr const char* currencySymbol = "$";
constexpr std::array<double, 9> valueMagnitudes = {1e3, 1e6, 1e9, 1e12, 1e15, 1e18, 1e21, 1e24, 1e27};
constexpr std::array<const char*, 9> currencySuffixes = {"a", "b", "c", "d", "e", "f", "g", "h", "i"};

constexpr int SignificantDigits = 15;
constexpr int TicksPerSecond = 4;
constexpr int TicksPerHour = TicksPerSecond * 3600;

// An amount taken to 15 significant decimal digits: the value is 0.d1d2...d15 shifted so that
// the first digit has the place value 10^Exponent.
struct Decimal {
    bool Negative = false;
    std::string Digits;
    int Exponent = 0;
};

Decimal ToDecimal(double amount) {
    // printf rounds the exact binary value correctly; the decimal point it prints follows the C
    // locale, so only the digits are taken from it.
    char text[48];
    std::snprintf(text, sizeof text, "%.*e", SignificantDigits - 1, amount);
    Decimal result;
    const char* cursor = text;
    if (*cursor == '-') {
        result.Negative = true;
        ++cursor;
    }
    for (; *cursor != '\0' && *cursor != 'e' && *cursor != 'E'; ++cursor) {
        if (std::isdigit(static_cast<unsigned char>(*cursor)) != 0) {
            result.Digits.push_back(*cursor);
        }
    }
    if (*cursor != '\0') {
        result.Exponent = std::atoi(cursor + 1);
    }
    return result;
}

// An amount past what a double holds (or what such an amount turned into) is never written as
// "Infinity" or "NaN": it reads as the most there can be.
std::string Uncountable(double amount) {
    return amount < 0 ? "-MAX" : "MAX";
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The "0.0" form: 15 significant digits first, then to the nearest tenth with halves away from
// zero. Working on the decimal digits keeps 1.25 at 1.3 and 0.15 at 0.2, which binary rounding
// would not.
std::string OneDecimal(double amount) {
    const Decimal decimal = ToDecimal(amount);
    // Index of the tenths digit within Digits.
    const int tenths = decimal.Exponent + 1;
    std::string scaled; // the amount in tenths, truncated
    if (tenths < 0) {
        scaled = "0";
    } else {
        const int kept = std::min(tenths + 1, SignificantDigits);
        scaled = decimal.Digits.substr(0, static_cast<std::size_t>(kept));
        scaled.append(static_cast<std::size_t>(tenths + 1 - kept), '0');
    }
    const int next = tenths + 1;
    if (next >= 0 && next < SignificantDigits && decimal.Digits[static_cast<std::size_t>(next)] >= '5') {
        Increment(scaled);
    }
    // A fraction that rounds to zero shows without a sign.
    if (scaled.find_first_not_of('0') == std::string::npos) {
        return "0.0";
    }
    if (scaled.size() < 2) {
        scaled.insert(scaled.begin(), '0');
    }
    std::string text = decimal.Negative ? "-" : "";
    text.append(scaled, 0, scaled.size() - 1);
    text += '.';
    text += scaled.back();
    return text;
}

std::string TwoDigits(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%02.0f", value);
    return text;
}

std::string Whole(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

struct ClockParts {
    double Minutes = 0.0;
    double Seconds = 0.0;
};

// Rounding the whole time to the second (halves to even, exactly as rounding the remainder of a
// minute would) before splitting it lets 59.5 seconds or more carry into the minutes rather than
// show as ":60".
ClockParts Split(float amount) {
    const double whole = std::nearbyint(static_cast<double>(amount));
    return ClockParts{std::floor(whole / 60.0), std::fmod(whole, 60.0)};
}

} // namespace

std::string TextFormatter::ToCurrency(double amount) {
    if (!std::isfinite(amount)) {
        return Uncountable(amount);
    }
    return currencySymbol + ToString(amount);
}

std::string TextFormatter::ToString(double amount) {
    if (!std::isfinite(amount)) {
        return Uncountable(amount);
    }
    for (std::size_t i = valueMagnitudes.size(); i-- > 0;) {
        if (valueMagnitudes[i] < amount) {
            return ToStringPrecision(amount / valueMagnitudes[i]) + currencySuffixes[i];
        }
    }
    return ToStringPrecision(amount);
}

double TextFormatter::ShownValue(double amount) {
    if (!std::isfinite(amount)) {
        return amount;
    }
    // Read back by hand from the text itself: the number is the one shown, and no locale can
    // change what its point means.
    const std::string text = ToString(amount);
    std::size_t at = text[0] == '-' ? 1 : 0;
    double digits = 0.0;
    int decimals = 0;
    bool point = false;
    for (; at < text.size() && (text[at] == '.' || (text[at] >= '0' && text[at] <= '9')); ++at) {
        if (text[at] == '.') {
            point = true;
            continue;
        }
        digits = digits * 10.0 + (text[at] - '0');
        decimals += point ? 1 : 0;
    }
    double number = digits / std::pow(10.0, decimals);
    if (at < text.size() && text[at] == 'E') {
        // "E+15": a sign and two or more digits.
        const std::size_t sign = at + 1;
        int exponent = 0;
        for (at = sign + 1; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
            exponent = exponent * 10 + (text[at] - '0');
        }
        number *= std::pow(10.0, text[sign] == '-' ? -exponent : exponent);
    }
    if (at < text.size()) {
        double magnitude = 1.0;
        for (std::size_t i = 0; i < currencySuffixes.size() && currencySuffixes[i][0] <= text[at]; ++i) {
            magnitude *= 1000.0;
        }
        number *= magnitude;
    }
    return text[0] == '-' ? -number : number;
}

std::string TextFormatter::ToStringFull(double amount) {
    if (!std::isfinite(amount)) {
        return Uncountable(amount);
    }
    if (amount == 0.0) {
        return "0";
    }
    Decimal decimal = ToDecimal(amount);
    decimal.Digits.erase(decimal.Digits.find_last_not_of('0') + 1);
    std::string text = decimal.Negative ? "-" : "";
    const int exponent = decimal.Exponent;
    const auto length = static_cast<int>(decimal.Digits.size());
    if (exponent >= SignificantDigits || exponent < -4) {
        text += decimal.Digits[0];
        if (length > 1) {
            text += '.';
            text.append(decimal.Digits, 1);
        }
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text + suffix;
    }
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        return text + decimal.Digits;
    }
    const int integerDigits = exponent + 1;
    if (length <= integerDigits) {
        text += decimal.Digits;
        text.append(static_cast<std::size_t>(integerDigits - length), '0');
        return text;
    }
    text.append(decimal.Digits, 0, static_cast<std::size_t>(integerDigits));
    text += '.';
    text.append(decimal.Digits, static_cast<std::size_t>(integerDigits));
    return text;
}

std::string TextFormatter::ToStringPrecision(double amount) {
    if (!std::isfinite(amount)) {
        return Uncountable(amount);
    }
    if (std::fmod(amount, 1.0) != 0.0) {
        return OneDecimal(amount);
    }
    return ToStringFull(amount);
}

std::string TextFormatter::TicksToHours(int amount) {
    return std::to_string(amount / TicksPerHour) + " h";
}

std::string TextFormatter::TicksToMinutes(int amount, bool capped) {
    return ToMinutes(static_cast<float>(amount / TicksPerSecond), capped);
}

std::string TextFormatter::TicksToTime(int amount, bool capped) {
    return ToTime(static_cast<float>(amount / TicksPerSecond), capped);
}

std::string TextFormatter::ToMinutes(float amount, bool capped) {
    if (capped && amount < 0.0f) {
        amount = 0.0f;
    }
    // No caller shows a negative time uncapped; a sign in front reads better than "-1:50".
    if (amount < 0.0f) {
        return "-" + ToMinutes(-amount, false);
    }
    const ClockParts parts = Split(amount);
    return Whole(parts.Minutes) + ":" + TwoDigits(parts.Seconds);
}

std::string TextFormatter::ToTime(float amount, bool capped) {
    if (capped && amount < 0.0f) {
        amount = 0.0f;
    }
    if (amount < 0.0f) {
        return "-" + ToTime(-amount, false);
    }
    const ClockParts parts = Split(amount);
    if (parts.Minutes <= 60.0) {
        return Whole(parts.Minutes) + ":" + TwoDigits(parts.Seconds);
    }
    const double hours = std::floor(parts.Minutes / 60.0);
    const double rest = parts.Minutes - hours * 60.0;
    return Whole(hours) + ":" + TwoDigits(rest) + ":" + TwoDigits(parts.Seconds);
}
