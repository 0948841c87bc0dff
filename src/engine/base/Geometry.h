/*
 * Gives the engine its plain value types for points, sizes and rectangles, and the overlap of two
 * rectangles. Coordinates are doubles and comparisons are exact, so values that differ by a
 * rounding error are unequal. The types are filled by position in braces, so the order of their
 * fields is part of their interface.
 */
#pragma once

#include <cmath>

namespace mg {

/// A point or a displacement in design pixels; y points up.
struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

// The corner (x, y) has the lowest coordinates, and `top` is the far edge in y. Where y runs down,
// as in the `source` of a Cutout, that far edge is the lower one.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// Points on the edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// What two rectangles share: empty, at the nearer corner, where they do not meet.
constexpr Rect overlapOf(const Rect& one, const Rect& other) {
    const double x = one.x > other.x ? one.x : other.x;
    const double y = one.y > other.y ? one.y : other.y;
    const double right = one.right() < other.right() ? one.right() : other.right();
    const double top = one.top() < other.top() ? one.top() : other.top();
    // Each axis is held at 0 by itself: {0, 0, 10, 10} and {20, 5, 10, 10} give {20, 5, 0, 5}, so
    // an empty overlap may still have a height.
    return {x, y, right > x ? right - x : 0, top > y ? top - y : 0};
}

/// The screen, whatever the window's real size.
inline constexpr Size kScreen{1136, 640};

inline constexpr double kPi = 3.14159265358979323846;

constexpr double toRadians(double degrees) {
    return degrees * kPi / 180;
}

}  // namespace mg
