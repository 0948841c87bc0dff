#pragma once

#include "engine/base/Geometry.h"
#include "engine/platform/Random.h"

#include <vector>

namespace mg {

/// One of the 101 hundredths from 0 to 1, which every chance in a fight is held against.
inline double chanceRoll(Random& random) {
    return random.between(0, 100) / 100.0;
}

/// A displacement by whole pixels, at most so far either way on each axis.
inline Vec2 scatter(Random& random, int acrossX, int acrossY) {
    const double x = random.between(-acrossX, acrossX);
    const double y = random.between(-acrossY, acrossY);
    return {x, y};
}

/// Any entry of a list that is not empty.
template <typename Entry>
const Entry& anyOf(Random& random, const std::vector<Entry>& entries) {
    return entries.at(static_cast<std::size_t>(random.between(1, static_cast<int>(entries.size())) - 1));
}

}  // namespace mg
