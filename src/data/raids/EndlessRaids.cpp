/*
 * Builds one timed fight from nine repeats of a single hundred-second phase, then stores it under
 * six ids, one for each button. The phases replay the same cues and warnings at shifted seconds,
 * while endlessGroup swaps in the monsters of the phase at hand. The copies differ in id, button
 * position and raidObject alone, so a change made in makeEndlessRaid reaches all six.
 */
#include "data/raids/RaidCatalogue.h"
#include "data/raids/SpawnLayouts.h"
#include "data/raids/WaveGroups.h"
#include "data/text/Strings.h"

namespace mg {
namespace {

using enum GroupName;

constexpr int kPhaseCount = 9;
constexpr int kPhaseSeconds = 100;

/// Every phase opens with its boss and ends with a breather.
constexpr Cue kPhaseCues[] = {{1, M2_3},  {5, M4_1},  {10, M2_2}, {13, M2_5}, {17, M2_4}, {21, M4_2}, {25, M2_1},
                              {28, M8_1}, {36, M2_4}, {38, M4_2}, {43, M2_4}, {47, M4_1}, {51, M2_1}, {54, M4_1},
                              {60, M6_1}, {65, M4_1}, {68, M2_2}, {72, M4_1}, {75, M4_2}, {78, M2_4}, {82, M2_2},
                              {85, M4_2}, {88, M2_4}, {92, M2_1}, {93, M2_1}};
constexpr int kPhaseWarnings[] = {26, 58};
constexpr int kBriefingText = 380;

/// One record a point. They are the same fight, and only the first is ever chosen.
constexpr Point kButtons[] = {{411, 233}, {779, 311}, {556, 445}, {536, 249}, {502, 253}, {298, 399}};

// Shifts the cues onto the fight's clock: phase 3 starts at 200, so its M8_1 at 28 comes at 228.
// Cue seconds must stay within 1 to 100, since a cue at 101 would hide the next phase's opening
// wave: waveAt returns the first match.
void addPhase(RaidConfig& raid, int phase) {
    const int start = (phase - 1) * kPhaseSeconds;
    for (const Cue& cue : kPhaseCues) raid.times.push_back({start + cue.second, endlessGroup(phase, cue.group)});
    for (const int second : kPhaseWarnings) raid.warm.push_back({.second = start + second});
}

RaidConfig makeEndlessRaid() {
    RaidConfig raid;
    raid.raidType = RaidType::Endless;
    applyLayout(raid, LayoutName::Map3a);
    raid.difficulty = 5;
    raid.weaponId = 8;
    raid.winMode = WinMode::Time;
    // The fight is won at 900, seven seconds after the last wave at 893.
    raid.winModeValue = kPhaseCount * kPhaseSeconds;
    for (int phase = 1; phase <= kPhaseCount; ++phase) addPhase(raid, phase);
    raid.LanguagemonsterInfo = Strings::kEmptyText;
    raid.LanguageraidInfo = kBriefingText;
    raid.raidScore = {{{16, 30}, {9, 15}, {2, 8}, {1, 2}}};
    raid.raidRewardEXP = 100;
    return raid;
}

}  // namespace

Table<RaidConfig> makeEndlessRaids() {
    const RaidConfig fight = makeEndlessRaid();
    Table<RaidConfig> raids;
    for (const Point& button : kButtons) {
        const int number = raids.size() + 1;
        RaidConfig raid = fight;
        raid.id = kEndlessRaidId + number - 1;
        raid.mainPonit = button;
        if (number % 3 == 0) raid.raidObject = std::array{number / 3, 600, 600};
        raids.add(std::move(raid));
    }
    return raids;
}

}  // namespace mg
