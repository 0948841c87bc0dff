#include "host/CoreBudget.h"

#include <algorithm>

namespace mg {
namespace {

/// Beyond this share of the slowest frame's time, the cores in use are about to fall behind: the steps and the
/// window's own work come on top.
constexpr double kFallingBehind = 0.9;
constexpr int kFramesToTakeOne = 4;
/// Below this share, one core fewer, taking longer by as many cores as are in use over those that would be left,
/// still keeps up with room to spare, so that the budget does not swing between two counts.
constexpr double kFewerKeepUp = 0.8;
constexpr int kFramesToGiveOneBack = 10;

}  // namespace

CoreBudget::CoreBudget(int fewest, int most)
    : fewest_(std::max(fewest, 1)), most_(std::max(most, fewest_)), cores_(fewest_) {}

int CoreBudget::afterFrame(double busySeconds) {
    const bool over = busySeconds > kFallingBehind * kSlowestFrameSeconds;
    const bool under = cores_ > fewest_ && busySeconds * cores_ / (cores_ - 1) < kFewerKeepUp * kSlowestFrameSeconds;
    framesOver_ = over ? framesOver_ + 1 : 0;
    framesUnder_ = under ? framesUnder_ + 1 : 0;
    const int change = framesOver_ >= kFramesToTakeOne && cores_ < most_ ? 1
                       : framesUnder_ >= kFramesToGiveOneBack            ? -1
                                                                         : 0;
    if (change != 0) {
        cores_ += change;
        framesOver_ = framesUnder_ = 0;
    }
    return cores_;
}

}  // namespace mg
