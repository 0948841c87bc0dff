/*
 * Makes one timed raid for each story checkpoint of the bonus type, in the order in which the
 * checkpoints stand in their table. A checkpoint gives its id, weapon, main point and experience;
 * the row at the same position gives the map, length, timeline and gifts; and the running index
 * decides layout, texts, featured target and dollars. Rows and checkpoints are paired by position
 * alone, so adding a checkpoint in the middle moves every later raid to the next row.
 */
#include "data/monsters/MonsterIds.h"
#include "data/raids/RaidCatalogue.h"

#include <algorithm>

namespace mg {
namespace {

/// Which of the three targets take off together.
enum Flight { None, First, Second, Pair, Trio };

WaveGroup targetsOf(Flight flight) {
    switch (flight) {
        case First: return {kFirstBonusTarget};
        case Second: return {kFirstBonusTarget + 1};
        case Pair: return {kFirstBonusTarget, kFirstBonusTarget + 1};
        case Trio: return {kFirstBonusTarget, kFirstBonusTarget + 1, kFirstBonusTarget + 2};
        // Leads to the empty group below. assignFight leaves out these entries beforehand, so it
        // adds no wave without targets.
        case None: break;
    }
    return {};
}

/// What each of the six timelines sends up at one second.
struct TimelineRow {
    int second;
    // One entry for each timeline, so timeline 1 reads the first column. None is the enum's zero
    // value, so an entry left out at the end of a row would mean no flight.
    Flight flights[6];
};

// clang-format off
constexpr TimelineRow kTimelines[] = {
    {1, {Second, Second, Second, Second, Second, Second}},
    {3, {First, First, First, First, First, First}},
    {6, {Pair, Pair, Pair, Pair, Pair, Pair}},
    {9, {First, First, Pair, First, First, First}},
    {12, {Pair, Pair, First, First, First, First}},
    {15, {Second, Second, Second, Second, Second, Second}},
    {18, {Pair, Pair, Pair, Pair, Pair, Pair}},
    {21, {Trio, Trio, Trio, Trio, Trio, Trio}},
    {24, {Second, Second, Second, Second, Second, Second}},
    {27, {First, First, First, First, First, First}},
    {30, {Trio, Trio, Trio, Second, Second, Second}},
    {33, {Trio, Trio, Trio, Trio, Trio, Trio}},
    {36, {Second, Second, Second, Second, Second, Second}},
    {39, {Trio, Trio, Trio, Trio, Trio, Trio}},
    {42, {Pair, Second, Second, Second, Second, Second}},
    {45, {Second, Trio, Trio, Trio, Trio, Pair}},
    {48, {None, Pair, Pair, Pair, None, Trio}},
    {51, {None, Second, Second, Second, None, Second}},
    {54, {None, None, Trio, Trio, None, Trio}},
    {57, {None, None, Second, Second, None, Second}},
};
// clang-format on

struct BonusRow {
    const char* mapName;
    int timeline;  ///< From 1.
    // The length of the raid, which surviving wins. Each row leaves at least three seconds after
    // its timeline's last flight: timeline 1 ends at 45 in a raid of 48 seconds.
    int seconds;
    int freeGun;
    // The vector rules out a constexpr table like kTimelines, so bonusRows builds the rows at each
    // call.
    std::vector<int> freeItem;
    int goldBars;
};

/// One row a bonus checkpoint, in the order of the story.
std::vector<BonusRow> bonusRows() {
    // clang-format off
    return {
        {"map6", 1, 48, 0, {5}, 2},  // 1006
        {"map2", 2, 54, 0, {6}, 2},  // 1011
        {"map3", 3, 60, 8, {}, 2},  // 1016
        {"map4", 3, 60, 10, {}, 3},  // 1021
        {"map2", 3, 60, 8, {5}, 3},  // 1026
        {"map6", 3, 60, 10, {6}, 3},  // 1031
        {"map3", 3, 60, 8, {5, 6}, 3},  // 1036
        {"map4", 3, 60, 10, {5, 6}, 4},  // 1041
        {"map6", 3, 60, 0, {5}, 4},  // 1046
        {"map2", 4, 60, 0, {6}, 4},  // 1051
        {"map3", 4, 60, 11, {}, 4},  // 1056
        {"map4", 4, 60, 12, {}, 5},  // 1061
        {"map2", 4, 60, 12, {5}, 5},  // 1066
        {"map6", 4, 60, 11, {6}, 5},  // 1071
        {"map3", 5, 60, 12, {5, 6}, 5},  // 1076
        {"map4", 4, 60, 11, {5, 6}, 6},  // 1081
        {"map6", 4, 60, 0, {5}, 6},  // 1086
        {"map2", 4, 60, 0, {6}, 6},  // 1091
        {"map3", 4, 60, 13, {}, 7},  // 1096
        {"map4", 6, 60, 14, {}, 7},  // 1101
        {"map2", 4, 60, 14, {5}, 7},  // 1106
        {"map6", 4, 60, 13, {6}, 7},  // 1111
        {"map3", 4, 60, 13, {5, 6}, 8},  // 1116
        {"map4", 4, 60, 14, {5, 6}, 8},  // 1121
        {"map3", 4, 60, 0, {5}, 8},  // 1126
        {"map6", 4, 60, 0, {6}, 8},  // 1131
        {"map2", 4, 60, 15, {}, 9},  // 1136
        {"map3", 4, 60, 15, {5, 6}, 9},  // 1141
        {"map4", 4, 60, 15, {5, 6}, 9},  // 1146
    };
    // clang-format on
}

// The first raid uses text 352 and the 28th text 379, which the 29th repeats. The preview texts
// below run from 1628 to 1655 in the same way.
constexpr int kFirstBriefingText = 352;
constexpr int kFirstPreviewText = 1628;
/// The last raid shares its texts with the one before it.
constexpr int kTextCount = 28;
/// Later than any bonus raid ends.
constexpr int kWarningSecond = 90;

/// The first two raids have layouts of their own, and the rest take turns with two more.
void assignLayout(RaidConfig& raid, int index) {
    // These are the defaults that the branches below replace in part. Raids with index 3, 5 and so
    // on keep them whole; index 1 changes just its attack points.
    raid.referencePoint = {{{400, 70}, {1600, 70}, {900, 440}, {1200, 440}}};
    raid.monsterBorthPoint = {{0, 500},   {171, 500}, {342, 500},  {513, 500},
                              {684, 500}, {855, 500}, {1026, 500}, {1200, 500}};
    raid.firstAttackPoint = {{400, 58}, {500, 58}, {600, 58}, {700, 58}, {800, 58}, {900, 58}};
    raid.bossAttackPoint = {600, 26};
    if (index < 2) raid.firstAttackPoint = {{300, 58}, {500, 58}, {700, 58}, {800, 58}, {900, 58}, {1000, 58}};
    if (index == 0) {
        raid.referencePoint = {{{600, 70}, {1830, 70}, {900, 390}, {1200, 390}}};
        raid.monsterBorthPoint = {{0, 500},   {175, 500}, {350, 500},  {525, 500},
                                  {700, 500}, {875, 560}, {1050, 560}, {1230, 560}};
        raid.bossAttackPoint = {585, 26};
    } else if (index % 2 == 0) {
        raid.referencePoint = {{{400, 70}, {1600, 70}, {900, 430}, {1300, 430}}};
    }
    // Has to stay last, so that it copies the attack points after the first two raids have
    // replaced theirs.
    raid.secondAttackPoint = raid.firstAttackPoint;
}

void assignFight(RaidConfig& raid, const BonusRow& row) {
    raid.mapName = row.mapName;
    raid.winMode = WinMode::Time;
    raid.winModeValue = row.seconds;
    raid.freeGun = row.freeGun;
    raid.freeItem = row.freeItem;
    raid.warm.push_back({.second = kWarningSecond});
    for (const TimelineRow& entry : kTimelines) {
        // The timeline counts from 1 and the array is not range-checked, so a row must name one
        // from 1 to 6.
        const Flight flight = entry.flights[row.timeline - 1];
        // The timeline rows ascend by second, so the waves are added in order of time. Timeline 1
        // yields 16 of them, as its last four entries are None.
        if (flight != None) raid.times.push_back({entry.second, targetsOf(flight)});
    }
}

RaidConfig makeBonusRaid(const RaidConfig& checkpoint, const BonusRow& row, int index) {
    RaidConfig raid;
    raid.id = checkpoint.id + kBonusRaidOffset;
    raid.raidType = RaidType::Bonus;
    raid.difficulty = 2;
    raid.weaponId = checkpoint.weaponId;
    raid.mainPonit = checkpoint.mainPonit;
    if (index % 2 == 0) raid.raidObject = std::array{2, 600, 600};
    assignLayout(raid, index);
    assignFight(raid, row);

    // The featured target cycles through 1001, 1002 and 1003, so the fourth raid shows 1001 again.
    raid.monsterInfoID = kFirstBonusTarget + index % kBonusTargetCount;
    raid.LanguagemonsterInfo = kFirstPreviewText + std::min(index, kTextCount - 1);
    raid.LanguageraidInfo = kFirstBriefingText + std::min(index, kTextCount - 1);

    // The four bands run from high to low and cover 1 to 100 without gap or overlap; moving one
    // edge means moving its neighbour.
    raid.raidScore = {{{75, 100}, {72, 74}, {20, 71}, {1, 19}}};
    // Runs from 400 for the first raid to 6000 for the 29th.
    raid.raidRewardDollar = 400 + 200 * index;
    raid.raidRewardEXP = checkpoint.raidRewardEXP;
    raid.raidRewardGold = row.goldBars;
    return raid;
}

}  // namespace

Table<RaidConfig> makeBonusRaids(const Table<RaidConfig>& storyRaids) {
    const std::vector<BonusRow> rows = bonusRows();
    Table<RaidConfig> raids;
    for (const RaidConfig& checkpoint : storyRaids) {
        if (checkpoint.raidType != RaidType::Bonus) continue;
        // The count of raids made so far is the index of the next one, so it must be read before
        // add. Checkpoints of other types do not advance it.
        const int index = raids.size();
        // With more bonus checkpoints than the 29 rows, at() throws std::out_of_range; with fewer,
        // the last rows go unused.
        raids.add(makeBonusRaid(checkpoint, rows.at(static_cast<std::size_t>(index)), index));
    }
    return raids;
}

}  // namespace mg
