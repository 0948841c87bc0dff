#pragma once

#include <string>
#include <string_view>

namespace mg {

/// The characters of a UTF-8 text. A broken sequence becomes the replacement character.
std::u32string decodeUtf8(std::string_view text);

/// Whether a line may end between two characters: after a space or a hyphen, and within Chinese and Japanese
/// wherever that parts no punctuation or small kana from what it belongs to.
bool mayBreakBetween(char32_t before, char32_t after);

}  // namespace mg
