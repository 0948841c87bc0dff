/*
 * Turns a stereo recording into loudness figures and peaks. One pass filters each channel and
 * gathers the squares into one power per 100 ms hop; windows of 4 hops then give the momentary and
 * the integrated loudness, and windows of 30 hops the range. Averages are taken of linear powers,
 * which become LUFS only for gates and results. The peaks come from the unfiltered samples, the
 * true peak in a second pass that interpolates between them.
 */
#include "bench/Loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>
#include <numeric>
#include <utility>

namespace mg {
namespace {

// In LUFS, while the two gates below are offsets in LU from the mean of what passed this one.
constexpr double kAbsoluteGate = -70;
constexpr double kIntegratedGate = -10;
constexpr double kRangeGate = -20;
constexpr int kOversampling = 8;
constexpr int kTapsPerPhase = 32;

/// One section of a filter, in the direct form with two delays.
class Biquad {
public:
    Biquad(std::array<double, 3> b, std::array<double, 3> a)
        : b0_(b[0] / a[0]), b1_(b[1] / a[0]), b2_(b[2] / a[0]), a1_(a[1] / a[0]), a2_(a[2] / a[0]) {}

    // The order matters: z1_ takes the old z2_ before that is replaced. The delays carry over
    // between samples, so a filter serves one channel and takes its samples in sequence.
    double operator()(double in) {
        const double out = b0_ * in + z1_;
        z1_ = b1_ * in - a1_ * out + z2_;
        z2_ = b2_ * in - a2_ * out;
        return out;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double z1_ = 0, z2_ = 0;
};

/// The head's shelf over the high frequencies and the cut under the low ones, designed for any rate.
std::array<Biquad, 2> kWeighting(int rate) {
    // The tangent makes up for the frequency warping of the bilinear transform, so the corner
    // stays at the same frequency at any rate. The shelf leaves the lowest frequencies at gain 1
    // and raises the highest to vh, about 1.58.
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    const double shelfQ = 0.7071752369554196;
    const double vh = std::pow(10, 3.999843853973347 / 20);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
    const double cutQ = 0.5003270373238773;
    return {Biquad({vh + vb * shelfK / shelfQ + shelfK * shelfK, 2 * (shelfK * shelfK - vh),
                    vh - vb * shelfK / shelfQ + shelfK * shelfK},
                   {shelfA0, 2 * (shelfK * shelfK - 1), 1 - shelfK / shelfQ + shelfK * shelfK}),
            Biquad({1, -2, 1}, {1 + cutK / cutQ + cutK * cutK, 2 * (cutK * cutK - 1), 1 - cutK / cutQ + cutK * cutK})};
}

double lufs(double meanSquare) {
    // The floor keeps silence finite: a mean square of 0 gives -300.691, not minus infinity.
    return -0.691 + 10 * std::log10(std::max(meanSquare, 1e-30));
}

double decibels(double level) {
    return 20 * std::log10(std::max(level, 1e-30));
}

/// The mean square of the weighted signal, both channels added, over each window of so many hops.
std::vector<double> windowPowers(const std::vector<double>& hopPowers, std::size_t hops) {
    std::vector<double> powers;
    // Windows overlap, each starting one hop after the last: 10 hops in windows of 4 give 7
    // powers. Fewer hops than a window give none.
    for (std::size_t first = 0; first + hops <= hopPowers.size(); ++first) {
        powers.push_back(std::reduce(hopPowers.begin() + first, hopPowers.begin() + first + hops) / hops);
    }
    return powers;
}

/// The mean of the powers that pass the absolute gate and then the gate relative to their mean.
double gatedMean(const std::vector<double>& powers, double relativeGate, std::vector<double>* passed = nullptr) {
    const auto meanAbove = [&](double gate, std::vector<double>* kept) {
        double sum = 0;
        std::size_t count = 0;
        for (const double power : powers) {
            if (lufs(power) <= gate) continue;
            sum += power;
            ++count;
            if (kept != nullptr) kept->push_back(power);
        }
        return count > 0 ? sum / count : 0;
    };
    const double ungated = meanAbove(kAbsoluteGate, nullptr);
    // With a relative gate of -10, a mean of -20 LUFS sets the gate at -30, while one of -65
    // leaves it at -70. If nothing passed the first time, the gate stays at -70 and the result is
    // 0.
    return meanAbove(std::max(kAbsoluteGate, lufs(ungated) + relativeGate), passed);
}

/// A windowed sinc that fills in the points between the samples.
double interpolated(std::span<const float> stereo, std::size_t frame, int channel, int phase) {
    // Built once, at the first call. Tap 31 falls on the frame itself, so for phase 4 it lies at x
    // = -0.5 and tap 32 at 0.5.
    static const auto taps = [] {
        std::array<std::array<double, 2 * kTapsPerPhase>, kOversampling> table{};
        for (int p = 0; p < kOversampling; ++p) {
            for (int tap = 0; tap < 2 * kTapsPerPhase; ++tap) {
                const double x = tap - kTapsPerPhase + 1 - static_cast<double>(p) / kOversampling;
                const double sinc = x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
                const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * x / kTapsPerPhase);
                table[p][tap] = sinc * window;
            }
        }
        return table;
    }();
    const std::size_t frames = stereo.size() / 2;
    double sum = 0;
    for (int tap = 0; tap < 2 * kTapsPerPhase; ++tap) {
        // Signed, since frame 0 reaches back to -31. Places outside the recording count as
        // silence.
        const auto at = static_cast<std::ptrdiff_t>(frame) + tap - kTapsPerPhase + 1;
        if (at >= 0 && static_cast<std::size_t>(at) < frames) sum += taps[phase][tap] * stereo[2 * at + channel];
    }
    return sum;
}

double truePeakOf(std::span<const float> stereo) {
    double peak = 0;
    const std::size_t frames = stereo.size() / 2;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < 2; ++channel) {
            const double sample = std::abs(stereo[2 * frame + channel]);
            peak = std::max(peak, sample);
            // Only near a loud sample can the waveform rise above the highest peak so far.
            if (sample < peak * 0.5) continue;
            // Phase 0 is the sample itself, which the peak already covers.
            for (int phase = 1; phase < kOversampling; ++phase) {
                peak = std::max(peak, std::abs(interpolated(stereo, frame, channel, phase)));
            }
        }
    }
    return peak;
}

}  // namespace

Loudness Loudness::of(std::span<const float> stereo, int rate) {
    const auto hop = static_cast<std::size_t>(rate * kWindowHop);
    std::array<std::array<Biquad, 2>, 2> filters{kWeighting(rate), kWeighting(rate)};
    std::vector<double> hopPowers;
    double sum = 0;
    float loudest = 0;
    for (std::size_t frame = 0; frame < stereo.size() / 2; ++frame) {
        for (std::size_t channel = 0; channel < 2; ++channel) {
            const float sample = stereo[2 * frame + channel];
            loudest = std::max(loudest, std::abs(sample));
            const double weighted = filters[channel][1](filters[channel][0](sample));
            sum += weighted * weighted;
        }
        // A last hop that is not full adds no power, though its samples still count for the peaks.
        // At 48000 frames a second a hop is 4800 frames.
        if ((frame + 1) % hop == 0) hopPowers.push_back(std::exchange(sum, 0) / static_cast<double>(hop));
    }

    Loudness result;
    const std::vector<double> blocks = windowPowers(hopPowers, 4);
    std::ranges::transform(blocks, std::back_inserter(result.momentary), lufs);
    result.integrated = lufs(gatedMean(blocks, kIntegratedGate));
    std::vector<double> shortTerm;
    gatedMean(windowPowers(hopPowers, 30), kRangeGate, &shortTerm);
    std::ranges::sort(shortTerm);
    if (!shortTerm.empty()) {
        // Of 41 windows, 0.95 picks index 38 and 0.1 index 4. If no window passes, as in a
        // recording under 3 s, the range stays 0.
        const auto percentile = [&](double share) {
            return lufs(shortTerm[static_cast<std::size_t>(std::lround(share * (shortTerm.size() - 1)))]);
        };
        result.range = percentile(0.95) - percentile(0.1);
    }
    result.samplePeak = decibels(loudest);
    result.truePeak = decibels(truePeakOf(stereo));
    return result;
}

}  // namespace mg
