#include "ui/main/UIPlainNumber.h"

#include <array>
#include <charconv>

std::string UIPlainNumber::Format(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}
