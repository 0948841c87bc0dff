/*
 * Checks the story, bonus and endless raids against the other tables and against fixed samples.
 * The central helper plays a raid's timeline second by second and returns the monsters it would
 * spawn, so the tests judge what a fight brings and not merely what the records list. On top of
 * it, countSpawned() looks each monster up and counts those with a given property. The tests use
 * this to check bosses, goals, previews and endless phases, while others look at the records
 * directly.
 */
#include "data/raids/RaidCatalogue.h"

#include "data/TotalData.h"
#include "data/monsters/MonsterIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace mg {
namespace {

/// The monsters that a fight of this raid spawns, as the battle clock reads its timeline.
std::vector<int> spawnedIn(const RaidConfig& raid) {
    // A timed raid is read up to its goal in seconds, both ends included, so a goal of 60 means 61
    // lookups. A kill goal says nothing about time, so other raids are read up to second 100.
    const int lastSecond = raid.winMode == WinMode::Time ? raid.winModeValue : 100;
    std::vector<int> monsters;
    for (int second = 0; second <= lastSecond; ++second) {
        // Seconds without a wave give null and add nothing.
        if (const Wave* wave = raid.waveAt(second))
            monsters.insert(monsters.end(), wave->group.begin(), wave->group.end());
    }
    return monsters;
}

class RaidCatalogueTest : public testing::Test {
protected:
    const RaidConfig& story(int checkpoint) const { return data_.raid(RaidMode::Story, checkpoint); }

    // Counts spawns, not kinds: a monster that comes three times counts three times. An id without
    // a record throws in at().
    template <typename Predicate>
    int countSpawned(const RaidConfig& raid, Predicate predicate) const {
        const auto matches = [&](int id) { return predicate(data_.monsterConfigs.at(id)); };
        return static_cast<int>(std::ranges::count_if(spawnedIn(raid), matches));
    }

    const TotalData data_;
};

TEST_F(RaidCatalogueTest, EveryIdThatARecordNamesExists) {
    for (const auto* table : {&data_.data_raidConfigs, &data_.data_raid_JConfigs, &data_.data_raid_WConfigs}) {
        for (const RaidConfig& raid : *table) {
            SCOPED_TRACE(raid.id);
            EXPECT_TRUE(data_.data_gunConfigs.contains(raid.weaponId));
            // A value of 0 means that the raid lends no gun, and likewise below that it previews
            // no monster. The weapon above has no such exception.
            EXPECT_TRUE(raid.freeGun == 0 || data_.data_gunConfigs.contains(raid.freeGun));
            EXPECT_TRUE(raid.monsterInfoID == 0 || data_.monsterConfigs.contains(raid.monsterInfoID));
            for (const int item : raid.freeItem) EXPECT_TRUE(data_.data_itemConfigs.contains(item));
            for (const Wave& wave : raid.times) {
                for (const int id : wave.group) {
                    EXPECT_TRUE(data_.monsterConfigs.contains(id));
                    // Works both ways: bonus raids spawn bonus targets and nothing else, and the
                    // other two tables spawn none.
                    EXPECT_EQ(id >= kFirstBonusTarget, table == &data_.data_raid_JConfigs);
                }
            }
        }
    }
    for (const MonsterConfig& monster : data_.monsterConfigs) {
        // Drops are checked here because this fixture has both the monsters and the items at hand.
        for (const DropEntry& drop : monster.dropItemId) EXPECT_TRUE(data_.data_itemConfigs.contains(drop.itemId));
    }
}

TEST_F(RaidCatalogueTest, EveryRaidsRankBandsRunFromItsTopScoreDownToOneWithNoGap) {
    // The endless record's bands are its own: they reach 30, and its two lowest share a bound, where the better wins.
    const struct {
        const Table<RaidConfig>* table;
        int top;
        int sharedBounds;
    } tables[] = {
        {&data_.data_raidConfigs, 100, 0}, {&data_.data_raid_JConfigs, 100, 0}, {&data_.data_raid_WConfigs, 30, 1}};
    for (const auto& [table, top, sharedBounds] : tables) {
        for (const RaidConfig& raid : *table) {
            SCOPED_TRACE(raid.id);
            const auto& bands = raid.raidScore;
            EXPECT_EQ(bands.front().max, top);
            EXPECT_EQ(bands.back().min, 1);
            int shared = 0;
            for (std::size_t rank = 0; rank + 1 < bands.size(); ++rank) {
                EXPECT_LE(bands[rank].min, bands[rank].max);
                const int below = bands[rank + 1].max;
                // After a band that ends at 80 the next must start at 79, or at 80 if they share
                // the bound. The count below then allows that sharing just once, in the endless
                // record, and nowhere else.
                EXPECT_TRUE(below == bands[rank].min - 1 || below == bands[rank].min) << "rank " << rank + 1;
                shared += below == bands[rank].min ? 1 : 0;
            }
            EXPECT_EQ(shared, sharedBounds);
        }
    }
}

TEST_F(RaidCatalogueTest, EveryStoryRaidCanBeWonWithItsChaptersMonsters) {
    for (const RaidConfig& raid : data_.data_raidConfigs) {
        SCOPED_TRACE(raid.id);
        const int chapter = chapterOf(raid.id);
        // The first raid may also use the intro's monsters, whose ids lie below the first
        // chapter's block.
        const int firstId = raid.id == 1 ? 1 : monsterIdAt(chapter, 1);
        const int lastId = monsterIdAt(chapter, kMonstersPerChapter);
        EXPECT_EQ(countSpawned(raid, [&](const auto& monster) { return monster.id < firstId || monster.id > lastId; }),
                  0);
        // A boss raid spawns exactly one boss, and any other story raid none.
        EXPECT_EQ(countSpawned(raid, [](const auto& monster) { return monster.boss; }),
                  raid.raidType == RaidType::Boss ? 1 : 0);
        // The bonus record is found by adding a fixed offset to the story id. It must exist for
        // bonus raids and must not exist for others.
        EXPECT_EQ(data_.data_raid_JConfigs.contains(raid.id + kBonusRaidOffset), raid.raidType == RaidType::Bonus);
        if (raid.winMode == WinMode::Kills) {
            // A gold monster may run off uncounted.
            EXPECT_GE(countSpawned(raid, [](const auto& monster) { return monster.monsterType != MonsterType::Gold; }),
                      raid.winModeValue);
        }
    }
}

TEST_F(RaidCatalogueTest, APreviewedMonsterTurnsUp) {
    // These are 14 of the story's 19 previews; the test says nothing about the other five.
    for (const int checkpoint : {1, 4, 5, 7, 8, 9, 10, 13, 14, 17, 20, 22, 27, 28}) {
        const RaidConfig& raid = story(checkpoint);
        EXPECT_GT(std::ranges::count(spawnedIn(raid), raid.monsterInfoID), 0) << checkpoint;
    }
}

TEST_F(RaidCatalogueTest, TheFirstEntryOfASecondWinsWhereverItStands) {
    const RaidConfig& raid = story(8);
    // Entries are taken in list order, so a later entry for the same second is ignored. Reordering
    // the timeline can therefore change a fight.
    EXPECT_EQ(raid.waveAt(72)->group, (WaveGroup{21, 22}));
    EXPECT_EQ(raid.waveAt(75)->group, (WaveGroup{21, 22, 23, 22}));
    EXPECT_EQ(raid.waveAt(0), nullptr);
    // This counts what waveAt() hands out, so monsters in ignored entries are not among the 66.
    EXPECT_EQ(spawnedIn(raid).size(), 66U);
    EXPECT_EQ(raid.warningAt(55)->sound, "warning.mp3");
    // A warning belongs to a single second and is gone in the next.
    EXPECT_EQ(raid.warningAt(56), nullptr);
}

TEST_F(RaidCatalogueTest, TheStoryHasItsShape) {
    std::map<RaidType, int> types;
    int timed = 0;
    int previews = 0;
    for (const RaidConfig& raid : data_.data_raidConfigs) {
        ++types[raid.raidType];
        timed += raid.winMode == WinMode::Time;
        previews += raid.monsterInfoID != 0;
    }
    // The three counts add up to 150 story raids, so changing one raid's type alters two of them.
    EXPECT_EQ(types, (std::map<RaidType, int>{{RaidType::Normal, 106}, {RaidType::Boss, 15}, {RaidType::Bonus, 29}}));
    EXPECT_EQ(timed, 60);
    EXPECT_EQ(previews, 19);
    EXPECT_EQ(story(4).mainPonit, (Point{1160, 286}));
    EXPECT_EQ(story(19).mainPonit, (Point{946, 336}));
    // The 89.0 forces a floating-point division, about 5.24; whole numbers would give 5.
    EXPECT_DOUBLE_EQ(story(1).depthRatio(), 89.0 / 17);
}

TEST_F(RaidCatalogueTest, SampleRaidsHaveTheirValues) {
    struct Case {
        RaidMode mode;
        int id;
        const char* map;
        int goal, dollars, experience, goldBars, briefing;
        std::size_t spawned;
    };
    using enum RaidMode;
    // The goal is in seconds or kills, depending on the raid's win mode. Raid 31 can have a goal
    // of 72 with 62 spawns because its goal is a time.
    const Case cases[] = {
        {Story, 1, "map1", 20, 300, 10, 1, 202, 24},       {Story, 4, "map4", 48, 350, 50, 1, 205, 54},
        {Story, 15, "map2", 70, 700, 10, 1, 216, 80},      {Story, 31, "map1", 72, 1900, 102, 2, 232, 62},
        {Story, 92, "map5", 72, 5100, 230, 4, 293, 78},    {Story, 100, "map4", 70, 5400, 340, 4, 301, 80},
        {Story, 149, "map6", 90, 7850, 766, 5, 350, 72},   {Bonus, 1006, "map6", 48, 400, 10, 2, 352, 28},
        {Bonus, 1076, "map3", 60, 3200, 164, 5, 366, 26},  {Bonus, 1146, "map4", 60, 6000, 766, 9, 379, 33},
        {Endless, 9001, "map3", 900, 0, 100, 0, 380, 702},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.id);
        const RaidConfig& raid = data_.raid(expected.mode, expected.id);
        EXPECT_EQ(raid.mapName, expected.map);
        EXPECT_EQ(raid.winModeValue, expected.goal);
        EXPECT_EQ(raid.raidRewardDollar, expected.dollars);
        EXPECT_EQ(raid.raidRewardEXP, expected.experience);
        EXPECT_EQ(raid.raidRewardGold, expected.goldBars);
        EXPECT_EQ(raid.LanguageraidInfo, expected.briefing);
        EXPECT_EQ(spawnedIn(raid).size(), expected.spawned);
    }
}

TEST_F(RaidCatalogueTest, EachEndlessPhaseOpensWithItsChaptersBossAndHasNoGoldMonster) {
    const RaidConfig& raid = data_.raid(RaidMode::Endless, kEndlessRaidId);
    for (int phase = 1; phase <= 9; ++phase) {
        // Phases start at seconds 1, 101 and so on up to 801, since 100 * 9 - 99 = 801. The boss
        // must be the last monster of that wave.
        EXPECT_EQ(raid.waveAt(100 * phase - 99)->group.back(), monsterIdAt(phase, kMonstersPerChapter));
    }
    // Nine phases with one boss each leave no room for a second boss later in a phase.
    EXPECT_EQ(countSpawned(raid, [](const auto& monster) { return monster.boss; }), 9);
    EXPECT_EQ(countSpawned(raid, [](const auto& monster) { return monster.monsterType == MonsterType::Gold; }), 0);
    EXPECT_EQ(raid.warm.size(), 18U);
}

}  // namespace
}  // namespace mg
