#pragma once

#include <cstdint>

// An 8-bit RGBA colour. Written in code the way the style sheet writes it: Color::Hex(0x3FAE5A).
struct Color {
    std::uint8_t R = 255;
    std::uint8_t G = 255;
    std::uint8_t B = 255;
    std::uint8_t A = 255;

    static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return Color{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                     static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF),
                     alpha};
    }
    // The same colour with another alpha.
    constexpr Color WithAlpha(std::uint8_t alpha) const { return Color{R, G, B, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};
