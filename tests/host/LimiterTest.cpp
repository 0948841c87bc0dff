#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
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

/// The highest that the waveform drawn through the samples of one channel reaches, found with sixteen points
/// between every two samples and a long sinc, finer than what the limiter uses itself.
double truePeak(const std::vector<float>& samples, std::size_t channels, std::size_t channel) {
    constexpr int kPoints = 16, kReach = 48;
    const auto frames = static_cast<std::ptrdiff_t>(samples.size() / channels);
    double peak = 0;
    for (std::ptrdiff_t frame = kReach; frame + kReach < frames; ++frame) {
        for (int point = 0; point < kPoints; ++point) {
            double sum = 0;
            for (int tap = -kReach + 1; tap <= kReach; ++tap) {
                const double x = tap - static_cast<double>(point) / kPoints;
                const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                sum += sinc * (0.5 + 0.5 * std::cos(std::numbers::pi * x / kReach)) *
                       samples[(frame + tap) * static_cast<std::ptrdiff_t>(channels) + channel];
            }
            peak = std::max(peak, std::abs(sum));
        }
    }
    return 20 * std::log10(peak);
}

/// Waveforms whose samples stay under the ceiling but which swing well over it between them, as a real output
/// draws them: a limiter that looks only at the samples lets them clip.
TEST(Limiter, TheWaveformStaysUnderTheCeilingBetweenTheSamplesToo) {
    // A tone at a quarter of the rate, sampled half-way between its crests and troughs, over its whole length or
    // as a burst out of silence.
    const auto tone = [](std::size_t frame) {
        return static_cast<float>(0.98 * std::sqrt(2) * std::sin(std::numbers::pi * (frame / 2.0 + 0.25)));
    };
    const std::size_t burstFrom = kRate / 20, burstTo = burstFrom + 80;
    const struct {
        const char* waveform;
        std::function<float(std::size_t)> sample;
    } cases[] = {
        {"a steady tone", tone},
        {"a burst", [&](std::size_t frame) { return frame >= burstFrom && frame < burstTo ? tone(frame) : 0; }},
    };
    const double headroom = std::pow(10, Limiter::kHeadroom / 20);
    for (const auto& [waveform, sample] : cases) {
        const std::size_t channels = 2, frames = kRate / 10;
        std::vector<float> samples(channels * frames);
        for (std::size_t frame = 0; frame < frames; ++frame) samples[channels * frame] = sample(frame);
        const float highest = std::ranges::max(samples, {}, [](float value) { return std::abs(value); });
        ASSERT_LT(20 * std::log10(std::abs(highest) * headroom), Limiter::kCeiling) << waveform;
        ASSERT_GT(truePeak(samples, channels, 0) + Limiter::kHeadroom, 0) << waveform;

        Limiter limiter(kRate, channels);
        for (std::size_t start = 0; start < samples.size(); start += channels * kBuffer) {
            limiter.process(std::span(samples).subspan(start, std::min(channels * kBuffer, samples.size() - start)));
        }
        const double peak = truePeak(samples, channels, 0);
        EXPECT_LE(peak, -1.0) << waveform;
        EXPECT_GT(peak, Limiter::kCeiling - 1) << waveform << " is turned down too far";
    }
}

}  // namespace
}  // namespace mg
