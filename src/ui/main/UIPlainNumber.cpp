#include "ui/main/UIPlainNumber.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>

std::string UIPlainNumber::Format(double value) {
    std::array<char, 64> buffer{};
#if defined(__cpp_lib_to_chars)
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
#else
    // Standard libraries without floating-point to_chars (the browser build's): the fewest
    // digits that read back as the same value.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, value);
        if (std::strtod(buffer.data(), nullptr) == value) {
            break;
        }
    }
    return std::string(buffer.data());
#endif
}
