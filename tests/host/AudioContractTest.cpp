#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "SteadyWave.h"
#include "engine/base/AssetFolder.h"
#include "harness/RecordingAudio.h"
#include "harness/TempFolder.h"
#include "host/MixerAudio.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// Holds each implementation of `Audio` to what the interface promises. The mixer plays on a device that
/// consumes the sound at its pace and keeps none of it.
template <typename Implementation>
class AudioContractTest : public testing::Test {
protected:
    AudioContractTest() {
        folder.write("short.wav", steadyWave(0.05));
        // Long enough not to run out while a test looks at it, so sounds played once use this
        // file. The short one, a twentieth of a second, is played looping.
        folder.write("long.wav", steadyWave(20));
        if constexpr (std::is_same_v<Implementation, MixerAudio>) {
            // SDL reads this variable when its audio starts, so it has to be set before the mixer
            // is made.
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            audio = std::make_unique<MixerAudio>(assets, log);
        } else {
            audio = std::make_unique<RecordingAudio>(assets);
        }
    }

    // Members are destroyed in reverse order: the audio goes first, while its assets, its log and
    // the folder still exist.
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    std::unique_ptr<Audio> audio;
};

using Implementations = testing::Types<RecordingAudio, MixerAudio>;
TYPED_TEST_SUITE(AudioContractTest, Implementations);

TYPED_TEST(AudioContractTest, OnlyPausedMusicResumesAndOnlyAPlayStartsItAfterAStop) {
    // In a typed test the fixture is a dependent base class, so its members are reached through
    // `this->`.
    Audio& audio = *this->audio;
    const struct {
        const char* step;
        std::function<void()> act;
        bool playing;
    } steps[] = {
        {"play", [&] { audio.playMusic("long.wav", true); }, true},
        {"pause", [&] { audio.pauseMusic(); }, false},
        {"rewind while paused", [&] { audio.rewindMusic(); }, false},
        {"resume", [&] { audio.resumeMusic(); }, true},
        {"rewind while playing", [&] { audio.rewindMusic(); }, true},
        {"stop", [&] { audio.stopMusic(false); }, false},
        {"resume after the stop", [&] { audio.resumeMusic(); }, false},
        {"pause and resume after the stop", [&] { audio.pauseMusic(), audio.resumeMusic(); }, false},
        {"rewind after the stop", [&] { audio.rewindMusic(); }, false},
        {"play again", [&] { audio.playMusic("short.wav", true); }, true},
        {"stop and release", [&] { audio.stopMusic(true); }, false},
        {"resume after the release", [&] { audio.resumeMusic(); }, false},
        {"play once", [&] { audio.playMusic("long.wav", false); }, true},
        {"play a missing track", [&] { audio.playMusic("missing.wav", true); }, false},
    };
    // The steps share one audio, and each starts from the state that the one before it left, so
    // their order matters.
    for (const auto& [step, act, playing] : steps) {
        act();
        EXPECT_EQ(audio.isMusicPlaying(), playing) << step;
    }
}

TYPED_TEST(AudioContractTest, TheMusicVolumeIsKeptWithinNoneAndFull) {
    Audio& audio = *this->audio;
    EXPECT_EQ(audio.musicVolume(), 1);
    // All the kept values are exact in binary, which lets them be compared for equality.
    for (const auto& [set, kept] : {std::pair(0.25, 0.25), {2.0, 1.0}, {-1.0, 0.0}, {0.0, 0.0}}) {
        audio.setMusicVolume(set);
        EXPECT_EQ(audio.musicVolume(), kept) << set;
    }
}

TYPED_TEST(AudioContractTest, EachEffectHasItsOwnIdAndPlaysUntilItIsStopped) {
    Audio& audio = *this->audio;
    audio.preloadEffect("long.wav");
    const SoundId looped = audio.playEffect("short.wav", true).value();
    const SoundId once = audio.playEffect("long.wav", false).value();
    EXPECT_NE(looped, once);
    EXPECT_TRUE(audio.isEffectPlaying(looped));
    EXPECT_TRUE(audio.isEffectPlaying(once));

    audio.stopEffect(looped);
    EXPECT_FALSE(audio.isEffectPlaying(looped));
    EXPECT_TRUE(audio.isEffectPlaying(once));
    const SoundId again = audio.playEffect("short.wav", true).value();
    // Neither the id of a stopped effect nor that of one still playing is given again, which makes
    // the stale id below harmless.
    EXPECT_NE(again, looped);
    EXPECT_NE(again, once);
    audio.stopEffect(looped);
    EXPECT_TRUE(audio.isEffectPlaying(again)) << "a stale id stops nothing";
    EXPECT_FALSE(audio.isEffectPlaying(again + 1)) << "an id that was never given";

    audio.stopAllEffects();
    EXPECT_FALSE(audio.isEffectPlaying(once));
    EXPECT_FALSE(audio.isEffectPlaying(again));
    const SoundId afterwards = audio.playEffect("short.wav", true).value();
    EXPECT_TRUE(audio.isEffectPlaying(afterwards));
    EXPECT_EQ(audio.playEffect("missing.wav", false), std::nullopt);
}

TYPED_TEST(AudioContractTest, AnUnloadedEffectStopsAndPlaysAgainWhenAskedFor) {
    Audio& audio = *this->audio;
    const SoundId first = audio.playEffect("short.wav", true).value();
    const SoundId other = audio.playEffect("long.wav", false).value();
    // Unloading goes by file name: it ends the short effect and leaves the long one playing.
    audio.unloadEffect("short.wav");
    EXPECT_FALSE(audio.isEffectPlaying(first));
    EXPECT_TRUE(audio.isEffectPlaying(other));
    EXPECT_TRUE(audio.isEffectPlaying(audio.playEffect("short.wav", true).value()));
}

}  // namespace
}  // namespace mg
