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
constexpr int kBufferSamples = 1024;
constexpr int kAllChannels = -1;
constexpr int kEndlessly = -1;

int mixerVolume(double volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

/// With no sound card, the system's sound library prints a page of complaints, which the player is spared.
bool openDeviceQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    // The channels are summed in floating point, which holds a sum far past full scale; the limiter then brings it
    // under full scale before the device's own format can cut it.
    const bool opened = Mix_OpenAudio(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples) == 0;
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return opened;
}

}  // namespace

MixerAudio::MixerAudio(const AssetFolder& assets, Log& log) : assets_(assets), log_(log) {
    open_ = subsystem_.isRunning() && openDeviceQuietly();
    if (open_) {
        Mix_AllocateChannels(kChannelCount);
        int rate = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        if (format == AUDIO_F32SYS) {
            limiter_.emplace(rate, channels);
            Mix_SetPostMix(&MixerAudio::limit, &*limiter_);
        }
    } else {
        log.debug(std::string("running without sound: ") + SDL_GetError());
    }
}

MixerAudio::~MixerAudio() {
    music_.reset();
    effects_.clear();
    if (open_) Mix_CloseAudio();
    Mix_Quit();
}

void MixerAudio::limit(void* limiter, Uint8* stream, int bytes) {
    static_cast<Limiter*>(limiter)->process({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void MixerAudio::playMusic(const std::string& path, bool loop) {
    if (!open_) return;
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
    musicVolume_ = std::clamp(volume, 0.0, 1.0);
    if (open_) Mix_VolumeMusic(mixerVolume(volume));
}

std::optional<SoundId> MixerAudio::playEffect(const std::string& path, bool loop) {
    Mix_Chunk* chunk = effect(path);
    const int channel = chunk != nullptr ? Mix_PlayChannel(channelToUse(), chunk, loop ? kEndlessly : 0) : -1;
    if (channel < 0) return std::nullopt;
    voices_[channel] = {++lastId_, loop};
    return lastId_;
}

void MixerAudio::stopEffect(SoundId id) {
    if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void MixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(kAllChannels);
}

void MixerAudio::setEffectsVolume(double volume) {
    if (open_) Mix_Volume(kAllChannels, mixerVolume(volume));
}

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

std::optional<int> MixerAudio::channelOf(SoundId id) const {
    const int channel = static_cast<int>(std::ranges::find(voices_, id, &Voice::id) - voices_.begin());
    return open_ && channel < kChannelCount && Mix_Playing(channel) != 0 ? std::optional(channel) : std::nullopt;
}

int MixerAudio::channelToUse() const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (Mix_Playing(channel) == 0) return channel;
    }
    const auto worth = [](const Voice& voice) { return std::pair(voice.loops, voice.id); };
    return static_cast<int>(std::ranges::min_element(voices_, {}, worth) - voices_.begin());
}

}  // namespace mg
