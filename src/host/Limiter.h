#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace mg {

/// Keeps the sum of everything that plays under full scale, however many sounds pile up, and between the samples
/// as well as on them: a waveform whose samples stay under full scale can still swing over it between two of them,
/// and a real output, which draws the waveform out of its samples, clips there. So the limiter looks at the waveform
/// drawn at four times the rate of the samples. It lowers the whole mix by a little headroom, so that sounds which
/// overlap seldom reach its ceiling; where they still would, it turns the mix down smoothly just before the peak
/// and gives the level back slowly, so that nothing is cut flat and the level never jumps. A lone sound that fits
/// under the ceiling comes out as it went in, only lower by the headroom.
class Limiter {
public:
    static constexpr double kHeadroom = -2.5;  ///< dB, by which the whole mix is lowered.
    /// dB of full scale that the waveform does not pass, with room for the little that drawing it at four times
    /// the rate may miss.
    static constexpr double kCeiling = -1.5;
    static constexpr int kOversampling = 4;
    static constexpr int kReach = 8;  ///< The samples on either side of a point that drawing the waveform takes in.

    /// For interleaved samples of so many channels, at so many frames a second.
    Limiter(int rate, int channels);

    /// Limits the samples in place. What comes out lags what went in by the look-ahead, a few milliseconds.
    void process(std::span<float> samples);

private:
    /// How high the waveform rises in one channel between the frames `kReach` and `kReach - 1` before the newest.
    double peakBetween(std::size_t channel) const;
    /// Takes in a frame, and gives out the one that has waited for the look-ahead.
    void processFrame(std::span<float> frame);
    /// The same for a frame whose highest point, on and between its samples, is known.
    void limitFrame(std::span<float> frame, double loudest);

    std::size_t channels_;
    std::size_t reach_;  ///< The look-ahead in frames, and the length of the turn down before a peak.
    double release_;     ///< The share of the way back to no turning down that each frame goes.
    /// The newest 2 * kReach + 1 frames as they came in, after the headroom, as a ring, for drawing the waveform.
    std::vector<float> recent_;
    std::size_t recentAt_ = 0;
    std::vector<double>
        risesBefore_;  ///< Per channel, the height reached between the frame in the middle and the one before.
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
