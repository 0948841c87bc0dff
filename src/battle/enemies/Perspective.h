#pragma once

#include <algorithm>
#include <cmath>

/// How a height in the scene picture reads as a distance: the lower an object stands, the nearer it is.
namespace mg::perspective {

inline constexpr double kHorizon = 512;
/// The scale of a figure at the horizon, which every nearer figure has on top of its growth.
inline constexpr double kLeastScale = 0.1;

/// How much larger than at the horizon a figure is drawn.
constexpr double growthAt(double y) {
    return (kHorizon - y) / 180;
}

constexpr double scaleAt(double y) {
    return std::max(0.0, growthAt(y)) + kLeastScale;
}

/// The pixels a second that a monster of this speed covers.
constexpr double paceAt(int speed, double y) {
    return speed * (kHorizon - y) / 100 + 10;
}

/// The z-order among the picture's children. Nearer objects draw in front, and are hit first.
inline int zOrderAt(double y) {
    return static_cast<int>(std::floor((2048 - y) / 20)) * 4;
}

}  // namespace mg::perspective
