#pragma once

#include <string>

// Whole counts and small amounts the panels write as they are: the shortest decimal form of the
// value, so 1 is written "1" and 0.5 "0.5".
class UIPlainNumber {
public:
    static std::string Format(double value);
};
