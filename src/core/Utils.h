#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Small functions on texts and numbers.
namespace mg::Utils {

/// The pieces between the separators, empty ones included. The separator must not be empty.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// A duration as a clock: minutes and two-digit seconds ("1:05", "0:59"), with hours and days in front once there
/// are any ("1:02:05", "1天0:00:00"). Less than nothing reads "0:00".
std::string formatTime2(double seconds);

/// The same with Chinese unit words.
std::string formatTime(double seconds);

}  // namespace mg::Utils
