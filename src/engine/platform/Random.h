#pragma once

#include <cstdint>

namespace mg {

/// A seeded random source (SplitMix64). The standard distributions differ between libraries; this gives the
/// same game from the same seed everywhere.
class Random final {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// A real number from 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

private:
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
        bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
        bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

}  // namespace mg
