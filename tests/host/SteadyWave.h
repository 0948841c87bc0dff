#pragma once

#include <string>

namespace mg {

/// A WAV file of so many seconds of one loud level.
inline std::string steadyWave(double seconds) {
    const auto word = [](std::size_t value) {
        return std::string{static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16), 0};
    };
    const std::string samples(static_cast<std::size_t>(seconds * 44100) * 4, '\x20');
    const std::string stereoPcm("\1\0\2\0", 4);
    const std::string sixteenBits("\4\0\20\0", 4);
    return "RIFF" + word(36 + samples.size()) + "WAVEfmt " + word(16) + stereoPcm + word(44100) + word(44100 * 4) +
           sixteenBits + "data" + word(samples.size()) + samples;
}

}  // namespace mg
