#include "host/Limiter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>
#include <utility>

namespace mg {
namespace {

constexpr double kLookAheadSeconds = 0.002;
/// How long the level takes to come most of the way back after a peak: long enough that the dip under a burst of
/// shots is steady rather than pulsing with each shot.
constexpr double kReleaseSeconds = 0.2;
constexpr std::size_t kSpan = 2 * Limiter::kReach;

double gain(double decibels) {
    return std::pow(10, decibels / 20);
}

/// For each point between two samples, the weights of the samples around it: a sinc, which draws the band-limited
/// waveform through the samples, tapered by a raised cosine so that it ends after `kReach` samples on either side.
using Weights = std::array<std::array<double, kSpan>, Limiter::kOversampling>;

Weights makeWeights() {
    Weights weights{};
    for (int phase = 1; phase < Limiter::kOversampling; ++phase) {
        for (std::size_t tap = 0; tap < kSpan; ++tap) {
            const double x = Limiter::kReach - 1 + static_cast<double>(phase) / Limiter::kOversampling - tap;
            const double sinc = std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
            weights[phase][tap] = sinc * (0.5 + 0.5 * std::cos(std::numbers::pi * x / Limiter::kReach));
        }
    }
    return weights;
}

}  // namespace

Limiter::Limiter(int rate, int channels)
    : channels_(std::max(channels, 1)),
      reach_(std::max<std::size_t>(std::lround(rate * kLookAheadSeconds), 1)),
      release_(1 - std::exp(-1 / (kReleaseSeconds * rate))),
      recent_((kSpan + 1) * channels_),
      risesBefore_(channels_),
      delayed_(reach_ * channels_),
      needed_(reach_, 1),
      chosen_(reach_, 1),
      chosenSum_(static_cast<double>(reach_)) {}

void Limiter::process(std::span<float> samples) {
    for (std::size_t start = 0; start + channels_ <= samples.size(); start += channels_) {
        processFrame(samples.subspan(start, channels_));
    }
}

// A frame is first held for `kReach` frames, until those that draw the waveform after it have come in, and then
// limited by what the waveform reaches on it and on either side of it.
void Limiter::processFrame(std::span<float> frame) {
    static const double headroom = gain(kHeadroom);
    float* newest = &recent_[recentAt_ * channels_];
    for (std::size_t channel = 0; channel < channels_; ++channel) {
        newest[channel] = static_cast<float>(frame[channel] * headroom);
    }
    recentAt_ = (recentAt_ + 1) % (kSpan + 1);
    // The ring's oldest frame now stands next in it, and the middle one `kReach` after that.
    const std::size_t middle = (recentAt_ + kReach) % (kSpan + 1);
    double loudest = 0;
    for (std::size_t channel = 0; channel < channels_; ++channel) {
        const double after = peakBetween(channel);
        const double on = std::abs(recent_[middle * channels_ + channel]);
        loudest = std::max({loudest, on, after, std::exchange(risesBefore_[channel], after)});
        frame[channel] = recent_[middle * channels_ + channel];
    }
    limitFrame(frame, loudest);
}

double Limiter::peakBetween(std::size_t channel) const {
    static const Weights weights = makeWeights();
    // The `kSpan` frames that begin `kReach` - 1 before the middle frame, whose point after it is wanted: the ring's
    // frames from the second oldest on.
    std::array<float, kSpan> around{};
    for (std::size_t tap = 0; tap < kSpan; ++tap) {
        around[tap] = recent_[((recentAt_ + 1 + tap) % (kSpan + 1)) * channels_ + channel];
    }
    double highest = 0;
    for (int phase = 1; phase < kOversampling; ++phase) {
        highest =
            std::max(highest, std::abs(std::inner_product(around.begin(), around.end(), weights[phase].begin(), 0.0)));
    }
    return highest;
}

// A frame leaves `reach_` frames after it came in, at the mean of the `reach_` gains chosen from its coming in until
// just before it leaves. No gain is chosen above the least that the last `reach_` frames to come in need, so each
// of those is at most what that frame needs and it leaves under the ceiling; and the gain slides down to a peak
// across the whole look-ahead rather than at once.
void Limiter::limitFrame(std::span<float> frame, double loudest) {
    static const double ceiling = gain(kCeiling);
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
