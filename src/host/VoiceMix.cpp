#include "host/VoiceMix.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace mg {
namespace {

/// How quickly the music steps back when a gun fires: at once to the ear, yet without a click.
constexpr double kAttackSeconds = 0.04;
/// How slowly it comes back after the last of them has rung out, so that a short pause between bursts does not
/// pump it up and down.
constexpr double kReleaseSeconds = 0.3;
/// Over how long the effects' level is taken: long enough that a lone report or blast, loud as it is for a moment,
/// is no crowd, while a held trigger is; and long enough that the crowd's turning down follows a fight's swell
/// rather than each burst, and so leaves the lulls and the bursts their difference.
constexpr double kListeningSeconds = 4;
constexpr double kCrowdAttackSeconds = 0.3;
constexpr double kCrowdReleaseSeconds = 2;

double shareEachFrame(double seconds, int rate) {
    return 1 - std::exp(-1 / (seconds * rate));
}

}  // namespace

VoiceMix::VoiceMix(int rate, int channels)
    : channels_(std::max(channels, 1)),
      fadeStep_(1 / (kFadeSeconds * rate)),
      attack_(shareEachFrame(kAttackSeconds, rate)),
      release_(shareEachFrame(kReleaseSeconds, rate)),
      duckGain_(std::pow(10, kDuck / 20)),
      listening_(shareEachFrame(kListeningSeconds, rate)),
      crowdPower_(std::pow(10, kCrowdLevel / 10)),
      crowdAttack_(shareEachFrame(kCrowdAttackSeconds, rate)),
      crowdRelease_(shareEachFrame(kCrowdReleaseSeconds, rate)) {}

void VoiceMix::start(SoundId id, std::span<const float> samples, bool loop, const VoiceGroup* group) {
    if (group != nullptr) {
        const auto sameFile = [&](const Voice& voice) {
            return voice.group == group->name && voice.samples.data() == samples.data();
        };
        makeRoom(group->copies, sameFile);
        makeRoom(group->most, [&](const Voice& voice) { return voice.group == group->name; });
    }
    if (voices_.size() >= kMostVoices) dropOne();
    voices_.push_back({.id = id,
                       .samples = samples,
                       .loops = loop,
                       .group = group != nullptr ? group->name : "",
                       .ducks = group != nullptr && group->ducksMusic});
}

template <typename Picks>
void VoiceMix::makeRoom(int room, const Picks& picks) {
    const auto counts = [&](const Voice& voice) { return !voice.fading && picks(voice); };
    auto sounding = std::ranges::count_if(voices_, counts);
    for (Voice& voice : voices_) {
        if (sounding < std::max(room, 1)) return;
        if (!counts(voice)) continue;
        voice.fading = true;
        --sounding;
    }
}

void VoiceMix::dropOne() {
    const auto worth = [](const Voice& voice) { return std::tuple(!voice.fading, voice.loops, voice.id); };
    voices_.erase(std::ranges::min_element(voices_, {}, worth));
}

void VoiceMix::stop(SoundId id) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.id == id; });
}

void VoiceMix::stopPlaying(std::span<const float> samples) {
    std::erase_if(voices_, [&](const Voice& voice) { return voice.samples.data() == samples.data(); });
}

bool VoiceMix::isPlaying(SoundId id) const {
    return std::ranges::find(voices_, id, &Voice::id) != voices_.end();
}

void VoiceMix::mixInto(std::span<float> stream, std::span<float> voices) {
    std::ranges::fill(voices, 0.0F);
    const bool wanted = std::ranges::any_of(voices_, [](const Voice& voice) { return voice.ducks && !voice.fading; });
    std::erase_if(voices_, [&](Voice& voice) { return mixVoice(voice, voices); });
    blend(stream, voices, wanted);
}

bool VoiceMix::mixVoice(Voice& voice, std::span<float> voices) {
    const auto volume = static_cast<float>(volume_);
    for (std::size_t start = 0; start + channels_ <= voices.size(); start += channels_) {
        if (voice.at >= voice.samples.size()) {
            if (!voice.loops || voice.samples.empty()) return true;
            voice.at = 0;
        }
        if (voice.fading) voice.gain -= fadeStep_;
        if (voice.gain <= 0) return true;
        const auto gain = static_cast<float>(voice.gain) * volume;
        for (std::size_t channel = 0; channel < channels_ && voice.at < voice.samples.size(); ++channel) {
            voices[start + channel] += voice.samples[voice.at++] * gain;
        }
    }
    return false;
}

// The crowd's gain turns the music down with the effects, so that the guns keep the same lead over it.
void VoiceMix::blend(std::span<float> stream, std::span<float> voices, bool ducked) {
    const double duck = ducked ? duckGain_ : 1;
    const double kept = (1 - 1 / kCrowdRatio) / 2;
    for (std::size_t start = 0; start + channels_ <= stream.size(); start += channels_) {
        double power = 0;
        for (std::size_t sample = start; sample < start + channels_; ++sample) power += voices[sample] * voices[sample];
        meanPower_ += (power / static_cast<double>(channels_) - meanPower_) * listening_;
        const double crowd = meanPower_ > crowdPower_ ? std::pow(crowdPower_ / meanPower_, kept) : 1;
        crowdGain_ += (crowd - crowdGain_) * (crowd < crowdGain_ ? crowdAttack_ : crowdRelease_);
        musicGain_ += (duck - musicGain_) * (duck < musicGain_ ? attack_ : release_);
        for (std::size_t sample = start; sample < start + channels_; ++sample) {
            voices[sample] = static_cast<float>(voices[sample] * crowdGain_);
            stream[sample] = static_cast<float>(stream[sample] * musicGain_ * crowdGain_) + voices[sample];
        }
    }
}

}  // namespace mg
