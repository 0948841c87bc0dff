/*
 * Holds the path of the menu's background music.
 */
#pragma once

namespace mg {

inline constexpr const char* kMenuMusic = "sounds/mainbgSound.mp3";

}  // namespace mg
