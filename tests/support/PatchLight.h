#pragma once

#include "engine/base/Geometry.h"
#include "host/Bitmap.h"

namespace mg {

/// The light of a patch of a picture, summed over its pixels and channels.
inline double patchLight(const Bitmap& frame, const Rect& patch) {
    double sum = 0;
    for (int y = static_cast<int>(patch.y); y < patch.top(); ++y) {
        for (int x = static_cast<int>(patch.x); x < patch.right(); ++x) {
            const Color pixel = frame.at(x, y);
            sum += pixel.r + pixel.g + pixel.b;
        }
    }
    return sum;
}

}  // namespace mg
