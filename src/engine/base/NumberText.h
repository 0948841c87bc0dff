#pragma once

#include <concepts>
#include <string>

namespace mg {

/// A number as the player reads it, whatever the locale: whole ones without a point, others with up to 14
/// significant digits.
std::string numberText(double value);

std::string numberText(std::integral auto value) {
    return std::to_string(value);
}

/// A number with exactly that many decimals, as prices have.
std::string numberText(double value, int decimals);

}  // namespace mg
