/*
 * Splits texts at a separator and writes durations as clock text, cutting off fractions of a
 * second.
 */
#include "core/Utils.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <fmt/format.h>

#include "engine/base/Error.h"

namespace mg::Utils {
namespace {

/// Days, hours, minutes and seconds from the first that is not 0, each followed by its mark.
std::string clockText(double seconds, const std::array<const char*, 4>& marks) {
    constexpr std::array<std::int64_t, 4> kUnits{86400, 3600, 60, 1};
    auto left = static_cast<std::int64_t>(seconds);
    std::string text;
    for (std::size_t unit = 0; unit < kUnits.size(); ++unit) {
        // Skips leading units that are 0, but never the seconds, so 0 still gives a text. Once a
        // unit is written the later ones follow even at 0: 3605 gives 1 hour, 0 minutes, 5
        // seconds.
        if (text.empty() && left < kUnits[unit] && kUnits[unit] > 1) continue;
        text += std::to_string(left / kUnits[unit]) + marks[unit];
        left %= kUnits[unit];
    }
    return text;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    // An empty separator would be found at position 0 each time without shortening the text, and
    // the loop would not end.
    if (separator.empty()) throw Error("cannot split at an empty separator");
    std::vector<std::string> pieces;
    for (std::size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What is left after the last separator, perhaps nothing: "a,,b," gives "a", "", "b" and "".
    pieces.emplace_back(text);
    return pieces;
}

std::string formatTime2(double seconds) {
    const auto whole = std::max<std::int64_t>(0, static_cast<std::int64_t>(seconds));
    // Each unit is taken from the whole and reduced by the next larger one: 90061 is 1 day, 25 %
    // 24 = 1 hour, 1501 % 60 = 1 minute and 1 second, so "1天1:01:01".
    const std::int64_t days = whole / 86400;
    const std::int64_t hours = whole / 3600 % 24;
    const std::int64_t minutes = whole / 60 % 60;
    const std::int64_t secs = whole % 60;
    if (days > 0) return fmt::format("{}天{}:{:02}:{:02}", days, hours, minutes, secs);
    if (hours > 0) return fmt::format("{}:{:02}:{:02}", hours, minutes, secs);
    return fmt::format("{}:{:02}", minutes, secs);
}

std::string formatTime(double seconds) {
    return clockText(seconds, {"天", "小时", "分", "秒"});
}

}  // namespace mg::Utils
