/*
 * Decodes UTF-8 and judges, from two characters, whether a line may break between them and how
 * natural a pause is there. The layout asks mayBreakBetween() first, and seamBetween() only where
 * a break is allowed.
 */
#include "engine/text/Unicode.h"

#include <bit>

namespace mg {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// The space is among them, so spaces stay at the end of the line they follow.
constexpr std::u32string_view kNeverStartLine =
    U" !%),.:;?]}»’”…、。，．：；？！）］｝」』】》〉・ー～％々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndLine = U"$([{«‘“¿¡（［｛「『【《〈";

bool isWrittenWithoutSpaces(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF);
}

bool isHiragana(char32_t character) {
    return character >= U'ぁ' && character <= U'ゟ';
}

/// Loanwords are written in katakana, so where a run of it meets a number or a kanji, a word ends, though the
/// number may still belong to it, as in "レベル4".
bool isKatakana(char32_t character) {
    return character >= U'゠' && character <= U'ヿ';
}

bool isAmong(std::u32string_view characters, char32_t character) {
    return characters.find(character) != std::u32string_view::npos;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    // C3 A9 has a lead with two set bits, so its 3 and one more byte give 3 << 6 | 0x29 = 0xE9. A
    // sequence cut short becomes one replacement, and the byte that cut it starts the next
    // character.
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
    if (isAmong(kNeverStartLine, after) || isAmong(kNeverEndLine, before)) return false;
    // A hyphen before a digit holds on to it, so "-5" stays whole.
    if (before == U'-') return after < U'0' || after > U'9';
    return before == U' ' || before == kSoftHyphen || isWrittenWithoutSpaces(before) || isWrittenWithoutSpaces(after);
}

// The first test that holds decides. Digits come before the scripts, so "4枚" is WithinPhrase,
// while の before 本 gives Phrase and ル before 4 gives Word.
Seam seamBetween(char32_t before, char32_t after) {
    if (isAmong(U".!?。！？", before)) return Seam::Sentence;
    if (isAmong(U",;，、；", before)) return Seam::Clause;
    if (before == U'-' || before == kSoftHyphen || (before >= U'0' && before <= U'9')) return Seam::WithinPhrase;
    if (!isWrittenWithoutSpaces(before) && !isWrittenWithoutSpaces(after)) return Seam::Phrase;
    if (isAmong(U"を了的", before) || (isHiragana(before) && !isHiragana(after))) return Seam::Phrase;
    return isKatakana(before) && !isKatakana(after) && !isHiragana(after) ? Seam::Word : Seam::WithinPhrase;
}

}  // namespace mg
