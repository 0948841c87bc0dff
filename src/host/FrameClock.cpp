#include "host/FrameClock.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Steps.h"

namespace mg {

int FrameClock::advance(double seconds) {
    const double passed = seconds * kStepsPerSecond;
    owed_ = std::min<double>(owed_ + passed, kMostStepsAtOnce);
    // On a display that keeps our own pace, jitter must not turn one step a frame into none and then two.
    const bool inPace = std::abs(passed - 1) < 0.15 && std::abs(owed_ - 1) < 0.8;
    const int steps = inPace ? 1 : std::max(0, static_cast<int>(std::lround(owed_)));
    owed_ -= steps;
    return steps;
}

}  // namespace mg
