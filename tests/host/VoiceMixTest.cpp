#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/VoiceMix.h"

namespace mg {
namespace {

constexpr int kRate = 44100;
constexpr std::size_t kBuffer = 1024;  // Frames that the device asks for at a time.

/// Stereo samples of one steady level, so long that none of them ends while a test listens.
std::vector<float> steady(float level, double seconds = 30) {
    return std::vector<float>(2 * static_cast<std::size_t>(seconds * kRate), level);
}

/// Mixes so many seconds over music of one steady level, and answers the last buffer: the whole mix and what the
/// voices alone added.
struct Heard {
    std::vector<float> mixed;
    std::vector<float> voices;
};

Heard listen(VoiceMix& mix, double seconds, float music = 0) {
    Heard heard;
    for (double done = 0; done < seconds; done += static_cast<double>(kBuffer) / kRate) {
        heard.mixed.assign(2 * kBuffer, music);
        heard.voices.assign(2 * kBuffer, 0);
        mix.mixInto(heard.mixed, heard.voices);
    }
    return heard;
}

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

// A held trigger starts a report every few frames: each group keeps only so many of them, and so many copies of one
// file, however many are started; whatever is in no group has only the mixer's own limit.
TEST(VoiceMix, EachGroupKeepsToItsLimitsWhateverIsStarted) {
    const std::vector<float> first = steady(0.01F), second = steady(0.01F);
    const VoiceGroup reports{.name = "reports", .most = 3, .copies = 1};
    const VoiceGroup cries{.name = "cries", .most = 3, .copies = 2};
    const struct {
        const char* what;
        const VoiceGroup* group;
        int starts;
        std::size_t sounding;
    } cases[] = {
        {"one report held", &reports, 40, 1},
        {"two reports held", &reports, 40, 2},
        {"two cries over and over", &cries, 40, 3},
        {"what is in no group", nullptr, 40, VoiceMix::kMostVoices},
    };
    for (const auto& [what, group, starts, sounding] : cases) {
        VoiceMix mix(kRate, 2);
        const bool twoFiles = std::string(what).starts_with("two");
        for (int start = 0; start < starts; ++start) {
            mix.start(start + 1, start % 2 == 1 && twoFiles ? second : first, false, group);
            listen(mix, 0.005);
        }
        listen(mix, 2 * VoiceMix::kFadeSeconds);
        EXPECT_EQ(mix.voiceCount(), sounding) << what;
        EXPECT_TRUE(mix.isPlaying(starts)) << what << ": the newest must sound";
    }
}

// What gives way must not click: it fades rather than stopping, and a held trigger is as loud as its newest copy
// and the one fading under it, however fast it fires.
TEST(VoiceMix, ACopyThatGivesWayFadesAndAHeldTriggerDoesNotPileUp) {
    const std::vector<float> report = steady(0.2F);
    const VoiceGroup reports{.name = "reports", .most = 3, .copies = 1};
    VoiceMix mix(kRate, 2);
    float loudest = 0, fall = 0, last = 0;
    for (int shot = 1; shot <= 20; ++shot) {
        mix.start(shot, report, false, &reports);
        const Heard heard = listen(mix, 0.01);
        for (const float sample : heard.voices) {
            loudest = std::max(loudest, sample);
            fall = std::max(fall, last - sample);
            last = sample;
        }
    }
    EXPECT_LE(loudest, 2 * 0.2F + 1e-6F);
    EXPECT_LT(fall, 0.001F) << "a copy was cut off at once";
}

TEST(VoiceMix, GunsDuckTheMusicAndItComesBackOnceTheyHaveRungOut) {
    const std::vector<float> shot = steady(0.001F, 0.5);
    const VoiceGroup reports{.name = "reports", .most = 3, .copies = 1, .ducksMusic = true};
    const VoiceGroup cries{.name = "cries", .most = 3, .copies = 1};
    VoiceMix mix(kRate, 2);
    const auto music = [&](const Heard& heard) { return heard.mixed[0] - heard.voices[0]; };

    mix.start(1, shot, false, &cries);
    EXPECT_FLOAT_EQ(music(listen(mix, 0.4, 0.5F)), 0.5F) << "a cry does not duck";
    mix.start(2, shot, false, &reports);
    EXPECT_NEAR(decibels(music(listen(mix, 0.4, 0.5F)) / 0.5), VoiceMix::kDuck, 0.1);
    EXPECT_NEAR(music(listen(mix, 2.5, 0.5F)), 0.5F, 0.005F) << "the music is back";
}

// A lone shot is played as its file holds it; a fight that goes on crowding is turned down, and the
// music with it, so that the guns keep their lead over it.
TEST(VoiceMix, ALoneSoundKeepsItsLevelAndACrowdIsTurnedDownWithTheMusicUnderIt) {
    // Louder and longer than any report of the game.
    const std::vector<float> shot = steady(0.25F, 0.8);
    VoiceMix lone(kRate, 2);
    lone.start(1, shot, false, nullptr);
    float farthest = 0;
    for (int buffer = 0; buffer < 34; ++buffer) {
        const Heard heard = listen(lone, 0.001);
        for (const float sample : heard.voices) farthest = std::max(farthest, std::abs(sample - 0.25F));
    }
    EXPECT_EQ(farthest, 0);

    const std::vector<float> loop = steady(0.3F, 1);
    VoiceMix crowd(kRate, 2);
    for (int voice = 1; voice <= 3; ++voice) crowd.start(voice, loop, true, nullptr);
    const Heard heard = listen(crowd, 20, 0.1F);
    const float music = heard.mixed[0] - heard.voices[0];
    EXPECT_LT(decibels(heard.voices[0] / 0.9), -3);
    EXPECT_NEAR(decibels(heard.voices[0] / music), decibels(0.9 / 0.1), 0.01);
}

}  // namespace
}  // namespace mg
