#pragma once

#include "core/AudioManager.h"

namespace mg {

/// Starts the music of a fight, unless it is playing.
inline void playFightMusic(AudioManager& audio) {
    audio.playBackgroundMusicNoCover("sounds/mainfightSound.mp3", true);
}

}  // namespace mg
