#pragma once

#include <span>
#include <vector>

namespace mg {

/// What a listener's meter reads from a stereo recording: the loudness that people hear, in the way that broadcasters
/// measure it (K-weighted, gated, in LUFS), its spread over the recording, and the highest level that the waveform
/// reaches between its samples as well as on them.
struct Loudness {
    double integrated = 0;  ///< LUFS, over the whole recording with the silent and the much quieter parts gated out.
    double range = 0;       ///< LU, between the 10th and the 95th percentile of the 3 s loudness.
    double truePeak = 0;    ///< dBTP, found with the waveform oversampled eight times.
    double samplePeak = 0;  ///< dBFS, on the samples alone.
    std::vector<double> momentary;  ///< LUFS of each 400 ms window, one starting every 100 ms.

    static constexpr double kWindowHop = 0.1;  ///< Seconds between the starts of two momentary windows.

    /// Interleaved left and right samples at so many frames a second.
    static Loudness of(std::span<const float> stereo, int rate);
};

}  // namespace mg
