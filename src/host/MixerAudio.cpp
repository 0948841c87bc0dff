/*
 * Plays music through SDL_mixer and mixes the effects over it in a hook that runs on the device's
 * thread. The music arrives in the buffer, the voices are added, a listener may hear both, and the
 * limiter has the last word. Calls from the game change the voices and the listener under one
 * mutex, which the hook holds while it uses them. Without a usable device the object stays closed:
 * playback calls do nothing and queries answer that nothing sounds.
 */
#include "host/MixerAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include "engine/base/AssetFolder.h"
#include "engine/base/Log.h"

namespace mg {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second, 1024 frames are about 23 ms, so a new effect waits up to about that
// long for the next buffer.
constexpr int kBufferSamples = 1024;
constexpr int kEndlessly = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// With no sound card, the system's sound library prints a page of complaints, which the player is spared.
bool openDeviceQuietly() {
    // The redirection holds for the whole process, so what other threads print to the error stream
    // meanwhile is lost too. The copy is what lets the stream be put back afterwards.
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    // Everything is summed in floating point, which holds a sum far past full scale; the limiter then brings it
    // under full scale before the device's own format can cut it.
    const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) == 0;
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return opened;
}

// The length is in bytes: 8 bytes are two floats, one stereo frame. The span only borrows the
// chunk's memory, so voices that read it must stop before the chunk is freed.
std::span<const float> samplesOf(const Mix_Chunk& chunk) {
    return {reinterpret_cast<const float*>(chunk.abuf), chunk.alen / sizeof(float)};
}

}  // namespace

MixerAudio::MixerAudio(const AssetFolder& assets, Log& log) : assets_(assets), log_(log) {
    open_ = subsystem_.isRunning() && openDeviceQuietly();
    if (!open_) {
        log.debug(std::string("running without sound: ") + SDL_GetError());
        return;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with another rate or channel count than was asked for, so the
    // limiter and the voices are built from what it reports.
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_F32SYS) {
        // Effects are decoded to the device's format, and only floats are mixed here.
        log.debug("running without sound: the device takes no floating point");
        Mix_CloseAudio();
        open_ = false;
        return;
    }
    // The mixer gets no channels of its own, since it plays only the music; the effects are voices
    // here.
    Mix_AllocateChannels(0);
    channels_ = std::max(channels, 1);
    limiter_.emplace(rate, channels);
    voices_.emplace(rate, channels);
    // The hook comes last: from here on the device's thread may call it, and it uses the limiter,
    // the voices and the channel count without checking that they are there.
    Mix_SetPostMix(&MixerAudio::mix, this);
}

// The voices stop before the samples they read are freed, and the music and the chunks go while
// the mixer is still open.
MixerAudio::~MixerAudio() {
    stopAllEffects();
    music_.reset();
    effects_.clear();
    if (open_) {
        // The mixer keeps the hook after it closes, and the next device to open would call it before it is set again.
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
    }
    Mix_Quit();
}

// A buffer of 8192 bytes holds 2048 floats, which in stereo counts as 1024 frames heard. The
// limiter runs outside the lock because, once built, it is touched by this thread alone.
void MixerAudio::mix(void* audio, Uint8* stream, int bytes) {
    auto& self = *static_cast<MixerAudio*>(audio);
    const std::span samples(reinterpret_cast<float*>(stream), bytes / sizeof(float));
    {
        const std::lock_guard lock(self.mixing_);
        if (self.effectsBus_.size() < samples.size()) self.effectsBus_.resize(samples.size());
        const std::span effects(self.effectsBus_.data(), samples.size());
        self.voices_->mixInto(samples, effects);
        if (self.listener_) self.tellListener(samples, effects);
    }
    self.limiter_->process(samples);
    self.framesHeard_ += samples.size() / self.channels_;
}

// This runs with the mutex held, so a listener must not call back into methods that lock it, such
// as playEffect. Its spans hold good only during the call, as the next buffer reuses the memory.
void MixerAudio::tellListener(std::span<const float> mixed, std::span<const float> effects) {
    // What the mix now holds, less what the effects added, is the music as it was ducked.
    musicBus_.resize(mixed.size());
    for (std::size_t at = 0; at < mixed.size(); ++at) musicBus_[at] = mixed[at] - effects[at];
    listener_(musicBus_, effects);
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (!open_) return;
    // The old music is halted and freed before the new file loads, so a file that fails leaves
    // silence.
    stopMusic(true);
    music_.reset(Mix_LoadMUS(assets_.fullPath(path).c_str()));
    if (music_ == nullptr || Mix_PlayMusic(music_.get(), loop ? kEndlessly : 0) != 0) reportSilent(path);
}

void MixerAudio::stopMusic(bool release) {
    if (open_) Mix_HaltMusic();
    if (release) music_.reset();
}

void MixerAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void MixerAudio::rewindMusic() {
    if (open_) Mix_RewindMusic();
}

bool MixerAudio::isMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void MixerAudio::setMusicVolume(double volume) {
    // The volume is remembered even without a device, so that it reads back as set, within 0 to 1.
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

std::optional<SoundId> MixerAudio::playEffect(const std::string& path, bool loop) {
    // The file is decoded before the lock is taken, so that a slow first load does not hold up the
    // device's thread.
    const Mix_Chunk* chunk = effect(path);
    if (chunk == nullptr) return std::nullopt;
    const auto group = groups_.find(path);
    const std::lock_guard lock(mixing_);
    voices_->start(++lastId_, samplesOf(*chunk), loop, group != groups_.end() ? &group->second : nullptr);
    return lastId_;
}

bool MixerAudio::isEffectPlaying(SoundId id) const {
    const std::lock_guard lock(mixing_);
    return open_ && voices_->isPlaying(id);
}

void MixerAudio::stopEffect(SoundId id) {
    if (!open_) return;
    const std::lock_guard lock(mixing_);
    voices_->stop(id);
}

void MixerAudio::stopAllEffects() {
    if (!open_) return;
    const std::lock_guard lock(mixing_);
    voices_->stopAll();
}

void MixerAudio::setEffectsVolume(double volume) {
    if (!open_) return;
    const std::lock_guard lock(mixing_);
    // Rounding to the mixer's 128 steps puts effects on the same scale as the music: 0.3 becomes
    // 38 / 128, about 0.297.
    voices_->setVolume(mixerVolume(volume) / static_cast<double>(MIX_MAX_VOLUME));
}

// The voices that play these samples are stopped before the chunk is freed. An entry whose load
// failed is erased as well, so the next use tries the file again.
void MixerAudio::unloadEffect(const std::string& path) {
    const auto found = effects_.find(path);
    if (found == effects_.end()) return;
    if (found->second != nullptr) {
        const std::lock_guard lock(mixing_);
        voices_->stopPlaying(samplesOf(*found->second));
    }
    effects_.erase(found);
}

void MixerAudio::groupEffect(const std::string& path, const VoiceGroup& group) {
    groups_[path] = group;
}

int MixerAudio::voicesSounding() const {
    if (!open_) return 0;
    const std::lock_guard lock(mixing_);
    return static_cast<int>(voices_->voiceCount());
}

// Once this returns, the old listener is no longer running and will not be called again. An empty
// one ends the listening.
void MixerAudio::listen(Listener listener) {
    const std::lock_guard lock(mixing_);
    listener_ = std::move(listener);
}

// A failed load stays in the map as null, so later calls neither read the file nor report it again
// until it is unloaded.
Mix_Chunk* MixerAudio::effect(const std::string& path) {
    if (!open_) return nullptr;
    const auto [entry, isNew] = effects_.try_emplace(path);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(assets_.fullPath(path).c_str()));
        if (entry->second == nullptr) reportSilent(path);
    }
    return entry->second.get();
}

void MixerAudio::reportSilent(const std::string& path) const {
    // Some sounds are optional, but a file that is there should play.
    const std::string line = path + " is silent: " + Mix_GetError();
    assets_.exists(path) ? log_.error(line) : log_.debug(line);
}

}  // namespace mg
