#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace mg {

/// Keeps the sum of everything that plays under full scale, however many sounds pile up. It lowers the whole mix by
/// a little headroom, so that sounds which overlap seldom reach its ceiling; where they still would, it turns the
/// mix down smoothly just before the peak and gives the level back slowly, so that nothing is cut flat and the
/// level never jumps. A lone sound that fits under the ceiling comes out as it went in, only lower by the headroom.
class Limiter {
public:
    static constexpr double kHeadroom = -2.5;  ///< dB, by which the whole mix is lowered.
    static constexpr double kCeiling = -0.5;   ///< dBFS that no sample passes.

    /// For interleaved samples of so many channels, at so many frames a second.
    Limiter(int rate, int channels);

    /// Limits the samples in place. What comes out lags what went in by the look-ahead, a few milliseconds.
    void process(std::span<float> samples);

private:
    void processFrame(std::span<float> frame);

    std::size_t channels_;
    std::size_t reach_;  ///< The look-ahead in frames, and the length of the turn down before a peak.
    double release_;     ///< The share of the way back to no turning down that each frame goes.
    /// Rings of `reach_` frames: the frames held back, the gain that each of them needs, and the gain that was
    /// chosen after each.
    std::vector<float> delayed_;
    std::vector<double> needed_;
    std::vector<double> chosen_;
    double chosenSum_;
    double gain_ = 1;
    std::size_t at_ = 0;
};

}  // namespace mg
