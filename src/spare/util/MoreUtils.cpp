/*
 * Small conversions of numbers, times and texts, none of which keeps any state. Out-of-range
 * positions and negative times are clamped rather than reported. `print_table_key_value` alone has
 * an outside effect: it walks a JSON value recursively and writes to the log.
 */
#include "spare/util/MoreUtils.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/base/Log.h"

namespace mg::Utils {
namespace {

std::int64_t shiftedDown(std::int64_t n, int bits) {
    // A shift below 0 or above 63 would be undefined, so position 0 reads the same as position 1.
    return n >> std::clamp(bits, 0, 63);
}

std::int64_t wholeSeconds(double seconds) {
    return static_cast<std::int64_t>(std::max(seconds, 0.0));
}

}  // namespace

double getIntPart(double x) {
    return std::trunc(x);
}

double math_round(double x) {
    // Unlike `std::round`, which takes halves away from zero and would give -3 for -2.5.
    return x - std::floor(x) >= 0.5 ? std::ceil(x) : std::floor(x);
}

int get_byte_by_position(std::int64_t n, int position) {
    return static_cast<int>(shiftedDown(n, 8 * (position - 1)) & 0xFF);
}

int get_bit_by_position(std::int64_t n, int position) {
    return static_cast<int>(shiftedDown(n, position - 1) & 1);
}

std::string get_chinese_char(std::string_view text, int from, int to) {
    constexpr std::size_t kBytes = 3;
    // Cuts the end first, then the start: 2 to 3 keeps nine bytes and drops three. The `min` below
    // stops `substr` from throwing when `from` lies past the end.
    text = text.substr(0, kBytes * std::max(to, 0));
    return std::string(text.substr(std::min(kBytes * std::max(from - 1, 0), text.size())));
}

std::string hex_to_dec(std::uint64_t n) {
    return fmt::format("{:02x}", n & 0xFF);
}

std::string c3_dec_to_hex(std::uint64_t n) {
    return fmt::format("{:06x}", n & 0xFFFFFF);
}

std::string second_to_24time_str(double seconds) {
    const std::int64_t whole = wholeSeconds(seconds);
    // Whole days drop out: 90061 seconds are 25:01:01 and give "1:1:1".
    return fmt::format("{}:{}:{}", whole / 3600 % 24, whole / 60 % 60, whole % 60);
}

std::string second_to_24time_str_with0(double seconds) {
    const std::int64_t whole = wholeSeconds(seconds);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

std::string get_custom_format_time(const std::string& format, std::int64_t time) {
    constexpr std::int64_t kFlag = std::int64_t{1} << 31;
    const std::time_t moment = (time > kFlag ? time - kFlag : time) + MINI_DATE_TIME_BASE;
    std::tm local{};
    localtime_r(&moment, &local);
    std::ostringstream text;
    text << std::put_time(&local, format.c_str());
    return text.str();
}

void print_table_key_value(Log& log, const nlohmann::json& table, int indent) {
    constexpr int kNesting = 6;
    const std::string dots(indent, '.');
    log.debug(dots + std::string(36, '='));
    for (const auto& [key, value] : table.items()) {
        if (value.is_structured()) {
            print_table_key_value(log, value, indent + kNesting);
        } else {
            // `dump` writes JSON, so texts appear in quotes.
            log.debug(dots + key + " " + value.dump());
        }
    }
}

}  // namespace mg::Utils
