#pragma once

#include <string>

namespace mg {

/// Shows a sentence in a box of the desktop's own, for a player who started the game from a launcher and sees no
/// terminal, and returns when it has been closed. Where there is no desktop to show it on, it does nothing.
void showErrorBox(const std::string& sentence);

}  // namespace mg
