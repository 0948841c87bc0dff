#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <span>

#include "data/TotalData.h"
#include "engine/base/AssetFolder.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

constexpr int kRate = 44100;

float peak(std::span<const float> samples) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

/// How sharply the wave turns at each sample. A click is a turn far sharper than those around it.
std::vector<float> bends(std::span<const float> samples) {
    std::vector<float> result;
    for (std::size_t at = 1; at + 1 < samples.size(); ++at) {
        result.push_back(samples[at - 1] - 2 * samples[at] + samples[at + 1]);
    }
    return result;
}

class SoundAssets : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 1, 512, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The file in mono as the mixer decodes it, or nothing when it cannot.
    std::vector<float> decode(const std::string& name) const {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{
            Mix_LoadWAV(assets.fullPath("sounds/" + name).c_str()), Mix_FreeChunk};
        if (!chunk) return {};
        const auto* first = reinterpret_cast<const float*>(chunk->abuf);
        return {first, first + chunk->alen / sizeof(float)};
    }

    AssetFolder assets{sourceAssets()};
};

TEST_F(SoundAssets, EverySoundThatATableNamesExists) {
    const TotalData data;
    std::set<std::string> names{RaidWarning{}.sound};
    for (const GunConfig& gun : data.data_gunConfigs) {
        names.insert({gun.fightSound, gun.reloadSound, gun.emptyBulletSound});
    }
    for (const PartnerConfig& partner : data.data_partnerConfigs) names.insert(partner.fightSound);
    for (const MonsterConfig& monster : data.monsterConfigs) {
        names.insert({monster.attackSound, monster.deathSound, monster.headshotSound1 + ".mp3"});
    }
    for (const std::string& name : names) EXPECT_TRUE(assets.exists("sounds/" + name)) << name;
}

TEST_F(SoundAssets, EveryFileDecodesAndIsNeitherSilentNorClipped) {
    for (const auto& file : std::filesystem::directory_iterator(assets.fullPath("sounds"))) {
        const float level = peak(decode(file.path().filename()));
        EXPECT_GT(level, 0.05F) << file;
        EXPECT_LT(level, 0.8F) << file;
    }
}

TEST_F(SoundAssets, AGunIsHeardAsSoonAsItFires) {
    const TotalData data;
    for (const GunConfig& gun : data.data_gunConfigs) {
        const std::vector<float> report = decode(gun.fightSound);
        ASSERT_GT(report.size(), kRate / 4) << gun.name;
        EXPECT_GT(peak(std::span(report).first(kRate / 100)), peak(report) / 2) << gun.name;
    }
}

TEST_F(SoundAssets, TheMusicIsLongAndJoinsWithoutAGapOrAClick) {
    constexpr std::size_t kEdge = kRate / 500;  // Far shorter than an encoder's padding.
    constexpr std::size_t kNearby = kRate / 50;
    for (const char* name : {"mainbgSound.mp3", "mainfightSound.mp3", "LuckBG.mp3"}) {
        SCOPED_TRACE(name);
        std::vector<float> loop = decode(name);
        ASSERT_GE(loop.size(), 45 * kRate);
        std::ranges::rotate(loop, loop.end() - kNearby);
        const auto before = std::span(loop).first(kNearby);
        const auto after = std::span(loop).subspan(kNearby, kNearby);

        EXPECT_GT(peak(before.last(kEdge)), peak(before) / 10);
        EXPECT_GT(peak(after.first(kEdge)), peak(before) / 10);
        EXPECT_LT(peak(bends(std::span(loop).subspan(kNearby - 2, 4))),
                  std::max(peak(bends(before)), peak(bends(after))));
    }
}

}  // namespace
}  // namespace mg
