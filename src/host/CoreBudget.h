#pragma once

namespace mg {

/// Chooses from what frames cost on how many cores a software rasteriser fills. Fewer fill the same pixels for less
/// processor time, so it keeps to the fewest while frames can come at least 20 times a second: when the work between
/// two frames, the steps and the drawing, has taken longer than that for a few frames in a row, it takes one core
/// more, and when frames have been cheap enough for a while that one core fewer would keep up, it gives one back. A
/// frame that is dear or cheap once changes nothing.
class CoreBudget final {
public:
    /// The longest that the work between two frames should take.
    static constexpr double kSlowestFrameSeconds = 1.0 / 20;

    /// Between the fewest cores and the most, starting with the fewest.
    CoreBudget(int fewest, int most);

    /// Takes the time that the work for one frame took, and answers the cores wanted now.
    int afterFrame(double busySeconds);
    int cores() const { return cores_; }

private:
    int fewest_;
    int most_;
    int cores_;
    int framesOver_ = 0;   ///< In a row, that took too long.
    int framesUnder_ = 0;  ///< In a row, that one core fewer would have filled in time.
};

}  // namespace mg
