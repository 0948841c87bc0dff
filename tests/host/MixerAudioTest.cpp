#include <gtest/gtest.h>

#include <algorithm>

#include "SteadyWave.h"
#include "engine/base/AssetFolder.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"
#include "host/MixerAudio.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        folder.write("short.wav", steadyWave(0.05));
        folder.write("long.wav", steadyWave(20));
    }

    MixerAudio openDevice(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", assets.fullPath("heard.raw").c_str(), 1);
        return {assets, log};
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
};

TEST_F(MixerAudioTest, AnEffectReachesTheDeviceWholeAtItsVolume) {
    {
        MixerAudio audio = openDevice("disk");
        audio.setEffectsVolume(0.5);
        const SoundId id = audio.playEffect("short.wav", false).value();
        while (audio.isEffectPlaying(id)) SDL_Delay(5);
    }
    EXPECT_EQ(std::ranges::count(assets.read("heard.raw"), '\x10'), 2205 * 4);
}

TEST_F(MixerAudioTest, EachKindOfTheGamesSoundsIsHeard) {
    for (const std::string name : {"Tips.mp3", "pop.ogg", "key.wav"}) {
        folder.write(name, AssetFolder(sourceAssets()).read("sounds/" + name));
        {
            MixerAudio audio = openDevice("disk");
            const SoundId id = audio.playEffect(name, false).value();
            while (audio.isEffectPlaying(id)) SDL_Delay(5);
        }
        const std::string heard = assets.read("heard.raw");
        EXPECT_GT(std::ranges::count_if(heard, [](char byte) { return byte != 0; }), 2000) << name;
    }
}

TEST_F(MixerAudioTest, ACrowdOfEffectsEndsTheOldestAndAStaleIdStopsNothing) {
    MixerAudio audio = openDevice("dummy");
    const SoundId loop = audio.playEffect("short.wav", true).value();
    std::vector<SoundId> ids;
    for (int count = 0; count < 32; ++count) ids.push_back(audio.playEffect("long.wav", false).value());
    EXPECT_FALSE(audio.isEffectPlaying(ids.front()));
    audio.stopEffect(ids.front());
    EXPECT_TRUE(audio.isEffectPlaying(ids.back()));
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    audio.stopEffect(loop);
    EXPECT_FALSE(audio.isEffectPlaying(loop));
}

TEST_F(MixerAudioTest, NewMusicPlaysAfterAPauseAndAMissingTrackIsSilence) {
    MixerAudio audio = openDevice("dummy");
    audio.playMusic("long.wav", true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic("long.wav", false);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.playMusic("missing.mp3", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect("missing.mp3", false), std::nullopt);
    EXPECT_EQ(log.errorText, "");
}

TEST_F(MixerAudioTest, ASoundCutShortPlaysWhatIsLeftOrIsNamed) {
    MixerAudio audio = openDevice("dummy");
    for (const std::string name : {"Tips.mp3", "pop.ogg", "key.wav"}) {
        const std::string whole = AssetFolder(sourceAssets()).read("sounds/" + name);
        for (const std::size_t length : {std::size_t{0}, std::size_t{30}, whole.size() / 2}) {
            const std::string path = std::to_string(length) + name;
            folder.write(path, whole.substr(0, length));
            const bool plays = audio.playEffect(path, false).has_value();
            audio.playMusic(path, false);
            EXPECT_TRUE(plays || log.errorText.find(path) != std::string::npos) << path;
        }
    }
}

TEST_F(MixerAudioTest, WithoutADeviceItIsMute) {
    MixerAudio audio = openDevice("none");
    audio.playMusic("long.wav", true);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(audio.playEffect("long.wav", false), std::nullopt);
    EXPECT_EQ(log.errorText, "");
}

}  // namespace
}  // namespace mg
