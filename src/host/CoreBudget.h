#pragma once

namespace mg {

/// Chooses from what frames cost whether a software rasteriser may use every core it is allowed or only a few.
/// With few it fills the same pixels for less processor time, so it keeps to them while frames can come at least
/// 20 times a second; when the work between two frames, the steps and the drawing, has taken longer than that for a
/// few frames in a row, it takes every core, until frames have been cheap enough for a while that half as many
/// would keep up. A frame that is dear once changes nothing.
class CoreBudget final {
public:
    /// The longest that the work between two frames should take.
    static constexpr double kSlowestFrameSeconds = 1.0 / 20;

    /// Takes the time that the work for one frame took, and answers whether every core is wanted now.
    bool afterFrame(double busySeconds);
    bool wantsAllCores() const { return all_; }

private:
    int framesAgainst_ = 0;  ///< In a row, that would have the other budget chosen.
    bool all_ = false;
};

}  // namespace mg
