#include "host/CoreBudget.h"

namespace mg {
namespace {

/// Beyond this share of the slowest frame's time, a few cores are about to fall behind: the steps and the window's
/// own work come on top.
constexpr double kFewFallBehind = 0.9;
constexpr int kFramesToTakeAll = 4;
/// Below this share, half as many cores, taking twice as long to fill the pixels, still keep up.
constexpr double kFewKeepUp = 0.4;
constexpr int kFramesToGiveBack = 10;

}  // namespace

bool CoreBudget::afterFrame(double busySeconds) {
    const bool against =
        all_ ? busySeconds < kFewKeepUp * kSlowestFrameSeconds : busySeconds > kFewFallBehind * kSlowestFrameSeconds;
    framesAgainst_ = against ? framesAgainst_ + 1 : 0;
    if (framesAgainst_ >= (all_ ? kFramesToGiveBack : kFramesToTakeAll)) {
        all_ = !all_;
        framesAgainst_ = 0;
    }
    return all_;
}

}  // namespace mg
