/*
 * These tests decode the game's sound files through SDL_mixer and hold them to measured limits of
 * loudness, peak, timbre, onset and loop seam. The fixture opens a silent audio device before each
 * test, because the mixer converts files to the format of the open device. Every check starts from
 * decode(), whose Decoded channels feed the measuring functions above the fixture: a Biquad filter
 * underlies both loudness() and fingerprint(), and correlation() compares two fingerprints. Which
 * sounds count as guns, hits or reloads comes mainly from the TotalData tables, with a few names
 * listed by hand.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <numbers>
#include <numeric>
#include <ranges>
#include <set>
#include <span>
#include <utility>

#include "data/TotalData.h"
#include "engine/base/AssetFolder.h"
#include "harness/SourceTree.h"

namespace mg {
namespace {

// The device is opened at this rate, so sample counts are written as parts of it: kRate / 100 is
// 10 ms, or 441 samples.
constexpr int kRate = 44100;
constexpr std::array<const char*, 3> kLoops{"mainbgSound.mp3", "mainfightSound.mp3", "LuckBG.mp3"};

/// A file as the mixer plays it, one list of samples for each channel it holds.
struct Decoded {
    // The channels must be equally long: size() asks only the first, and mono() reads the others
    // up to that length.
    std::vector<std::vector<float>> channels;

    std::size_t size() const { return channels.empty() ? 0 : channels.front().size(); }
    // Averages the channels instead of adding them, so a sound that is alike on both sides keeps
    // its level.
    std::vector<float> mono() const {
        std::vector<float> result(size());
        for (const auto& channel : channels) {
            for (std::size_t at = 0; at < result.size(); ++at) result[at] += channel[at] / channels.size();
        }
        return result;
    }
};

// An empty span gives 0.
float peak(std::span<const float> samples) {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

double decibels(double ratio) {
    // The lower bound keeps the logarithm finite: a ratio of 0 reads as -180 dB.
    return 20 * std::log10(std::max(ratio, 1e-9));
}

/// How sharply the wave turns at each sample. A click is a turn far sharper than those around it.
std::vector<float> bends(std::span<const float> samples) {
    std::vector<float> result;
    // The second difference needs a neighbour on both sides, so the result is two shorter than the
    // input and empty for fewer than three samples. A steady ramp such as 1, 2, 3 gives 0, while a
    // spike 0, 1, 0 gives -2.
    for (std::size_t at = 1; at + 1 < samples.size(); ++at) {
        result.push_back(samples[at - 1] - 2 * samples[at] + samples[at + 1]);
    }
    return result;
}

// A second-order filter whose leading feedback coefficient is taken to be 1, so callers divide
// their coefficients by it beforehand. Each run starts from rest and leaves nothing behind for the
// next.
struct Biquad {
    double b0, b1, b2, a1, a2;

    std::vector<double> run(std::span<const double> samples) const {
        std::vector<double> result(samples.size());
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t at = 0; at < samples.size(); ++at) {
            const double x = samples[at];
            result[at] = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The older value must take over the newer before that is overwritten, and both only
            // after the output has used them.
            x2 = std::exchange(x1, x);
            y2 = std::exchange(y1, result[at]);
        }
        return result;
    }
};

/// The ear's weighting at this rate: a shelf that lifts the presence, then a cut of the rumble.
std::vector<double> earWeighted(std::span<const float> samples) {
    // The tangent maps a corner frequency in Hz to the digital filter, so the coefficients follow
    // kRate instead of being fixed for one rate.
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / kRate), shelfQ = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
    const double shelfNorm = 1 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{(high + band * shelfK / shelfQ + shelfK * shelfK) / shelfNorm,
                       2 * (shelfK * shelfK - high) / shelfNorm,
                       (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfNorm,
                       2 * (shelfK * shelfK - 1) / shelfNorm, (1 - shelfK / shelfQ + shelfK * shelfK) / shelfNorm};
    const double cutK = std::tan(std::numbers::pi * 38.13547087602444 / kRate), cutQ = 0.5003270373238773;
    const double cutNorm = 1 + cutK / cutQ + cutK * cutK;
    // The terms 1, -2, 1 sum to zero, so a constant offset in the wave adds nothing to the
    // loudness once the filter has settled.
    const Biquad cut{1, -2, 1, 2 * (cutK * cutK - 1) / cutNorm, (1 - cutK / cutQ + cutK * cutK) / cutNorm};
    const std::vector<double> wide(samples.begin(), samples.end());
    return cut.run(shelf.run(wide));
}

/// Integrated loudness in LUFS: ear-weighted power in 400 ms blocks a quarter apart, leaving out silence and the
/// blocks 10 LU under the rest. A sound shorter than a block is measured as if silence followed it.
double loudness(const Decoded& sound) {
    // At this rate a block is 17640 samples and a step 4410, so neighbouring blocks share three
    // quarters of their samples.
    constexpr std::size_t kBlock = kRate * 4 / 10, kStep = kRate / 10;
    // At least one block long, so that the block loop below runs even for a very short click.
    const std::size_t length = std::max(sound.size(), kBlock);
    // Entry n holds the weighted energy of the first n samples, summed over the channels. The
    // energy of a block is then one subtraction, however long the block is.
    std::vector<double> running(length + 1);
    for (const auto& channel : sound.channels) {
        const std::vector<double> weighted = earWeighted(channel);
        double sum = 0;
        for (std::size_t at = 0; at < length; ++at) {
            // Past the end of the sound the sum stays as it is, which amounts to silence.
            sum += at < weighted.size() ? weighted[at] * weighted[at] : 0;
            // Channels add up instead of being averaged. A mono file, which decode() returns as
            // one channel, therefore counts once and reads 3 dB lower than the same wave held in
            // two.
            running[at + 1] += sum;
        }
    }
    const auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
    std::vector<double> blocks;
    for (std::size_t start = 0; start + kBlock <= length; start += kStep) {
        const double power = (running[start + kBlock] - running[start]) / kBlock;
        // A block of pure silence gives minus infinity here and so drops out as well.
        if (lufs(power) > -70) blocks.push_back(power);
    }
    // Silence answers with the floor itself, which also avoids dividing by a count of zero.
    if (blocks.empty()) return -70;
    // The mean is taken over power, not over decibels. Blocks at -20 and -40 average to about -23,
    // so the gate lies near -33, the quiet block drops out and the result is -20.
    const double gate = lufs(std::reduce(blocks.begin(), blocks.end()) / blocks.size()) - 10;
    // The loudest block is never below the mean, so at least one block stays for the last
    // division.
    std::erase_if(blocks, [&](double power) { return lufs(power) <= gate; });
    return lufs(std::reduce(blocks.begin(), blocks.end()) / blocks.size());
}

/// The highest level in dBFS that the wave reaches, between its samples too: each is rebuilt four times over with a
/// windowed sinc.
double truePeak(const Decoded& sound) {
    constexpr int kOver = 4, kReach = 16;
    // One row of 32 weights for each quarter step between two samples.
    std::array<std::array<double, 2 * kReach>, kOver> taps{};
    for (int phase = 0; phase < kOver; ++phase) {
        for (int tap = 0; tap < 2 * kReach; ++tap) {
            // The distance, in samples, from the rebuilt point to the sample under this tap. It
            // runs from -15.75 to 16.
            const double offset = tap - kReach + 1 - static_cast<double>(phase) / kOver;
            // The window is 1 at the rebuilt point and fades to 0 at a distance of 16, so the
            // cut-off sinc has no hard edge.
            const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * offset / kReach);
            // The sinc tends to 1 at distance 0, where the formula would divide zero by zero.
            // Phase 0 meets only whole distances, so apart from rounding it returns the sample
            // itself and the result does not fall below the plain peak.
            taps[phase][tap] =
                offset == 0 ? 1 : window * std::sin(std::numbers::pi * offset) / (std::numbers::pi * offset);
        }
    }
    double highest = 0;
    for (const auto& channel : sound.channels) {
        const auto length = static_cast<std::ptrdiff_t>(channel.size());
        for (std::ptrdiff_t at = 0; at < length; ++at) {
            for (const auto& phase : taps) {
                double level = 0;
                for (int tap = 0; tap < 2 * kReach; ++tap) {
                    // Signed, because near the start the taps reach before the first sample;
                    // whatever lies outside the sound counts as silence.
                    const std::ptrdiff_t from = at + tap - kReach + 1;
                    if (from >= 0 && from < length) level += phase[tap] * channel[from];
                }
                highest = std::max(highest, std::abs(level));
            }
        }
    }
    return decibels(highest);
}

/// What the mixer plays while a trigger is held: the report over and over, `frames` sixtieths of a second apart.
Decoded burst(const Decoded& report, double frames) {
    // Kept as a fraction so that rounding does not pile up: 7.5 frames are 5512.5 samples, and the
    // shots start at 0, 5512 and 11025. It must be above zero, since the loop advances by it.
    const auto between = frames * kRate / 60;
    Decoded result{report.channels};
    // One second of shots plus room for a whole report, because the last shot may start just
    // before the second ends.
    for (auto& channel : result.channels) channel.assign(kRate + report.size(), 0);
    for (double shot = 0; shot < kRate; shot += between) {
        const auto start = static_cast<std::ptrdiff_t>(shot);
        for (std::size_t channel = 0; channel < result.channels.size(); ++channel) {
            auto& mixed = result.channels[channel];
            // Adds the report to what earlier shots left there, so overlapping tails build up. The
            // transform stops at the end of the report, the shorter of the two ranges.
            std::ranges::transform(report.channels[channel], mixed | std::views::drop(start), mixed.begin() + start,
                                   std::plus{});
        }
    }
    return result;
}

/// How the report's energy runs in eight octaves from 100 Hz, in 20 ms steps over its first second, in decibels
/// down to 60 under its loudest.
std::vector<double> fingerprint(const Decoded& report) {
    // 882 samples, which divide the second into exactly 50 steps, so the inner loop below never
    // reads past the end.
    constexpr std::size_t kStep = kRate / 50;
    std::vector<float> mono = report.mono();
    // Cuts or pads every report to one second. All fingerprints then have 8 times 50 values, as
    // correlation() needs to pair them by position.
    mono.resize(kRate);
    const std::vector<double> wide(mono.begin(), mono.end());
    std::vector<double> result;
    // The centres run 100, 200, 400 and so on up to 12800; the next doubling would pass the limit.
    for (double centre = 100; centre < 20000; centre *= 2) {
        const double turn = 2 * std::numbers::pi * centre / kRate, width = std::sin(turn) / (2 * 1.4);
        const double norm = 1 + width;
        // A band-pass with a gain of 1 at its centre, so the levels of different bands can be
        // compared.
        const Biquad band{width / norm, 0, -width / norm, -2 * std::cos(turn) / norm, (1 - width) / norm};
        const std::vector<double> passed = band.run(wide);
        for (std::size_t start = 0; start < passed.size(); start += kStep) {
            double power = 0;
            for (std::size_t at = start; at < start + kStep; ++at) power += passed[at] * passed[at] / kStep;
            // The small addend keeps a silent step finite, at -120 dB.
            result.push_back(10 * std::log10(power + 1e-12));
        }
    }
    // The floor hangs from the loudest step of any band. If that is -10 dB, everything under -70
    // is raised to -70, so differences in inaudible remains do not count.
    const double floor = std::ranges::max(result) - 60;
    for (double& level : result) level = std::max(level, floor);
    return result;
}

// Gives 1 for the same course, and near 0 for unrelated ones. Subtracting the means removes an
// overall difference in level, so fingerprints are compared by shape and not by loudness. The
// second span must be at least as long as the first.
double correlation(std::span<const double> a, std::span<const double> b) {
    const double meanA = std::reduce(a.begin(), a.end()) / a.size(), meanB = std::reduce(b.begin(), b.end()) / b.size();
    double both = 0, onlyA = 0, onlyB = 0;
    for (std::size_t at = 0; at < a.size(); ++at) {
        both += (a[at] - meanA) * (b[at] - meanB);
        onlyA += (a[at] - meanA) * (a[at] - meanA);
        onlyB += (b[at] - meanB) * (b[at] - meanB);
    }
    return both / std::sqrt(onlyA * onlyB);
}

class SoundAssets : public testing::Test {
protected:
    void SetUp() override {
        // Must be set before the device is opened; the dummy driver lets the tests run on machines
        // without sound hardware.
        ASSERT_EQ(SDL_setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
        // The 0 at the end allows no deviation from the format asked for. decode() depends on
        // that, since it reads the buffer as pairs of floats at kRate.
        ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 2, 512, nullptr, 0), 0) << Mix_GetError();
    }

    void TearDown() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// The file as the mixer decodes it, or nothing when it cannot. A mono file reaches the mixer in both channels
    /// alike, and is given back as the one channel it is.
    Decoded decode(const std::string& name) const {
        // The chunk is already converted to the device's format. It is freed on return, so the
        // samples are copied out.
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{
            Mix_LoadWAV(assets.fullPath("sounds/" + name).c_str()), Mix_FreeChunk};
        if (!chunk) return {};
        // The chunk gives its length in bytes, so one pair of samples takes 8 of them.
        const std::span<const float> both{reinterpret_cast<const float*>(chunk->abuf), chunk->alen / sizeof(float)};
        Decoded result{{{}, {}}};
        for (std::size_t at = 0; at + 1 < both.size(); at += 2) {
            result.channels[0].push_back(both[at]);
            result.channels[1].push_back(both[at + 1]);
        }
        if (result.channels[0] == result.channels[1]) result.channels.pop_back();
        return result;
    }

    AssetFolder assets{sourceAssets()};
};

TEST_F(SoundAssets, EverySoundThatATableNamesExists) {
    const TotalData data;
    // A set, so a sound shared by several rows is checked once.
    std::set<std::string> names{RaidWarning{}.sound};
    for (const GunConfig& gun : data.data_gunConfigs) {
        names.insert({gun.fightSound, gun.reloadSound, gun.emptyBulletSound});
    }
    for (const PartnerConfig& partner : data.data_partnerConfigs) names.insert(partner.fightSound);
    for (const MonsterConfig& monster : data.monsterConfigs) {
        // The table holds the headshot sound without its extension, unlike the other names.
        names.insert({monster.attackSound, monster.deathSound, monster.headshotSound1 + ".mp3"});
    }
    for (const std::string& name : names) EXPECT_TRUE(assets.exists("sounds/" + name)) << name;
}

TEST_F(SoundAssets, EveryFileDecodesAndIsNeitherSilentNorClipped) {
    // Walks the folder rather than the tables, so sounds that no table names are held to the
    // limits too.
    for (const auto& file : std::filesystem::directory_iterator(assets.fullPath("sounds"))) {
        const Decoded sound = decode(file.path().filename());
        ASSERT_FALSE(sound.channels.empty()) << file;
        float level = 0;
        for (const auto& channel : sound.channels) level = std::max(level, peak(channel));
        // An amplitude of 0.05 is about -26 dBFS. The louder channel decides, so a sound may sit
        // on one side only.
        EXPECT_GT(level, 0.05F) << file;
        EXPECT_LE(truePeak(sound), -1) << file;
    }
}

// The order matters: the loops set the mark for the reports, and the quietest report then sets the
// mark for everything else.
TEST_F(SoundAssets, TheReportsStandOverTheMusicAndTheRestKeepsUnderThem) {
    const TotalData data;
    // Explosions that are held to the same limits as the guns, though no table loop below adds
    // them.
    std::set<std::string> reports{"FightBoom.mp3", "Props_Bomb.ogg"};
    // The hits, the reloads and the buttons.
    std::set<std::string> under{"Button.mp3", "buttle.mp3", "WeaponButton.mp3", "key.wav"};
    for (const GunConfig& gun : data.data_gunConfigs) {
        reports.insert(gun.fightSound);
        under.insert({gun.reloadSound, gun.emptyBulletSound});
    }
    for (const PartnerConfig& partner : data.data_partnerConfigs) reports.insert(partner.fightSound);
    for (const MonsterConfig& monster : data.monsterConfigs) {
        under.insert({monster.attackSound, monster.headshotSound1 + ".mp3"});
    }

    double loudestLoop = -70;
    for (const char* name : kLoops) {
        const double level = loudness(decode(name));
        EXPECT_NEAR(level, -16, 1) << name;
        loudestLoop = std::max(loudestLoop, level);
    }
    double quietestReport = 0;
    for (const std::string& name : reports) {
        const Decoded report = decode(name);
        const double level = loudness(report);
        EXPECT_GE(level, loudestLoop + 1) << name;
        // Together with the limit of -1 in the test above, this keeps the peak of a report between
        // -1.7 and -1 dBFS.
        EXPECT_GE(truePeak(report), -1.7) << name;
        quietestReport = std::min(quietestReport, level);
    }
    for (const auto& file : std::filesystem::directory_iterator(assets.fullPath("sounds"))) {
        const std::string name = file.path().filename();
        // A name that is in both sets counts as a report and is skipped here.
        if (reports.contains(name) || std::ranges::count(kLoops, name) != 0) continue;
        const Decoded sound = decode(name);
        // With the quietest report at -13, a button may reach -16, while a file on neither list
        // may reach -13.
        EXPECT_LE(loudness(sound), quietestReport - (under.contains(name) ? 3 : 0)) << name;
        EXPECT_LE(truePeak(sound), -3.5) << name;
    }
}

TEST_F(SoundAssets, AHeldTriggerIsClearlyOverTheMusic) {
    const TotalData data;
    double loudestLoop = -70;
    for (const char* name : kLoops) loudestLoop = std::max(loudestLoop, loudness(decode(name)));
    for (const GunConfig& gun : data.data_gunConfigs) {
        // Measures the running fire and not one shot, because the spacing and the overlapping
        // tails decide how loud it is. At 8 frames the shots lie 5880 samples apart, and 8 of them
        // start within the second.
        EXPECT_GE(loudness(burst(decode(gun.fightSound), gun.Frequency)), loudestLoop + 3) << gun.name;
    }
}

TEST_F(SoundAssets, TheReportsSoundRelatedAndEachFamilyOfGunsHasItsOwnBodyAndTail) {
    // The grouping exists only here and is not read from the tables, so a new gun's report is
    // compared only once it is added.
    const std::map<std::string, std::vector<std::string>> families{
        {"pistols", {"q_M92F.mp3", "q_DE.mp3"}},
        {"rifles", {"q_M4.mp3", "q_M16.mp3", "q_SCAR.mp3", "q_AK47.mp3", "q_AUG.mp3"}},
        {"machine guns", {"q_MP5.mp3", "q_UMP.mp3", "q_M249.mp3", "q_AAT.mp3"}},
        {"shotgun", {"q_FN.mp3"}},
        {"launcher", {"q_M32.mp3"}},
        {"rotary", {"q_AAX.mp3", "q_MINIGUN.mp3"}},
    };
    std::map<std::string, std::vector<double>> prints;
    for (const auto& [family, reports] : families) {
        for (const std::string& name : reports) prints[name] = fingerprint(decode(name));
    }
    // The mean correlation of a report with a family. The report itself is left out, since its
    // perfect match would flatter its own family; a family with no other member gives NaN.
    const auto likeness = [&](const std::string& name, const std::vector<std::string>& others) {
        double sum = 0;
        int count = 0;
        for (const std::string& other : others) {
            if (other == name) continue;
            sum += correlation(prints[name], prints[other]);
            ++count;
        }
        return count == 0 ? std::nan("") : sum / count;
    };

    for (const auto& [family, reports] : families) {
        for (const std::string& name : reports) {
            SCOPED_TRACE(name);
            for (const auto& [other, print] : prints) EXPECT_GT(correlation(prints[name], print), 0.4) << other;
            const double own = likeness(name, reports);
            // The shotgun and the launcher stand alone in their families, so they have no likeness
            // of their own to compare. They still serve as the other family for the rest.
            if (std::isnan(own)) continue;
            for (const auto& [otherFamily, others] : families) {
                if (otherFamily != family) {
                    EXPECT_GT(own, likeness(name, others)) << otherFamily;
                }
            }
        }
    }
}

TEST_F(SoundAssets, AGunIsHeardAsSoonAsItFires) {
    const TotalData data;
    for (const GunConfig& gun : data.data_gunConfigs) {
        const std::vector<float> report = decode(gun.fightSound).mono();
        // Also makes sure that the 441 samples taken below exist.
        ASSERT_GT(report.size(), kRate / 4) << gun.name;
        // Within its first 10 ms the report must pass half of its highest level. Silence left at
        // the start by an encoder would fail this.
        EXPECT_GT(peak(std::span(report).first(kRate / 100)), peak(report) / 2) << gun.name;
    }
}

TEST_F(SoundAssets, TheMusicIsLongAndJoinsWithoutAGapOrAClick) {
    constexpr std::size_t kEdge = kRate / 500;  // Far shorter than an encoder's padding.
    constexpr std::size_t kNearby = kRate / 50;
    for (const char* name : kLoops) {
        SCOPED_TRACE(name);
        std::vector<float> loop = decode(name).mono();
        ASSERT_GE(loop.size(), 45 * kRate);
        // Brings the last 20 ms to the front, so the seam that the player hears lies inside the
        // buffer, between samples 881 and 882.
        std::ranges::rotate(loop, loop.end() - kNearby);
        const auto before = std::span(loop).first(kNearby);
        const auto after = std::span(loop).subspan(kNearby, kNearby);

        EXPECT_GT(peak(before.last(kEdge)), peak(before) / 10);
        // Measured against the end of the loop as well, so the music must resume at a comparable
        // level.
        EXPECT_GT(peak(after.first(kEdge)), peak(before) / 10);
        // These four samples give two bends, centred on the last sample before the seam and the
        // first after it. Neither may be sharper than the sharpest turn that the music makes close
        // by.
        EXPECT_LT(peak(bends(std::span(loop).subspan(kNearby - 2, 4))),
                  std::max(peak(bends(before)), peak(bends(after))));
    }
}

}  // namespace
}  // namespace mg
