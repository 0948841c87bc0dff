/*
 * Builds an affine map from position, angle and scale, inverts it, and boxes a mapped rectangle.
 */
#include "engine/base/Transform.h"

#include <algorithm>
#include <limits>

namespace mg {

Transform Transform::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cosine = std::cos(toRadians(degrees));
    const double sine = std::sin(toRadians(degrees));
    // With y upward, 90 degrees sends (1, 0) to (0, -1), which is clockwise.
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Transform Transform::inverse() const {
    const double determinant = a * d - b * c;
    // A zero scale on either axis gives determinant 0; the zero matrix then sends every point to
    // (kFar, kFar) instead of dividing by zero.
    if (determinant == 0) {
        constexpr double kFar = std::numeric_limits<float>::max();
        return {0, 0, 0, 0, kFar, kFar};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

Rect Transform::bounds(const Rect& rect) const {
    // A turned rectangle's extremes may lie at any corner, so all four are mapped.
    const Vec2 p = apply({rect.x, rect.y});
    const Vec2 q = apply({rect.right(), rect.y});
    const Vec2 r = apply({rect.x, rect.top()});
    const Vec2 s = apply({rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

}  // namespace mg
