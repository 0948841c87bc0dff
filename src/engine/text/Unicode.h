#pragma once

#include <string>
#include <string_view>

namespace mg {

/// Marks where a long word may be broken, and is seen as a hyphen only there.
inline constexpr char32_t kSoftHyphen = 0xAD;

/// The characters of a UTF-8 text. A broken sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Whether a line may end between two characters: after a space, a hyphen or a soft hyphen, and within Chinese and
/// Japanese wherever that parts no punctuation or small kana from what it belongs to.
bool mayBreakBetween(char32_t before, char32_t after);

/// How much a permitted break disturbs the reading, from least to most.
enum class Seam { Sentence, Clause, Phrase, Word, WithinPhrase };

/// What a break after `before`, the last character other than a space, would part. Chinese and Japanese phrases
/// are told by their endings: a particle, or the last of some hiragana; a word of katakana ends where they stop.
Seam seamBetween(char32_t before, char32_t after);

}  // namespace mg
