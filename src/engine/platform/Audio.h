#pragma once

#include <optional>
#include <string>

namespace mg {

/// Names one started effect. Ids are never reused, so stopping a stale one stops nothing.
using SoundId = int;

/// One music track and any number of effects, named by asset path. A sound that cannot be played is silent.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts the track from its beginning, in place of any other.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    /// Stops the track; with `release` its data is let go as well.
    virtual void stopMusic(bool release) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void rewindMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    /// Volumes run from 0 to 1.
    virtual double musicVolume() const = 0;
    virtual void setMusicVolume(double volume) = 0;

    /// Starts an effect; nothing when it cannot be played.
    virtual std::optional<SoundId> playEffect(const std::string& path, bool loop) = 0;
    virtual bool isEffectPlaying(SoundId id) const = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(double volume) = 0;
    /// Decodes an effect now, so that its first play costs nothing.
    virtual void preloadEffect(const std::string& path) = 0;
    virtual void unloadEffect(const std::string& path) = 0;
};

}  // namespace mg
