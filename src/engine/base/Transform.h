#pragma once

#include "engine/base/Geometry.h"

namespace mg {

/// An affine map of the plane: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 apply(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }

    /// The map that applies `inner` first and then this one.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply({inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The map back. One that flattens the plane has none, and gives points that no rectangle contains.
    Transform inverse() const;

    /// The upright rectangle around the image of `rect`.
    Rect bounds(const Rect& rect) const;
};

}  // namespace mg
