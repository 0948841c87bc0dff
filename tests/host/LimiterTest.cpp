#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "host/Limiter.h"

namespace mg {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 1024;  // Frames that the device asks for at a time.

/// A steady level shows what the limiter does to it sample by sample. A short blast over it, far past full scale,
/// must be held under the ceiling, and the level around it must slide down and back up without a step, which
/// would be heard as a click, and be whole again once the blast has long passed.
TEST(Limiter, ABlastFarPastFullScaleIsHeldUnderItAndTheLevelAroundItSlidesWithoutAStep) {
    const std::size_t channels = 2, frames = 3 * kRate / 2, blastFrom = kRate / 4, blastTo = blastFrom + 100;
    std::vector<float> samples(channels * frames, 0.5F);
    for (std::size_t frame = blastFrom; frame < blastTo; ++frame) samples[channels * frame + 1] = -8;
    Limiter limiter(kRate, channels);
    for (std::size_t start = 0; start < samples.size(); start += channels * kBuffer) {
        limiter.process(std::span(samples).subspan(start, std::min(channels * kBuffer, samples.size() - start)));
    }

    // The left channel holds only the steady level, which the blast on the right turns down with it. Its first
    // frames are the look-ahead's silence.
    std::vector<float> left;
    for (std::size_t frame = kRate / 100; frame < frames; ++frame) left.push_back(samples[channels * frame]);
    const float steady = left.front();
    EXPECT_GT(steady, 0.5F * std::pow(10.0F, -3.0F / 20));
    EXPECT_LE(steady, 0.5F);
    EXPECT_EQ(left[blastFrom - kRate / 50], steady);  // Untouched until just before the blast.
    EXPECT_LT(std::ranges::min(left), steady / 4);
    EXPECT_GT(left.back(), steady * 0.99F);
    float step = 0;
    for (std::size_t at = 1; at < left.size(); ++at) step = std::max(step, std::abs(left[at] - left[at - 1]));
    EXPECT_LT(step, 0.01F);

    const float ceiling = std::pow(10.0F, Limiter::kCeiling / 20);
    EXPECT_LE(std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); })), ceiling);
}

}  // namespace
}  // namespace mg
