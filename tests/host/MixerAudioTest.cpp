#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <utility>

#include "SteadyWave.h"
#include "data/TotalData.h"
#include "engine/base/AssetFolder.h"
#include "harness/SourceTree.h"
#include "harness/TempFolder.h"
#include "host/MixerAudio.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// The highest level that the device's 16-bit samples hold; what would go past it is cut flat.
constexpr float kFullScale = 32767 / 32768.0F;
constexpr double kFrame = 1.0 / 60;

Uint16 deviceFormat() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    return format;
}

/// Samples from -1 to 1.
std::vector<float> samplesOf(const void* bytes, std::size_t size, Uint16 format) {
    std::vector<float> result;
    if (format == AUDIO_S16SYS) {
        std::vector<Sint16> words(size / sizeof(Sint16));
        std::memcpy(words.data(), bytes, words.size() * sizeof(Sint16));
        for (const Sint16 word : words) result.push_back(word / 32768.0F);
    } else {
        EXPECT_EQ(format, AUDIO_F32SYS);
        result.resize(size / sizeof(float));
        std::memcpy(result.data(), bytes, result.size() * sizeof(float));
    }
    return result;
}

/// A file as the open mixer decodes it.
std::vector<float> decoded(const AssetFolder& sounds, const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(sounds.fullPath(path).c_str());
    EXPECT_NE(chunk, nullptr) << path;
    if (chunk == nullptr) return {};
    std::vector<float> result = samplesOf(chunk->abuf, chunk->alen, deviceFormat());
    Mix_FreeChunk(chunk);
    return result;
}

std::size_t loudestAt(const std::vector<float>& samples) {
    return std::ranges::max_element(samples, {}, [](float sample) { return std::abs(sample); }) - samples.begin();
}

double decibels(double ratio) {
    return 20 * std::log10(ratio);
}

/// The mixer may play everything a little lower than its file, to leave room for sounds that overlap, but not by much.
void expectLessOnlyByTheRoomForOthers(double level) {
    EXPECT_LE(decibels(level), 0.01);
    EXPECT_GE(decibels(level), -3);
}

/// A sound that a fight starts so many seconds in.
struct Cue {
    double at;
    std::string path;
};

/// Starts each sound at its time, then lets the last ones ring out.
void play(MixerAudio& audio, std::vector<Cue> cues) {
    std::ranges::sort(cues, {}, &Cue::at);
    const Uint64 start = SDL_GetTicks64();
    for (const Cue& cue : cues) {
        while (SDL_GetTicks64() < start + static_cast<Uint64>(cue.at * 1000)) SDL_Delay(1);
        EXPECT_TRUE(audio.playEffect(cue.path, false).has_value()) << cue.path;
    }
    SDL_Delay(1000);
}

/// The report of the gun that fires fastest of all at any of its levels, and the frames between two of its shots.
std::pair<std::string, int> quickestGun(const TotalData& data) {
    std::pair<std::string, int> quickest{"", INT_MAX};
    for (const GunConfig& gun : data.data_gunConfigs) {
        for (int level = 0; level < static_cast<int>(gun.updatePropertyArray.size()); ++level) {
            const int frames = gun.propertiesAt(level).Frequency;
            if (frames < quickest.second) quickest = {"sounds/" + gun.fightSound, frames};
        }
    }
    return quickest;
}

/// That gun held for so many seconds with the haste prop, which counts each frame as half again.
std::vector<Cue> heldFire(const TotalData& data, double seconds) {
    const auto [report, frames] = quickestGun(data);
    std::vector<Cue> cues;
    for (double at = 0; at < seconds; at += std::ceil(frames / 1.5) * kFrame) cues.push_back({at, report});
    return cues;
}

/// The most that a fight can play at once: the held gun hitting a head with every shot, the quickest ally firing
/// beside it, a grenade with the call of a headshot streak, the player hurt, and the dead falling.
std::vector<Cue> pileUp(const TotalData& data, double seconds) {
    std::vector<Cue> cues = heldFire(data, seconds);
    std::vector<std::string> hits, deaths;
    for (const MonsterConfig& monster : data.monsterConfigs) {
        if (!monster.headshotSound1.empty() && std::ranges::count(hits, monster.headshotSound1) == 0) {
            hits.push_back(monster.headshotSound1);
        }
        if (!monster.deathSound.empty() && std::ranges::count(deaths, monster.deathSound) == 0) {
            deaths.push_back(monster.deathSound);
        }
    }
    const std::size_t shots = cues.size();
    for (std::size_t shot = 0; shot < shots; ++shot) {
        cues.push_back({cues[shot].at, "sounds/" + hits[shot % hits.size()] + ".mp3"});
    }
    const PartnerConfig* ally = nullptr;
    int cadence = INT_MAX;
    for (const PartnerConfig& partner : data.data_partnerConfigs) {
        for (const PartnerProperties& level : partner.updatePropertyArray) {
            if (level.cadence < cadence) ally = &partner;
            cadence = std::min(cadence, level.cadence);
        }
    }
    for (double at = 0.01; at < seconds; at += (cadence + 1) * kFrame) {
        cues.push_back({at, "sounds/" + ally->fightSound});
    }
    for (std::size_t death = 0; death * 0.25 < seconds; ++death) {
        cues.push_back({death * 0.25, "sounds/" + deaths[death % deaths.size()]});
    }
    cues.insert(cues.end(),
                {{0.5, "sounds/FightBoom.mp3"}, {0.5, "sounds/headshot.mp3"}, {0.6, "sounds/injuredSound2.mp3"}});
    return cues;
}

class MixerAudioTest : public testing::Test {
protected:
    MixerAudioTest() {
        folder.write("short.wav", steadyWave(0.05));
        folder.write("long.wav", steadyWave(20));
    }

    MixerAudio openDevice(const char* driver, const AssetFolder& sounds) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", assets.fullPath("heard.raw").c_str(), 1);
        return {sounds, log};
    }
    MixerAudio openDevice(const char* driver) { return openDevice(driver, assets); }

    /// What reached a device that writes it down while `act` played `sounds` on it.
    std::vector<float> hear(const AssetFolder& sounds, const std::function<void(MixerAudio&)>& act) {
        Uint16 format = 0;
        {
            MixerAudio audio = openDevice("disk", sounds);
            format = deviceFormat();
            act(audio);
            SDL_Delay(100);  // For what the mixer may hold back to come out.
        }
        const std::string bytes = assets.read("heard.raw");
        return samplesOf(bytes.data(), bytes.size(), format);
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    AssetFolder game{sourceAssets()};
    CapturedLog log;
};

TEST_F(MixerAudioTest, AnEffectReachesTheDeviceWholeAtItsVolume) {
    std::map<double, std::vector<float>> heard;
    for (const double volume : {1.0, 0.5}) {
        heard[volume] = hear(assets, [&](MixerAudio& audio) {
            audio.setEffectsVolume(volume);
            const SoundId id = audio.playEffect("short.wav", false).value();
            while (audio.isEffectPlaying(id)) SDL_Delay(5);
        });
    }
    const std::vector<float>& full = heard[1.0];
    const float level = full[loudestAt(full)];
    expectLessOnlyByTheRoomForOthers(level / (0x2020 / 32768.0));
    for (const auto& [volume, samples] : heard) {
        const auto expected = static_cast<float>(level * volume);
        EXPECT_EQ(std::ranges::count_if(samples, [&](float sample) { return std::abs(sample - expected) < 1e-4F; }),
                  2205 * 2)
            << volume;
    }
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

// The groups that the game gives hold on the device: copies of a report held past its limit give way, and what is in
// no group is left alone.
TEST_F(MixerAudioTest, AGroupsLimitHoldsOnTheDeviceAndLeavesOtherEffectsAlone) {
    folder.write("other.wav", steadyWave(20));
    MixerAudio audio = openDevice("dummy");
    audio.groupEffect("long.wav", {.name = "reports", .most = 2, .copies = 1, .ducksMusic = true});
    std::vector<SoundId> reports;
    for (int shot = 0; shot < 10; ++shot) reports.push_back(audio.playEffect("long.wav", false).value());
    for (int other = 0; other < 3; ++other) audio.playEffect("other.wav", false);
    SDL_Delay(200);
    EXPECT_EQ(audio.voicesSounding(), 1 + 3);
    EXPECT_TRUE(audio.isEffectPlaying(reports.back()));
    EXPECT_FALSE(audio.isEffectPlaying(reports.front()));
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

// What plays here adds up to well past full scale, which a device given the plain sum would cut flat.
TEST_F(MixerAudioTest, TheLoudestFightNeverReachesFullScale) {
    const TotalData data;
    const struct {
        const char* fight;
        std::vector<Cue> cues;
    } fights[] = {{"the quickest gun held", heldFire(data, 2)}, {"the worst pile-up", pileUp(data, 2)}};
    for (const auto& [fight, cues] : fights) {
        const std::vector<float> heard = hear(game, [&](MixerAudio& audio) {
            audio.playMusic("sounds/mainfightSound.mp3", true);
            SDL_Delay(300);
            play(audio, cues);
        });
        const auto cut = std::ranges::count_if(heard, [](float sample) { return std::abs(sample) >= kFullScale; });
        EXPECT_EQ(cut, 0) << fight << ": " << 100.0 * cut / heard.size() << "% of " << heard.size() << " samples cut";
        EXPECT_GT(decibels(std::abs(heard[loudestAt(heard)])), -3) << fight;
    }
}

TEST_F(MixerAudioTest, ALoneReportIsHeardAsItsFileHoldsItLessOnlyTheRoomLeftForOthers) {
    const TotalData data;
    const std::string report = quickestGun(data).first;
    std::vector<float> file;
    const std::vector<float> heard = hear(game, [&](MixerAudio& audio) {
        file = decoded(game, report);
        const SoundId id = audio.playEffect(report, false).value();
        while (audio.isEffectPlaying(id)) SDL_Delay(5);
    });
    ASSERT_FALSE(file.empty());
    const std::size_t at = loudestAt(heard), fileAt = loudestAt(file);
    ASSERT_GE(at, fileAt);
    const double level = heard[at] / file[fileAt];
    expectLessOnlyByTheRoomForOthers(level);
    // Any turning down, however smooth, shows as a difference from the file at one level.
    float farthest = 0;
    for (std::size_t sample = 0; sample < file.size() && at - fileAt + sample < heard.size(); ++sample) {
        farthest = std::max(farthest, std::abs(heard[at - fileAt + sample] - static_cast<float>(level * file[sample])));
    }
    EXPECT_LT(farthest, 1e-3F);
}

}  // namespace
}  // namespace mg
