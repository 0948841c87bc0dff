#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace mg {

class Log;

/// The game's music and sound effects, each behind a switch. Setting a switch neither starts nor stops a sound.
class AudioManager final {
public:
    AudioManager(Audio& audio, Log& log) : audio_(audio), log_(log) {}

    void set_is_play_music(bool on) { musicOn_ = on; }
    void set_play_sound_effect(bool on) { effectsOn_ = on; }
    /// The music switch, which the profile's music setting turns. The buttons' clicks follow it too.
    bool musicIsOn() const { return musicOn_; }

    /// Starts a track, or with an empty path the remembered one, even if it is playing.
    void playBackgroundMusic(const std::string& path, bool loop);
    /// Starts a track unless it is the remembered one.
    void playBackgroundMusicNoCover(const std::string& path, bool loop);
    /// Remembers a track without playing it.
    void setBackgoundMusic(std::string path) { BackgoundMusic = std::move(path); }
    /// This and pausing also forget the track.
    void stopBackgroundMusic(bool release = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic() { audio_.resumeMusic(); }
    void rewindBackgroundMusic() { audio_.rewindMusic(); }
    bool isBackgroundMusicPlaying() const { return audio_.isMusicPlaying(); }
    double getBackgroundMusicVolume() const { return audio_.musicVolume(); }
    /// A volume of 0 turns the music switch off and pauses; any other turns it on.
    void setBackgroundMusicVolume(double volume);

    /// Gives no id while effects are off, or when the file cannot be played.
    std::optional<SoundId> playEffect(const std::string& path, bool loop = false);
    /// Whether the latest play of that file still runs.
    bool isEffectPlaying(const std::string& path) const;
    void stopEffect(std::optional<SoundId> id);
    void stopAllEffects() { audio_.stopAllEffects(); }
    /// A volume of 0 turns the effects switch off; any other turns it on.
    void setEffectsVolume(double volume);
    void preloadEffect(const std::string& path);
    void preload(const std::vector<std::string>& paths);
    void unloadEffect(const std::string& path);
    /// Puts an effect into a group that limits how many of its kind sound at once.
    void groupEffect(const std::string& path, const VoiceGroup& group) { audio_.groupEffect(path, group); }

private:
    Audio& audio_;
    Log& log_;
    bool musicOn_ = true;
    bool effectsOn_ = true;
    std::string BackgoundMusic;  ///< The remembered track.
    std::set<std::string> LoadEffectFile;
    std::map<std::string, SoundId> LoadEffectSoundId;  ///< Each file's latest play.
};

}  // namespace mg
