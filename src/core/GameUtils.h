// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <cmath>

#include "engine/base/Geometry.h"

/// Plane geometry for the world's objects.
namespace mg::gameutils {

inline constexpr int TILE_WIDTH_PIXEL = 50;
inline constexpr int TILE_HEIGHT_PIXEL = 30;

inline int x_pos_2_tile(double x) {
    return static_cast<int>(std::floor(x / TILE_WIDTH_PIXEL));
}

inline int y_pos_2_tile(double y) {
    return static_cast<int>(std::floor(y / TILE_HEIGHT_PIXEL));
}

inline double position_distance(double x1, double y1, double x2, double y2) {
    return Vec2{x2 - x1, y2 - y1}.length();
}

/// A point on the circle itself is outside.
inline bool is_point_in_circle(double px, double py, double cx, double cy, double radius) {
    return (px - cx) * (px - cx) + (py - cy) * (py - cy) < radius * radius;
}

}  // namespace mg::gameutils
