#pragma once

#include <optional>
#include <string>

namespace mg {

/// Names one started effect. Ids are never reused, so stopping a stale one stops nothing.
using SoundId = int;

/// How the effects of one kind share the mix, so that a held trigger or a crowd does not pile up into a wall of
/// sound. Past either limit a new effect of the group takes over from the oldest, which fades out at once.
struct VoiceGroup {
    std::string name;
    int most = 1;             ///< How many effects of the group may sound at once.
    int copies = 1;           ///< How many of those may be one and the same file.
    bool ducksMusic = false;  ///< Whether the music steps back a little while one of them sounds.
};

/// One music track and any number of effects, named by asset path. A sound that cannot be played is silent.
/// Volumes run from 0 to 1, and one outside is taken to the nearer end.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts the track from its beginning in place of any other, looping while `loop`; a track that cannot be
    /// played leaves the music stopped.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    /// Stops the track for good, so that only a new play starts music again; with `release` its data is let go too.
    virtual void stopMusic(bool release) = 0;
    /// Holds a playing track where it is, and does nothing to one that is stopped.
    virtual void pauseMusic() = 0;
    /// Lets a paused track go on from where it was held, and does nothing to one that is playing or stopped.
    virtual void resumeMusic() = 0;
    /// Takes the track back to its beginning, leaving it playing or paused as it was, and a stopped one stopped.
    virtual void rewindMusic() = 0;
    /// Whether a track plays now: false while it is paused, after a stop and once a track without a loop is over.
    virtual bool isMusicPlaying() const = 0;
    /// The music's volume as last set, 1 at first.
    virtual double musicVolume() const = 0;
    /// Sets the music's volume, for the present track and those after it.
    virtual void setMusicVolume(double volume) = 0;

    /// Starts an effect, looping while `loop`, under an id that no effect had before; nothing when it cannot be
    /// played.
    virtual std::optional<SoundId> playEffect(const std::string& path, bool loop) = 0;
    /// Whether the effect plays now: false once it is stopped, and for one that ended or had to make room for others.
    virtual bool isEffectPlaying(SoundId id) const = 0;
    /// Stops that one effect; an id that has ended, or was never given, stops nothing.
    virtual void stopEffect(SoundId id) = 0;
    /// Stops every effect that plays, and none that is started afterwards.
    virtual void stopAllEffects() = 0;
    /// Sets the volume of every effect, those that play and those to come.
    virtual void setEffectsVolume(double volume) = 0;
    /// Decodes an effect now, so that its first play costs nothing; one that cannot be played stays silent.
    virtual void preloadEffect(const std::string& path) = 0;
    /// Lets go of an effect's decoded data, which stops it wherever it plays; a later play decodes it again.
    virtual void unloadEffect(const std::string& path) = 0;
    /// Puts an effect into a group, for the plays that start from now on; an effect is in no group at first.
    virtual void groupEffect(const std::string& path, const VoiceGroup& group) = 0;
};

}  // namespace mg
