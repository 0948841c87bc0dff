#pragma once

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AssetFolder.h"
#include "engine/platform/Audio.h"

namespace mg {

/// Plays nothing and remembers what was started. An effect lasts until it is stopped.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(const AssetFolder& assets) : assets_(assets) {}

    /// The sounds and tracks started since the last call.
    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }
    /// Every sound that was asked for and has no file.
    const std::set<std::string>& missing() const { return missing_; }

    void playMusic(const std::string& path, bool /*loop*/) override { musicPlaying_ = start(path); }
    void stopMusic(bool /*release*/) override { musicPlaying_ = false; }
    void pauseMusic() override { musicPlaying_ = false; }
    void resumeMusic() override { musicPlaying_ = true; }
    void rewindMusic() override {}
    bool isMusicPlaying() const override { return musicPlaying_; }
    double musicVolume() const override { return musicVolume_; }
    void setMusicVolume(double volume) override { musicVolume_ = volume; }

    std::optional<SoundId> playEffect(const std::string& path, bool /*loop*/) override {
        preloadEffect(path);
        return start(path) ? std::optional(++lastId_) : std::nullopt;
    }
    bool isEffectPlaying(SoundId id) const override {
        return id > allStoppedAt_ && id <= lastId_ && !stopped_.contains(id);
    }
    void stopEffect(SoundId id) override { stopped_.insert(id); }
    void stopAllEffects() override { allStoppedAt_ = lastId_; }
    void setEffectsVolume(double /*volume*/) override {}
    void preloadEffect(const std::string& path) override {
        if (onEffectNeeded) onEffectNeeded(path);
    }
    void unloadEffect(const std::string& /*path*/) override {}

    /// Called wherever a mixer would have to have the effect decoded.
    std::function<void(const std::string& path)> onEffectNeeded;

private:
    bool start(const std::string& path) {
        started_.push_back(path);
        if (seen_.insert(path).second && !assets_.exists(path)) missing_.insert(path);
        return !missing_.contains(path);
    }

    const AssetFolder& assets_;
    std::vector<std::string> started_;
    std::set<std::string> seen_;
    std::set<std::string> missing_;
    std::set<SoundId> stopped_;
    SoundId lastId_ = 0;
    SoundId allStoppedAt_ = 0;
    double musicVolume_ = 1;
    bool musicPlaying_ = false;
};

}  // namespace mg
