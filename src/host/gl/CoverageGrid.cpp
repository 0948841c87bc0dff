/*
 * Keeps one flag for each square of an area and, when in doubt, leaves it unset. `cover` rounds
 * inwards and `hides` rounds outwards, so an error costs a needless draw and not a missing shape.
 * Flags are never unset, so shapes have to be taken from the front back, each asked about before
 * it covers anything, or it would hide itself.
 */
#include "host/gl/CoverageGrid.h"

#include <algorithm>
#include <cmath>

namespace mg {
namespace {

/// Whether a point lies inside a convex quad or on its edge.
bool isInside(std::span<const Vec2, 4> quad, Vec2 point) {
    // The sign of the cross product tells on which side of an edge the point lies. Inside, no two
    // edges disagree, whichever way the corners go round; a point on an edge gives 0 and sets
    // neither flag.
    bool left = false;
    bool right = false;
    for (std::size_t index = 0; index < quad.size(); ++index) {
        const Vec2 from = quad[index];
        const Vec2 to = quad[(index + 1) % quad.size()];
        const double side = (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        left = left || side > 0;
        right = right || side < 0;
    }
    return !(left && right);
}

}  // namespace

// A last partial square counts as a whole one, so a width of 10 gives 3 columns. A negative size
// gives none.
CoverageGrid::CoverageGrid(const Rect& area)
    : area_(area),
      columns_(std::max(0, static_cast<int>(std::ceil(area.width / kSquare)))),
      rows_(std::max(0, static_cast<int>(std::ceil(area.height / kSquare)))),
      covered_(static_cast<std::size_t>(columns_) * rows_, false) {}

bool CoverageGrid::hides(const Rect& rect) const {
    if (!(rect.width > 0) || !(rect.height > 0)) return false;
    // Rounded outwards: from 5 to 9, measured from the area's edge, touches squares 1 and 2, so
    // left is 1 and right, which is exclusive, is 3.
    const int left = static_cast<int>(std::floor((rect.x - area_.x) / kSquare));
    const int bottom = static_cast<int>(std::floor((rect.y - area_.y) / kSquare));
    const int right = static_cast<int>(std::ceil((rect.right() - area_.x) / kSquare));
    const int top = static_cast<int>(std::ceil((rect.top() - area_.y) / kSquare));
    // Nothing is known beyond the grid, so a rectangle that reaches out of it counts as showing.
    if (left < 0 || bottom < 0 || right > columns_ || top > rows_) return false;
    for (int row = bottom; row < top; ++row) {
        const auto first = covered_.begin() + static_cast<std::ptrdiff_t>(row) * columns_;
        if (!std::all_of(first + left, first + right, [](bool covered) { return covered; })) return false;
    }
    return true;
}

void CoverageGrid::cover(std::span<const Vec2, 4> quad, const Rect& clip) {
    const auto [least, most] = std::ranges::minmax(quad, {}, &Vec2::x);
    const auto [lowest, highest] = std::ranges::minmax(quad, {}, &Vec2::y);
    const double fromX = std::max(least.x, clip.x);
    const double toX = std::min(most.x, clip.right());
    const double fromY = std::max(lowest.y, clip.y);
    const double toY = std::min(highest.y, clip.top());
    // Rounded inwards: from 5 to 13 holds only square 2, from 8 to 12. Where quad and clip do not
    // meet, the range is empty and the loops do nothing.
    const int left = std::max(0, static_cast<int>(std::ceil((fromX - area_.x) / kSquare)));
    const int right = std::min(columns_, static_cast<int>(std::floor((toX - area_.x) / kSquare)));
    const int bottom = std::max(0, static_cast<int>(std::ceil((fromY - area_.y) / kSquare)));
    const int top = std::min(rows_, static_cast<int>(std::floor((toY - area_.y) / kSquare)));
    for (int row = bottom; row < top; ++row) {
        for (int column = left; column < right; ++column) {
            const double x = area_.x + column * kSquare;
            const double y = area_.y + row * kSquare;
            // The quad is convex, so it holds the whole square once it holds its four corners. A
            // square that two quads cover only between them stays unset.
            const bool inside = isInside(quad, {x, y}) && isInside(quad, {x + kSquare, y}) &&
                                isInside(quad, {x, y + kSquare}) && isInside(quad, {x + kSquare, y + kSquare});
            if (inside) covered_[static_cast<std::size_t>(row) * columns_ + column] = true;
        }
    }
}

}  // namespace mg
