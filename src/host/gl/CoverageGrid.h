#pragma once

#include <span>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

/// Where shapes drawn later hide what lies under them, in squares of a few design pixels, so that a shape that they
/// hide altogether need not be drawn. A square counts as hidden only when it lies wholly inside a shape that hides
/// what it covers, so a shape found hidden would not have changed a single pixel.
class CoverageGrid final {
public:
    /// Over a part of the screen, in design pixels.
    explicit CoverageGrid(const Rect& area);

    /// Whether every square that a rectangle touches has been covered.
    bool hides(const Rect& rect) const;
    /// Covers the squares that lie wholly inside a convex quad, whose corners go round in either direction, and
    /// inside a clip.
    void cover(std::span<const Vec2, 4> quad, const Rect& clip);

private:
    static constexpr double kSquare = 4;

    Rect area_;
    int columns_;
    int rows_;
    std::vector<bool> covered_;
};

}  // namespace mg
