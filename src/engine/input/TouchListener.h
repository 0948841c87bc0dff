#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace mg {

/// One finger on the screen, in screen points.
struct Touch {
    int finger = 0;
    Vec2 position;
    Vec2 previous;  ///< Where it was at the report before.
    Vec2 start;     ///< Where it came down.

    Vec2 delta() const { return position - previous; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// Hears touches one at a time. It makes no hit test: `began` decides, and answers true to claim the touch,
/// which brings the later phases. Any call-back may be left empty.
struct TouchListener {
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
    bool swallows = false;  ///< Whether a claimed touch is kept from the nodes behind.
};

}  // namespace mg
