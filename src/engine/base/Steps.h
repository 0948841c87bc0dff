#pragma once

namespace mg {

/// The game advances in fixed steps, whatever the display does.
inline constexpr int kStepsPerSecond = 60;
inline constexpr double kStepSeconds = 1.0 / kStepsPerSecond;

/// The whole steps after which `seconds` have passed. Counting steps keeps half a second at 30 of them, where
/// summing sixtieths would make it 31.
constexpr int stepsFor(double seconds) {
    constexpr double kAlmostOne = 1 - 1e-6;
    return seconds <= 0 ? 0 : static_cast<int>(seconds * kStepsPerSecond + kAlmostOne);
}

}  // namespace mg
