#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace mg {
class Log;
}

/// The functions on texts and numbers that no screen needs.
namespace mg::Utils {

/// Added to every time that `get_custom_format_time` writes.
inline constexpr std::int64_t MINI_DATE_TIME_BASE = 0;

/// Cuts toward zero.
double getIntPart(double x);
/// Halves go up: -2.5 gives -2.
double math_round(double x);

// Stand-ins that hand their number back whole.
constexpr std::int64_t low_word(std::int64_t x) {
    return x;
}
constexpr std::int64_t high_word(std::int64_t x) {
    return x;
}
constexpr std::int64_t low_byte(std::int64_t x) {
    return x;
}
constexpr std::int64_t high_byte(std::int64_t x) {
    return x;
}

/// Positions count from 1 at the lowest byte or bit.
int get_byte_by_position(std::int64_t n, int position);
int get_bit_by_position(std::int64_t n, int position);
/// A byte read as a signed value: 255 gives -1.
constexpr int complement_to_num(int byte) {
    return static_cast<std::int8_t>(byte);
}

/// The characters `from` to `to`, counted from 1, of a text of three-byte characters.
std::string get_chinese_char(std::string_view text, int from, int to);

/// Despite their names, these give the last two and the last six hexadecimal digits of a number.
std::string hex_to_dec(std::uint64_t n);
std::string c3_dec_to_hex(std::uint64_t n);

/// The time of day without leading zeros, as "1:1:1".
std::string second_to_24time_str(double seconds);
/// The minutes and seconds within the hour, as "02:05".
std::string second_to_24time_str_with0(double seconds);
/// A time since the epoch as local time, in a format of `strftime`. A flag in bit 31 of the time is ignored.
std::string get_custom_format_time(const std::string& format, std::int64_t time);

/// Logs each key and value, and nested tables six dots deeper.
void print_table_key_value(Log& log, const nlohmann::json& table, int indent = 0);

}  // namespace mg::Utils
