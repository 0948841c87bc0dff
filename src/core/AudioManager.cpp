/*
 * Passes music and effects on to the platform's audio, subject to the two switches, and keeps the
 * state that it needs for that. The remembered track decides whether a request starts music anew,
 * and the records of effects serve preloading and the question whether a file still sounds.
 */
#include "core/AudioManager.h"

#include "engine/base/Log.h"

namespace mg {

void AudioManager::playBackgroundMusic(const std::string& path, bool loop) {
    // With the music off, the path is not even remembered.
    if (!musicOn_) return;
    if (!path.empty()) BackgoundMusic = path;
    if (!BackgoundMusic.empty()) audio_.playMusic(BackgoundMusic, loop);
}

void AudioManager::playBackgroundMusicNoCover(const std::string& path, bool loop) {
    if (path != BackgoundMusic) playBackgroundMusic(path, loop);
}

void AudioManager::stopBackgroundMusic(bool release) {
    audio_.stopMusic(release);
    // With no track remembered, playBackgroundMusicNoCover will start this same one again when
    // asked.
    BackgoundMusic.clear();
}

void AudioManager::pauseBackgroundMusic() {
    audio_.pauseMusic();
    BackgoundMusic.clear();
}

void AudioManager::setBackgroundMusicVolume(double volume) {
    audio_.setMusicVolume(volume);
    musicOn_ = volume != 0;
    if (!musicOn_) pauseBackgroundMusic();
}

std::optional<SoundId> AudioManager::playEffect(const std::string& path, bool loop) {
    const std::optional<SoundId> id = effectsOn_ ? audio_.playEffect(path, loop) : std::nullopt;
    if (id) {
        LoadEffectFile.insert(path);
        // A second play of a file replaces the first one's id, so isEffectPlaying no longer sees
        // the first, even if it still runs.
        LoadEffectSoundId[path] = *id;
    }
    return id;
}

bool AudioManager::isEffectPlaying(const std::string& path) const {
    const auto latest = LoadEffectSoundId.find(path);
    if (latest == LoadEffectSoundId.end()) return false;
    log_.debug("isEffectPlaying..............");
    return audio_.isEffectPlaying(latest->second);
}

void AudioManager::stopEffect(std::optional<SoundId> id) {
    if (id) audio_.stopEffect(*id);
}

void AudioManager::setEffectsVolume(double volume) {
    audio_.setEffectsVolume(volume);
    effectsOn_ = volume != 0;
}

void AudioManager::preloadEffect(const std::string& path) {
    // The insert succeeds only for a path not yet played or preloaded here, so repeated calls load
    // once, until unloadEffect erases the path.
    if (LoadEffectFile.insert(path).second) audio_.preloadEffect(path);
}

void AudioManager::preload(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) audio_.preloadEffect(path);
}

void AudioManager::unloadEffect(const std::string& path) {
    audio_.unloadEffect(path);
    LoadEffectFile.erase(path);
}

}  // namespace mg
