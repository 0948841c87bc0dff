#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "engine/base/Owned.h"
#include "engine/platform/Audio.h"
#include "host/Limiter.h"
#include "host/SdlSubsystem.h"

namespace mg {

class AssetFolder;
class Log;

/// Sound through SDL_mixer, which allows one such object at a time. With no sound device it is mute. Music is
/// streamed, and an effect is decoded at its first use and then kept. Every file plays at its own level, less the
/// limiter's headroom, and what they add up to is limited so that it never reaches full scale.
class MixerAudio final : public Audio {
public:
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
    bool isEffectPlaying(SoundId id) const override { return channelOf(id).has_value(); }
    void stopEffect(SoundId id) override;
    void stopAllEffects() override;
    void setEffectsVolume(double volume) override;
    void preloadEffect(const std::string& path) override { effect(path); }
    void unloadEffect(const std::string& path) override { effects_.erase(path); }

private:
    static constexpr int kChannelCount = 32;

    /// What a channel was last given.
    struct Voice {
        SoundId id = 0;
        bool loops = false;
    };

    /// Runs on the sound device's thread, after all that plays is summed.
    static void limit(void* limiter, Uint8* stream, int bytes);
    /// Null for one that cannot be played.
    Mix_Chunk* effect(const std::string& path);
    std::optional<int> channelOf(SoundId id) const;
    /// An idle channel, or else that of the oldest effect which would end by itself.
    int channelToUse() const;
    void reportSilent(const std::string& path) const;

    const AssetFolder& assets_;
    Log& log_;
    SdlSubsystem subsystem_{SDL_INIT_AUDIO};
    bool open_ = false;
    std::optional<Limiter> limiter_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    double musicVolume_ = 1;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
    std::array<Voice, kChannelCount> voices_;
    SoundId lastId_ = 0;
};

}  // namespace mg
