#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace mg {

/// The screen fitted into the middle of a surface of any shape, on whole pixels.
struct Letterbox {
    explicit Letterbox(Size surfaceSize)
        : surface(surfaceSize),
          density(
              std::min(std::max(surface.width, 1.0) / kScreen.width, std::max(surface.height, 1.0) / kScreen.height)) {
        area.width = std::round(kScreen.width * density);
        area.height = std::round(kScreen.height * density);
        area.x = std::floor((surface.width - area.width) / 2);
        area.y = std::floor((surface.height - area.height) / 2);
    }

    /// The screen point under a pixel that is counted from the surface's top left.
    Vec2 toScreen(Vec2 pixel) const { return Vec2{pixel.x - area.x, surface.height - pixel.y - area.y} / density; }

    Size surface;
    double density;  ///< Surface pixels per design pixel.
    Rect area;       ///< Surface pixels from the bottom left.
};

}  // namespace mg
