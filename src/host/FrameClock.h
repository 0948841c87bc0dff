#pragma once

namespace mg {

/// Turns the display's uneven time into whole steps, so that the game runs alike at any refresh rate.
class FrameClock final {
public:
    /// After a longer stall the game slows down rather than leaps.
    static constexpr int kMostStepsAtOnce = 4;

    /// The steps that are due now that this much more time has passed.
    int advance(double seconds);

private:
    double owed_ = 0;  ///< Steps; below 0 when the game is a little ahead.
};

}  // namespace mg
