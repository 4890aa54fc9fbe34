#pragma once

#include <string>

// Every amount and time the interface shows goes through here. Amounts are shortened with one
// letter per power of a thousand ("a" thousands, "b" millions ... "i" for 10^27), money gets a
// dollar sign, and times become minutes:seconds or hours:minutes:seconds. Stateless; the decimal
// separator is always a point, whatever the device's language. An amount past what the game can
// count (infinite, or NaN) reads "MAX" in every form.
class TextFormatter {
public:
    // "$" followed by ToString(amount).
    static std::string ToCurrency(double amount);
    // The amount divided by the largest magnitude strictly below it, with that magnitude's letter.
    static std::string ToString(double amount);
    // The number ToString(amount) reads as ("1.1a" reads as 1100), for a preview that promises
    // exactly the change the player will see.
    static double ShownValue(double amount);
    // General form: up to 15 significant digits, exponent form (1E+15) from 10^15 on.
    static std::string ToStringFull(double amount);
    // One decimal when the amount has a fraction, none when it is whole.
    static std::string ToStringPrecision(double amount);

    // Whole hours of ticks (four ticks a second), followed by " h".
    static std::string TicksToHours(int amount);
    static std::string TicksToMinutes(int amount, bool capped);
    static std::string TicksToTime(int amount, bool capped);

    // minutes:seconds; `capped` turns a negative time into 0.
    static std::string ToMinutes(float amount, bool capped);
    // minutes:seconds up to 60 minutes, hours:minutes:seconds above.
    static std::string ToTime(float amount, bool capped);
};
