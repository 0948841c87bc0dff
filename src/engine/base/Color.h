#pragma once

#include <cstdint>
#include <string_view>

namespace mg {

/// A colour with straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Reads "#RRGGBB" or "#RRGGBBAA"; anything else is an Error.
    static Color parse(std::string_view text);

    constexpr Color withAlpha(int alpha) const { return {r, g, b, static_cast<std::uint8_t>(alpha)}; }

    /// Tints one colour by another, channel by channel.
    constexpr Color operator*(Color other) const {
        const auto scaled = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
    }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace mg
