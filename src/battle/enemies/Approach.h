#pragma once

#include <deque>

#include "engine/base/Geometry.h"

namespace mg {

/// The waypoints of a monster's walk: an eighth, a quarter and half of the way, swung to alternate sides, and then
/// the goal.
inline std::deque<Vec2> approach(Vec2 start, Vec2 goal, double zigzag) {
    const auto waypoint = [&](double share, double side) {
        return start + (goal - start + Vec2{side * zigzag, 0}) * share;
    };
    return {waypoint(0.125, 1), waypoint(0.25, -1), waypoint(0.5, 1), goal};
}

}  // namespace mg
