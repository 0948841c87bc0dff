#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small functions on texts and numbers.
namespace mg::Utils {

/// The pieces between the separators, empty ones included. The separator must not be empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// A duration as a short clock text without leading zeros: 65 seconds read "1:5".
std::string formatTime2(double seconds);

/// The same with Chinese unit words.
std::string formatTime(double seconds);

}  // namespace mg::Utils
