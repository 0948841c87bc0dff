/*
 * Forwards sound calls to a real device and repeats some of them on a RecordingAudio beside it.
 * Starts, music stops, pauses and resumes, and groupings go to the notes first and then to the
 * device. Rewinds, volumes, preloads, unloads and effect stops reach the device alone, as do the
 * questions, so the notes' own view of which effects still play is not kept up to date.
 */
#pragma once

#include "harness/RecordingAudio.h"

namespace mg {

/// Plays on a sound device and notes what starts on the recording beside it, so that a harness that hears still
/// knows what it played. The device's answers are the ones given.
class HearingAudio final : public Audio {
public:
    HearingAudio(Audio& device, RecordingAudio& notes) : device_(device), notes_(notes) {}

    void playMusic(const std::string& path, bool loop) override {
        notes_.playMusic(path, loop);
        device_.playMusic(path, loop);
    }
    void stopMusic(bool release) override {
        notes_.stopMusic(release);
        device_.stopMusic(release);
    }
    void pauseMusic() override {
        notes_.pauseMusic();
        device_.pauseMusic();
    }
    void resumeMusic() override {
        notes_.resumeMusic();
        device_.resumeMusic();
    }
    void rewindMusic() override { device_.rewindMusic(); }
    bool isMusicPlaying() const override { return device_.isMusicPlaying(); }
    double musicVolume() const override { return device_.musicVolume(); }
    void setMusicVolume(double volume) override { device_.setMusicVolume(volume); }

    // The id returned is the device's; the one from the notes is dropped. The notes number effects
    // by their own count, so an id given out here must not be asked of them.
    std::optional<SoundId> playEffect(const std::string& path, bool loop) override {
        notes_.playEffect(path, loop);
        return device_.playEffect(path, loop);
    }
    bool isEffectPlaying(SoundId id) const override { return device_.isEffectPlaying(id); }
    void stopEffect(SoundId id) override { device_.stopEffect(id); }
    void stopAllEffects() override { device_.stopAllEffects(); }
    void setEffectsVolume(double volume) override { device_.setEffectsVolume(volume); }
    void preloadEffect(const std::string& path) override { device_.preloadEffect(path); }
    void unloadEffect(const std::string& path) override { device_.unloadEffect(path); }
    void groupEffect(const std::string& path, const VoiceGroup& group) override {
        notes_.groupEffect(path, group);
        device_.groupEffect(path, group);
    }

private:
    // Both are held by reference and must outlive this object.
    Audio& device_;
    RecordingAudio& notes_;
};

}  // namespace mg
