/*
 * Reads a colour written in hexadecimal into four bytes by way of one 32-bit number.
 */
#include "engine/base/Color.h"

#include <charconv>
#include <string>

#include "engine/base/Error.h"

namespace mg {

Color Color::parse(std::string_view text) {
    const char* const end = text.data() + text.size();
    std::uint32_t bits = 0;
    const bool shaped = (text.size() == 7 || text.size() == 9) && text[0] == '#';
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw Error("\"" + std::string(text) + "\" is not a colour");
    }
    // Six digits get an opaque alpha: "#FF8000" reads as FF8000 and becomes FF8000FF, thus 255,
    // 128, 0, 255.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<std::uint8_t>(bits >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

}  // namespace mg
