#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/platform/Audio.h"

namespace mg {

/// The effects that sound at once, mixed over the music as a shooter is mixed: each group of effects (the reports,
/// the death cries, the hits) has a limit on how many of it sound together and on how many copies of one file, so
/// that a held trigger or a crowd stays a row of sounds rather than a wall; past a limit the oldest gives way with
/// a fade short enough to go unheard as a fade and long enough not to click. Where the effects still crowd, say two
/// guns held at once, they are turned down together, gently and the more the denser they come, while one that
/// sounds alone keeps its level. While a group that ducks sounds, the music steps back a few decibels, and it comes
/// back smoothly once they have rung out. It knows nothing of a
/// device: the device's thread hands it each buffer with the music already in it, and whoever changes the voices
/// from another thread holds the device's lock meanwhile.
class VoiceMix final {
public:
    static constexpr int kMostVoices = 32;
    static constexpr double kDuck = -6;            ///< dB, by which the music steps back.
    static constexpr double kFadeSeconds = 0.015;  ///< How long a voice that gives way takes to fall silent.
    /// dB of full scale: the mean level of the effects, over the last few seconds, above which they crowd.
    static constexpr double kCrowdLevel = -18;
    static constexpr double kCrowdRatio = 3;  ///< How much of the level above that is kept: a third.

    /// For interleaved samples of so many channels, at so many frames a second.
    VoiceMix(int rate, int channels);

    /// The samples, interleaved as the device takes them, must outlive every play of them.
    void start(SoundId id, std::span<const float> samples, bool loop, const VoiceGroup* group);
    /// Stops a voice at once; an id that has ended stops nothing.
    void stop(SoundId id);
    void stopAll() { voices_.clear(); }
    /// Stops every voice that plays these samples, before they are let go.
    void stopPlaying(std::span<const float> samples);
    /// Whether the voice still sounds, fading or not.
    bool isPlaying(SoundId id) const;
    /// How many voices sound now, fading or not.
    std::size_t voiceCount() const { return voices_.size(); }
    /// The volume of every voice, those that play and those to come.
    void setVolume(double volume) { volume_ = volume; }

    /// Ducks the music that `stream` holds and adds the voices to it. Beside that, `voices` gets what the voices
    /// alone add, and has as many samples as `stream`.
    void mixInto(std::span<float> stream, std::span<float> voices);

private:
    struct Voice {
        SoundId id = 0;
        std::span<const float> samples;
        std::size_t at = 0;
        bool loops = false;
        std::string group;  ///< Empty for none.
        bool ducks = false;
        double gain = 1;
        bool fading = false;
    };

    /// Fades out the oldest voices that the test picks, so that fewer than `room` of them go on sounding.
    template <typename Picks>
    void makeRoom(int room, const Picks& picks);
    /// Takes a voice out where every one sounds, the oldest of those that would end by themselves first.
    void dropOne();
    /// Adds one voice to the buffer, and says whether it has ended.
    bool mixVoice(Voice& voice, std::span<float> voices);
    /// Turns the effects, and the music with them, down where they crowd, ducks the music when asked, and adds
    /// the effects to it.
    void blend(std::span<float> stream, std::span<float> voices, bool ducked);

    std::size_t channels_;
    double fadeStep_;  ///< The gain that a fading voice loses each frame.
    double attack_;    ///< The share of the way down to the duck that each frame goes.
    double release_;   ///< The share of the way back up.
    double duckGain_;
    double musicGain_ = 1;
    double listening_;    ///< The share of the way to each frame's power that the effects' mean level goes.
    double crowdPower_;   ///< The mean power over which the effects crowd.
    double crowdAttack_;  ///< The shares of the way to a lower and to a higher gain that each frame goes.
    double crowdRelease_;
    double meanPower_ = 0;
    double crowdGain_ = 1;
    double volume_ = 1;
    std::vector<Voice> voices_;  ///< Oldest first.
};

}  // namespace mg
