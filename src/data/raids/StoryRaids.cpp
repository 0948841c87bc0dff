/*
 * Builds the 150 story records from compact tables, looked up by a checkpoint's chapter and
 * position, by its page and place, or by its number. makeStoryRaid sets the id first, because the
 * three assign functions derive their values from it. The waves start as named cues from
 * storyTimeline, which storyGroup turns into monster ids. Chapters hold 10 checkpoints and pages
 * 15, so the two groupings drift apart: checkpoint 20 closes chapter 2 but is fifth on page 2.
 */
#include "data/IdStep.h"
#include "data/raids/RaidCatalogue.h"
#include "data/raids/SpawnLayouts.h"
#include "data/raids/StoryTimelines.h"
#include "data/text/Strings.h"

#include <algorithm>

namespace mg {
namespace {

using enum LayoutName;
using enum WinMode;

/// Where a checkpoint is fought, how hard it is said to be, and how it is won.
struct Setting {
    LayoutName layout;
    int difficulty;
    WinMode winMode;
    // A kill target has to be weighed against the timeline. Checkpoint 1 asks for 20 kills and its
    // eight waves bring 24 monsters, so dropping one M6_1 would leave too few.
    int winModeValue;
};

/// By position, for chapters 1 and 2 and for all later ones.
// clang-format off
constexpr Setting kSettings[][kCheckpointsPerChapter] = {
    {{Map1a, 1, Kills, 20}, {Map2a, 1, Kills, 26}, {Map3a, 2, Time, 46}, {Map4a, 2, Kills, 48}, {Map5a, 3, Kills, 48},
     {Map6a, 1, Time, 40}, {Map4a, 2, Kills, 64}, {Map3a, 2, Kills, 66}, {Map5a, 3, Time, 88}, {Map2a, 4, Kills, 70}},
    {{Map1b, 1, Time, 72}, {Map4a, 3, Kills, 72}, {Map6b, 3, Time, 88}, {Map3a, 3, Time, 88}, {Map2a, 4, Kills, 70},
     {Map3a, 1, Time, 90}, {Map6c, 2, Kills, 72}, {Map3a, 3, Kills, 72}, {Map6b, 3, Time, 90}, {Map4a, 5, Kills, 70}},
    {{Map1b, 2, Time, 72}, {Map5a, 2, Kills, 72}, {Map6d, 3, Time, 90}, {Map3a, 3, Kills, 72}, {Map2a, 4, Kills, 70},
     {Map3a, 2, Time, 90}, {Map6c, 2, Kills, 72}, {Map3a, 3, Kills, 72}, {Map6b, 3, Time, 90}, {Map4a, 5, Kills, 70}},
};

constexpr int kExperience[kChapterCount][kCheckpointsPerChapter] = {
    {10, 10, 10, 50, 10, 10, 10, 10, 10, 10},
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {10, 10, 10, 10, 74, 82, 82, 82, 82, 94},
    {102, 102, 102, 122, 114, 122, 122, 142, 142, 134},
    {70, 100, 100, 100, 90, 130, 130, 130, 130, 150},
    {88, 88, 88, 118, 106, 118, 118, 148, 148, 136},
    {76, 116, 116, 116, 102, 156, 156, 156, 156, 182},
    {124, 124, 124, 164, 148, 164, 164, 214, 214, 198},
    {142, 192, 192, 192, 174, 242, 242, 242, 242, 284},
    {230, 230, 230, 290, 270, 290, 290, 360, 360, 340},
    {288, 358, 358, 358, 336, 438, 438, 438, 438, 496},
    {374, 374, 374, 464, 438, 464, 464, 554, 554, 528},
    {410, 510, 510, 510, 480, 620, 620, 620, 620, 700},
    {514, 514, 514, 634, 598, 634, 634, 764, 764, 728},
    {476, 616, 616, 616, 572, 766, 766, 766, 766, 882},
};
// clang-format on

constexpr int kDollarsByPlace[kCheckpointsPerPage] = {300, 300, 350, 350, 400, 400, 450, 450,
                                                      500, 600, 600, 600, 650, 650, 700};
constexpr int kDollarsPerPage = 800;
constexpr int kCheckpointsPerGoldBar = 30;

constexpr IdStep kSuggestedGun[] = {{1, 1}, {3, 2}, {6, 3}, {10, 4}, {24, 5}, {35, 6}};

/// The buttons of the stage map by place, on the first page and on all later ones. The last region's first button
/// stands clear of the menu's side buttons however far the map is scrolled, which leaves the other two to its right.
// clang-format off
constexpr Point kButtons[][kCheckpointsPerPage] = {
    {{1130, 460}, {1000, 420}, {900, 465}, {1160, 286}, {1080, 180}, {946, 336}, {745, 296}, {690, 180}, {544, 293},
     {351, 241}, {240, 180}, {400, 133}, {486, 462}, {604, 490}, {716, 482}},
    {{1130, 460}, {1000, 420}, {900, 465}, {946, 336}, {1160, 286}, {1080, 180}, {544, 293}, {745, 296}, {690, 180},
     {351, 241}, {240, 180}, {400, 133}, {486, 462}, {604, 490}, {716, 482}},
};
// clang-format on

struct Preview {
    int checkpoint;
    int monster;
    int text;
};

// Checkpoints left out, such as 3 and those past 28, get no preview. Checkpoint 11 names a monster
// but gives it the empty text.
constexpr Preview kPreviews[] = {
    {1, 1, 1602},   {2, 3, 1603},   {4, 9, 1603},   {5, 15, 1604},    {6, 1001, 1614},
    {7, 20, 1615},  {8, 20, 1615},  {9, 30, 1606},  {10, 39, 1607},   {11, 1001, Strings::kEmptyText},
    {12, 30, 1608}, {13, 45, 1609}, {14, 45, 1609}, {16, 1001, 1616}, {17, 56, 1610},
    {20, 74, 1607}, {22, 79, 1611}, {27, 91, 1617}, {28, 100, 1618}};

constexpr int kFirstBriefingText = 202;

RaidType typeOf(int checkpoint) {
    if (positionInChapter(checkpoint) == kCheckpointsPerChapter) return RaidType::Boss;
    // Bonus checkpoints are 6, 11, 16 and so on up to 146. Checkpoint 1 also leaves 1 when divided
    // by 5, so it is excluded by hand and stays an ordinary fight.
    return checkpoint > 1 && checkpoint % 5 == 1 ? RaidType::Bonus : RaidType::Normal;
}

// Depends on the position, and at position 3 on the chapter too: checkpoint 13 gets {1, 1000,
// 600}, checkpoint 23 gets {1, 600, 600}.
std::optional<std::array<int, 3>> objectOf(int checkpoint) {
    switch (positionInChapter(checkpoint)) {
        case 3: return std::array{1, chapterOf(checkpoint) <= 2 ? 1000 : 600, 600};
        case 6: return std::array{2, 1000, 600};
        case 9: return std::array{1, 1000, 600};
        default: return std::nullopt;
    }
}

void assignFight(RaidConfig& raid) {
    // Chapters from 3 on share the last row. Checkpoint 67 is chapter 7, position 7, so it reads
    // kSettings[2][6]: Map6c, won by 72 kills.
    const Setting& setting = kSettings[std::min(chapterOf(raid.id), 3) - 1][positionInChapter(raid.id) - 1];
    applyLayout(raid, setting.layout);
    raid.difficulty = setting.difficulty;
    raid.winMode = setting.winMode;
    raid.winModeValue = setting.winModeValue;

    const Timeline timeline = storyTimeline(raid.id);
    // storyGroup throws if the checkpoint's wave set lacks the named group, so a cue that does not
    // fit its set stops the table from being built instead of surfacing in a fight.
    for (const Cue& cue : timeline.cues) raid.times.push_back({cue.second, storyGroup(raid.id, cue.group)});
    for (const int second : timeline.warningSeconds) raid.warm.push_back({.second = second});
}

void assignTexts(RaidConfig& raid) {
    // Briefing ids run on from 202 in checkpoint order, so checkpoint 150 uses 351.
    raid.LanguageraidInfo = kFirstBriefingText + raid.id - 1;
    raid.LanguagemonsterInfo = Strings::kEmptyText;
    const auto preview = std::ranges::find(kPreviews, raid.id, &Preview::checkpoint);
    // Returning here leaves monsterInfoID at 0 and the empty text in place, which is why that text
    // is set before the search.
    if (preview == std::end(kPreviews)) return;
    raid.monsterInfoID = preview->monster;
    raid.LanguagemonsterInfo = preview->text;
}

void assignRewards(RaidConfig& raid) {
    // The bands meet without gap or overlap from 1 to 100; a score of 0 falls in none of them.
    raid.raidScore = {{{90, 100}, {75, 89}, {40, 74}, {1, 39}}};
    // Checkpoint 20 lies on page 2 at place 5, so it pays 400 + 800 = 1200.
    raid.raidRewardDollar = kDollarsByPlace[placeOnPage(raid.id) - 1] + kDollarsPerPage * (pageOf(raid.id) - 1);
    raid.raidRewardEXP = kExperience[chapterOf(raid.id) - 1][positionInChapter(raid.id) - 1];
    // Integer division makes this a step: checkpoints 1 to 30 give 1, 31 gives 2, and 121 to 150
    // give 5.
    raid.raidRewardGold = (raid.id - 1) / kCheckpointsPerGoldBar + 1;
}

// The id must be set before the assign functions run; at its default of 0 their table indexes
// would fall below zero.
RaidConfig makeStoryRaid(int checkpoint) {
    RaidConfig raid;
    raid.id = checkpoint;
    raid.raidType = typeOf(checkpoint);
    raid.weaponId = stepValue(kSuggestedGun, checkpoint);
    raid.mainPonit = kButtons[pageOf(checkpoint) == 1 ? 0 : 1][placeOnPage(checkpoint) - 1];
    raid.raidObject = objectOf(checkpoint);
    assignFight(raid);
    assignTexts(raid);
    assignRewards(raid);
    return raid;
}

}  // namespace

Table<RaidConfig> makeStoryRaids() {
    Table<RaidConfig> raids;
    for (int checkpoint = 1; checkpoint <= kCheckpointCount; ++checkpoint) raids.add(makeStoryRaid(checkpoint));
    return raids;
}

}  // namespace mg
