#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Owned.h"
#include "engine/platform/Audio.h"
#include "host/Limiter.h"
#include "host/SdlSubsystem.h"
#include "host/VoiceMix.h"

namespace mg {

class AssetFolder;
class Log;

/// Sound through SDL_mixer, which allows one such object at a time. With no sound device it is mute. The mixer
/// streams the music and decodes each effect at its first use, which is then kept; the effects themselves are mixed
/// over the music here, so that their groups can limit them and duck the music beneath them. Every file plays at
/// its own level, less the limiter's headroom, and what they add up to is limited so that the waveform never comes
/// near full scale.
class MixerAudio final : public Audio {
public:
    /// What the device was given in one buffer: the music as it was mixed, after any ducking, and the effects, each
    /// before the limiter.
    using Listener = std::function<void(std::span<const float> music, std::span<const float> effects)>;

    MixerAudio(const AssetFolder& assets, Log& log);
    ~MixerAudio() override;

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic(bool release) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void rewindMusic() override;
    bool isMusicPlaying() const override;
    double musicVolume() const override { return musicVolume_; }
    void setMusicVolume(double volume) override;

    std::optional<SoundId> playEffect(const std::string& path, bool loop) override;
    bool isEffectPlaying(SoundId id) const override;
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(double volume) override;
    void preloadEffect(const std::string& path) override { effect(path); }
    void unloadEffect(const std::string& path) override;
    void groupEffect(const std::string& path, const VoiceGroup& group) override;

    /// The frames that the device has been given so far, by which a recording can keep time with what it hears.
    std::uint64_t framesHeard() const { return framesHeard_; }
    /// How many effects sound now, fading or not.
    int voicesSounding() const;
    /// Hands each buffer to the listener as well, on the device's thread, until another listener replaces it.
    void listen(Listener listener);

private:
    /// Runs on the sound device's thread, with the music mixed into the buffer and nothing else.
    static void mix(void* audio, Uint8* stream, int bytes);
    void tellListener(std::span<const float> mixed, std::span<const float> effects);
    /// Null for one that cannot be played.
    Mix_Chunk* effect(const std::string& path);
    void reportSilent(const std::string& path) const;

    const AssetFolder& assets_;
    Log& log_;
    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::optional<Limiter> limiter_;
    /// Kept from the device's thread while this one changes the voices or the listener.
    mutable std::mutex mixing_;
    std::optional<VoiceMix> voices_;
    std::size_t channels_ = 2;
    std::vector<float> effectsBus_;  ///< Scratch for what the effects add to one buffer, and the music beside it.
    std::vector<float> musicBus_;
    Listener listener_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    double musicVolume_ = 1;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::map<std::string, VoiceGroup> groups_;  ///< By file.
    SoundId lastId_ = 0;
    std::atomic<std::uint64_t> framesHeard_ = 0;
};

}  // namespace mg
