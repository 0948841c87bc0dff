#pragma once

#include <cstddef>
#include <string>

namespace mg {

/// Shows a sentence in a box of the desktop's own, for a player who started the game from a launcher and sees no
/// terminal, and returns when it has been closed. Where there is no desktop to show it on, it does nothing.
void showErrorBox(const std::string& sentence);

/// The sentence broken at spaces into lines of at most `width` characters, since some desktops' boxes do not wrap
/// and show only the middle of a long line. A longer word has a line of its own, and is cut into several, best after
/// a slash, when it is much longer. Breaks that the sentence has stay. Past `mostLines` lines, the last says "..." in
/// place of the rest.
std::string wrapped(const std::string& sentence, std::size_t width, std::size_t mostLines);

}  // namespace mg
