#pragma once

#include "engine/base/Steps.h"

namespace mg {

/// Turns the display's uneven time into whole steps, so that the game runs alike at any refresh rate. A late frame is
/// caught up step by step, so that a slow display drops frames rather than slowing the game; only a stall longer than
/// the game could sensibly catch up (a suspended process, a debugger) is forgotten.
class FrameClock final {
public:
    /// A quarter of a second: after a longer stall the game goes on from where it was rather than leaping ahead.
    static constexpr int kMostStepsAtOnce = kStepsPerSecond / 4;

    /// The steps that are due now that this much more time has passed.
    int advance(double seconds);

private:
    double owed_ = 0;  ///< Steps; below 0 when the game is a little ahead.
};

}  // namespace mg
