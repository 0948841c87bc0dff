#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/AssetFolder.h"
#include "engine/platform/Audio.h"

namespace mg {

/// Plays nothing and remembers what was started. An effect lasts until it is stopped or unloaded, and a track until
/// it is stopped or paused.
class RecordingAudio final : public Audio {
public:
    explicit RecordingAudio(const AssetFolder& assets) : assets_(assets) {}

    /// The sounds and tracks started since the last call.
    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }
    /// Every sound that was asked for and has no file.
    const std::set<std::string>& missing() const { return missing_; }

    void playMusic(const std::string& path, bool /*loop*/) override {
        music_ = start(path) ? Music::Playing : Music::Stopped;
    }
    void stopMusic(bool /*release*/) override { music_ = Music::Stopped; }
    void pauseMusic() override {
        if (music_ == Music::Playing) music_ = Music::Paused;
    }
    void resumeMusic() override {
        if (music_ == Music::Paused) music_ = Music::Playing;
    }
    void rewindMusic() override {}
    bool isMusicPlaying() const override { return music_ == Music::Playing; }
    double musicVolume() const override { return musicVolume_; }
    void setMusicVolume(double volume) override { musicVolume_ = std::clamp(volume, 0.0, 1.0); }

    std::optional<SoundId> playEffect(const std::string& path, bool /*loop*/) override {
        preloadEffect(path);
        if (!start(path)) return std::nullopt;
        effectPaths_.push_back(&*seen_.find(path));
        return ++lastId_;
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
    void unloadEffect(const std::string& path) override {
        for (SoundId id = allStoppedAt_ + 1; id <= lastId_; ++id) {
            if (*effectPaths_[id - 1] == path) stopped_.insert(id);
        }
    }

    void groupEffect(const std::string& path, const VoiceGroup& group) override { groups_[path] = group; }
    /// The group that an effect was put into last, if any.
    const VoiceGroup* groupOf(const std::string& path) const {
        const auto found = groups_.find(path);
        return found != groups_.end() ? &found->second : nullptr;
    }

    /// Called wherever a mixer would have to have the effect decoded.
    std::function<void(const std::string& path)> onEffectNeeded;

private:
    enum class Music { Stopped, Playing, Paused };

    bool start(const std::string& path) {
        started_.push_back(path);
        if (seen_.insert(path).second && !assets_.exists(path)) missing_.insert(path);
        return !missing_.contains(path);
    }

    const AssetFolder& assets_;
    std::vector<std::string> started_;
    std::set<std::string> seen_;
    std::set<std::string> missing_;
    std::vector<const std::string*> effectPaths_;  ///< By id, from 1; they point into `seen_`.
    std::set<SoundId> stopped_;
    std::map<std::string, VoiceGroup> groups_;
    SoundId lastId_ = 0;
    SoundId allStoppedAt_ = 0;
    double musicVolume_ = 1;
    Music music_ = Music::Stopped;
};

}  // namespace mg
