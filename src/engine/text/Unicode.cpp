#include "engine/text/Unicode.h"

#include <bit>

namespace mg {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::u32string_view kNeverStartLine =
    U" !%),.:;?]}»’”…、。，．：；？！）］｝」』】》〉・ー～％々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndLine = U"$([{«‘“¿¡（［｛「『【《〈";

bool isWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    for (std::size_t index = 0; index < text.size();) {
        const auto lead = static_cast<unsigned char>(text[index++]);
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7F >> length);
        int missing = length == 0 ? 0 : length - 1;
        for (; missing > 0 && index < text.size() && (text[index] & 0xC0) == 0x80; --missing) {
            character = character << 6 | (text[index++] & 0x3F);
        }
        characters += missing > 0 || length == 1 || length > 4 ? kReplacement : character;
    }
    return characters;
}

bool mayBreakBetween(char32_t before, char32_t after) {
    constexpr auto kNowhere = std::u32string_view::npos;
    if (kNeverStartLine.find(after) != kNowhere || kNeverEndLine.find(before) != kNowhere) return false;
    if (before == U'-') return after < U'0' || after > U'9';
    return before == U' ' || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

}  // namespace mg
