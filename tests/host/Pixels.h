#pragma once

#include <gmock/gmock.h>

#include "engine/base/Geometry.h"
#include "host/Bitmap.h"

namespace mg {

inline constexpr Color kPureRed{255, 0, 0};
inline constexpr Color kPureGreen{0, 255, 0};
inline constexpr Color kPureBlue{0, 0, 255};

inline void PrintTo(Color color, std::ostream* stream) {
    *stream << "(" << +color.r << " " << +color.g << " " << +color.b << " " << +color.a << ")";
}

/// Allows for the rounding in which rasterisers differ.
inline bool areAlike(Color one, Color other) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return near(one.r, other.r) && near(one.g, other.g) && near(one.b, other.b) && near(one.a, other.a);
}

/// The share of the headless picture that the middle of the desktop shows too.
inline double shareAlike(const Bitmap& desktop, const Bitmap& headless) {
    const int left = (desktop.width - headless.width) / 2;
    const int bottom = (desktop.height - headless.height) / 2;
    double alike = 0;
    for (int y = 0; y < headless.height; ++y) {
        for (int x = 0; x < headless.width; ++x) alike += areAlike(desktop.at(left + x, bottom + y), headless.at(x, y));
    }
    return alike / static_cast<double>(headless.pixels.size());
}

MATCHER_P(LooksLike, color, "") {
    return areAlike(arg, color);
}

/// The number of pixels inside a rectangle, counted from the bottom left, that pass a test.
int countPixels(const Bitmap& bitmap, const Rect& area, const auto& passes) {
    int count = 0;
    for (int y = static_cast<int>(area.y); y < area.top(); ++y) {
        for (int x = static_cast<int>(area.x); x < area.right(); ++x) count += passes(bitmap.at(x, y));
    }
    return count;
}

}  // namespace mg
