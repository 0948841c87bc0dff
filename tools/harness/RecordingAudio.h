#pragma once

#include <utility>
#include <vector>

#include "engine/platform/Audio.h"

namespace mg {

/// Plays nothing, and notes each track and effect that is started. An effect is over as soon as it has begun.
class RecordingAudio final : public Audio {
public:
    /// The paths started since the last call, oldest first.
    std::vector<std::string> takeSounds() { return std::exchange(started_, {}); }

    void playMusic(const std::string& path, bool /*loop*/) override {
        started_.push_back(path);
        musicPlaying_ = true;
    }
    void stopMusic(bool /*release*/) override { musicPlaying_ = false; }
    void pauseMusic() override { musicPlaying_ = false; }
    void resumeMusic() override { musicPlaying_ = true; }
    void rewindMusic() override {}
    bool isMusicPlaying() const override { return musicPlaying_; }
    double musicVolume() const override { return musicVolume_; }
    void setMusicVolume(double volume) override { musicVolume_ = volume; }

    std::optional<SoundId> playEffect(const std::string& path, bool /*loop*/) override {
        started_.push_back(path);
        return ++lastId_;
    }
    bool isEffectPlaying(SoundId /*id*/) const override { return false; }
    void stopEffect(SoundId /*id*/) override {}
    void stopAllEffects() override {}
    void setEffectsVolume(double /*volume*/) override {}
    void preloadEffect(const std::string& /*path*/) override {}
    void unloadEffect(const std::string& /*path*/) override {}

private:
    std::vector<std::string> started_;
    SoundId lastId_ = 0;
    double musicVolume_ = 1;
    bool musicPlaying_ = false;
};

}  // namespace mg
