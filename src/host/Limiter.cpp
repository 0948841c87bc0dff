#include "host/Limiter.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace mg {
namespace {

constexpr double kLookAheadSeconds = 0.002;
/// How long the level takes to come most of the way back after a peak: long enough that the dip under a burst of
/// shots is steady rather than pulsing with each shot.
constexpr double kReleaseSeconds = 0.2;

double gain(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace

Limiter::Limiter(int rate, int channels)
    : channels_(std::max(channels, 1)),
      reach_(std::max<std::size_t>(std::lround(rate * kLookAheadSeconds), 1)),
      release_(1 - std::exp(-1 / (kReleaseSeconds * rate))),
      delayed_(reach_ * channels_),
      needed_(reach_, 1),
      chosen_(reach_, 1),
      chosenSum_(static_cast<double>(reach_)) {}

void Limiter::process(std::span<float> samples) {
    for (std::size_t start = 0; start + channels_ <= samples.size(); start += channels_) {
        processFrame(samples.subspan(start, channels_));
    }
}

// A frame leaves `reach_` frames after it came in, at the mean of the `reach_` gains chosen from its coming in until
// just before it leaves. No gain is chosen above the least that the last `reach_` frames to come in need, so each
// of those is at most what that frame needs and it leaves under the ceiling; and the gain slides down to a peak
// across the whole look-ahead rather than at once.
void Limiter::processFrame(std::span<float> frame) {
    static const double headroom = gain(kHeadroom), ceiling = gain(kCeiling);
    double loudest = 0;
    for (float& sample : frame) {
        sample = static_cast<float>(sample * headroom);
        loudest = std::max(loudest, static_cast<double>(std::abs(sample)));
    }
    needed_[at_] = loudest > ceiling ? ceiling / loudest : 1;
    gain_ = std::min(*std::ranges::min_element(needed_), gain_ + (1 - gain_) * release_);

    const double applied = chosenSum_ / static_cast<double>(reach_);
    chosenSum_ += gain_ - chosen_[at_];
    chosen_[at_] = gain_;
    float* held = &delayed_[at_ * channels_];
    for (float& sample : frame) {
        const float late = std::exchange(*held++, sample);
        sample = static_cast<float>(late * applied);
    }
    if (++at_ == reach_) {
        at_ = 0;
        chosenSum_ = std::reduce(chosen_.begin(), chosen_.end());  // So that rounding never adds up.
    }
}

}  // namespace mg
