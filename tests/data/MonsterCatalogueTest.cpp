/*
 * Checks the generated monster records as a whole: which ids exist, how roles and sounds are
 * spread over the chapters, and whether the fields of a record agree with each other. The fixture
 * builds the table, and blockOf() sorts records into chapters by id, which the roster and sound
 * tests rely on. Drop rolls are tried at each threshold and just above it. A list of sample
 * records then fixes blood and rewards at chosen ids.
 */
#include "data/monsters/MonsterCatalogue.h"

#include "data/monsters/MonsterIds.h"
#include "data/raids/Checkpoints.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace mg {
namespace {

class MonsterCatalogueTest : public testing::Test {
protected:
    const Table<MonsterConfig> monsters_ = makeMonsterConfigs();
};

/// The chapter whose block of ids holds a monster; 0 for the intro's monsters and the bonus targets.
int blockOf(const MonsterConfig& monster) {
    const bool inBlocks =
        monster.id > kIntroMonsterCount && monster.id <= monsterIdAt(kChapterCount, kMonstersPerChapter);
    // Taking off one more makes a chapter's first monster offset 0 and its last
    // kMonstersPerChapter - 1. Both divide to 0, and adding 1 gives the chapter; without it the
    // last monster would fall into the next block.
    return inBlocks ? (monster.id - kIntroMonsterCount - 1) / kMonstersPerChapter + 1 : 0;
}

TEST_F(MonsterCatalogueTest, HoldsTheWholeRoster) {
    std::vector<int> roster;
    for (int id = 1; id <= monsterIdAt(kChapterCount, kMonstersPerChapter); ++id) roster.push_back(id);
    for (int id = kFirstBonusTarget; id < kFirstBonusTarget + kBonusTargetCount; ++id) roster.push_back(id);
    std::vector<int> ids;
    for (const MonsterConfig& monster : monsters_) ids.push_back(monster.id);
    // Comparing whole lists catches missing ids, extra ids and a wrong order at once.
    EXPECT_EQ(ids, roster);

    // Each chapter's block ends with its boss and holds two gold monsters and, from the second chapter on, shooters.
    for (int block = 0; block <= kChapterCount; ++block) {
        SCOPED_TRACE(testing::Message() << "block " << block);
        std::vector<int> bosses;
        int gold = 0;
        int shooters = 0;
        for (const MonsterConfig& monster : monsters_) {
            if (blockOf(monster) != block) continue;
            if (monster.boss) bosses.push_back(monster.id);
            gold += monster.monsterType == MonsterType::Gold ? 1 : 0;
            shooters += monster.monsterType == MonsterType::Shooter ? 1 : 0;
        }
        const bool isChapter = block > 0;
        // Comparing a list rather than a count also fixes which monster is the boss: the last id
        // of the block, and no other.
        EXPECT_EQ(bosses, isChapter ? std::vector{monsterIdAt(block, kMonstersPerChapter)} : std::vector<int>{});
        EXPECT_EQ(gold, isChapter ? 2 : 0);
        EXPECT_EQ(shooters > 0, block > 1);
    }
}

TEST_F(MonsterCatalogueTest, SpreadsTheSoundsEvenly) {
    using Sound = std::string MonsterConfig::*;
    const auto none = [](const MonsterConfig&) { return false; };
    const auto boss = [](const MonsterConfig& monster) { return monster.boss; };
    const auto bossOrGold = [](const MonsterConfig& monster) {
        return monster.boss || monster.monsterType == MonsterType::Gold;
    };
    // The sounds that are chosen record by record, and the records whose sound is fixed instead.
    const struct {
        Sound sound;
        std::set<std::string> choices;
        std::function<bool(const MonsterConfig&)> fixed;
    } families[] = {
        {&MonsterConfig::attackSound,
         {"attackSound1.mp3", "attackSound2.mp3", "attackSound3.mp3", "attackSound4.mp3"},
         boss},
        {&MonsterConfig::deathSound,
         {"deathSoundn1.mp3", "deathSoundn2.mp3", "deathSoundw1.mp3", "deathSoundw2.mp3"},
         bossOrGold},
        {&MonsterConfig::headshotSound1, {"headshotSound1_1", "headshotSound1_2", "headshotSound1_3"}, none},
    };
    for (const auto& [sound, choices, fixed] : families) {
        std::map<std::string, int> uses;
        std::map<int, std::set<std::string>> heardIn;
        int total = 0;
        for (const MonsterConfig& monster : monsters_) {
            const int block = blockOf(monster);
            // Records outside the chapters, and those whose role dictates the sound, would distort
            // the shares and are left out of the total too.
            if (block == 0 || fixed(monster)) continue;
            EXPECT_TRUE(choices.contains(monster.*sound)) << monster.id << ": " << monster.*sound;
            ++uses[monster.*sound];
            heardIn[block].insert(monster.*sound);
            ++total;
        }
        // Every chapter has each of them, and each is within a fifth of an even share.
        for (int block = 1; block <= kChapterCount; ++block) EXPECT_EQ(heardIn[block], choices) << "chapter " << block;
        for (const std::string& choice : choices) {
            // Both sides are multiplied out to stay in whole numbers. With 400 records and 4
            // choices an even share is 100: 80 uses give 80 * 4 * 5 = 1600 = 400 * 4, the lowest
            // allowed, and 120 give 2400, the highest.
            const int fifths = uses[choice] * static_cast<int>(choices.size()) * 5;
            EXPECT_GE(fifths, total * 4) << choice;
            EXPECT_LE(fifths, total * 6) << choice;
        }
    }
}

TEST_F(MonsterCatalogueTest, EveryRecordAgreesWithItsRole) {
    for (const MonsterConfig& monster : monsters_) {
        SCOPED_TRACE(monster.id);
        const bool shooter = monster.monsterType == MonsterType::Shooter;
        const bool gold = monster.monsterType == MonsterType::Gold;
        // Comparing two booleans makes the rule hold both ways: shooters attack from afar, and
        // nothing else does. The checks below use the same pattern for the other roles.
        EXPECT_EQ(monster.attackType == AttackType::Ranged, shooter);
        EXPECT_EQ(monster.speed == 0, shooter);
        // The extra parentheses are needed because the preprocessor would otherwise split the
        // macro argument at the commas inside the braces.
        EXPECT_EQ((monster.monsterColor == MonsterColor{255, 255, 0}), gold);
        EXPECT_EQ(monster.deathSound == "deathSoundd1.mp3", gold);
        // A gold monster repeats its death reward in this field, so the two amounts must be
        // changed together.
        EXPECT_EQ(monster.goldMonsterDollar, gold ? monster.deathRrewardDollar : 0);
        // Gold monsters and bonus targets do no harm, and every other record must do some.
        EXPECT_EQ(monster.harm == 0, gold || monster.id >= kFirstBonusTarget);
        EXPECT_EQ(monster.model == "pelterno_boss1", monster.boss);
        EXPECT_EQ(monster.attackSound == "attackSoundb1.mp3", monster.boss);
        EXPECT_EQ(monster.deathSound == "deathSoundb1.mp3", monster.boss);
        EXPECT_EQ(monster.dropItemProbability == 0, monster.dropItemId.empty());
        // Compares addresses: the record must point at the model's own outline table, not at a
        // copy.
        EXPECT_EQ(monster.collisionPoint.data(), hitShapesOf(monster.model).hurt.data());
    }
}

TEST_F(MonsterCatalogueTest, ADropRollAtAThresholdExactlyStaysBelowItsEntryAndOneAboveTakesIt) {
    for (const MonsterConfig& monster : monsters_) {
        SCOPED_TRACE(monster.id);
        // Starting at -1 allows a first threshold of 0, for which a roll of 1 is the first that
        // drops something.
        int below = -1;
        for (const DropEntry& entry : monster.dropItemId) {
            EXPECT_GT(entry.threshold, below) << "the thresholds rise";
            EXPECT_LT(entry.threshold, 100) << "so that the top roll takes the entry";
            // A threshold of 20 is not reached by a roll of 20 but is by 21. The addresses are
            // compared, so the entry must be a reference into the monster's own list.
            EXPECT_NE(monster.dropFor(entry.threshold), &entry);
            EXPECT_EQ(monster.dropFor(entry.threshold + 1), &entry);
            below = entry.threshold;
        }
        if (!monster.dropItemId.empty()) {
            EXPECT_EQ(monster.dropFor(0), nullptr) << "a roll of 0 drops nothing";
        }
    }
}

TEST_F(MonsterCatalogueTest, BloodAndRewardsFollowTheChapters) {
    struct Case {
        int id, blood, dollars, experience, headshotDollars, droppedItem;
    };
    // Some rows are neighbours that straddle a step: from 160 to 161 the dollars rise from 15 to
    // 20 and the headshot dollars from 10 to 20. A 0 in the last column means that nothing is
    // dropped.
    const Case cases[] = {
        {1, 103, 5, 4, 10, 0},        {39, 27500, 5, 4, 10, 0},    {55, 8800, 5, 3, 10, 54},
        {56, 748, 10, 3, 10, 0},      {84, 847, 10, 5, 10, 0},     {89, 935, 10, 4, 10, 55},
        {90, 11000, 10, 4, 10, 0},    {143, 14300, 15, 4, 10, 56}, {160, 15400, 15, 5, 10, 56},
        {161, 2046, 20, 5, 20, 0},    {181, 2024, 20, 6, 20, 0},   {241, 3795, 25, 7, 20, 0},
        {283, 23441, 30, 8, 20, 58},  {319, 143000, 30, 9, 20, 0}, {354, 165000, 35, 10, 20, 0},
        {389, 176000, 40, 11, 40, 0}, {495, 3806, 50, 22, 40, 0},  {528, 33748, 50, 22, 40, 63},
        {529, 220000, 50, 22, 40, 0}, {1003, 50, 60, 4, 10, 0},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.id);
        const MonsterConfig& monster = monsters_.at(expected.id);
        EXPECT_EQ(monster.blood, expected.blood);
        EXPECT_EQ(monster.deathRrewardDollar, expected.dollars);
        EXPECT_EQ(monster.deathRrewardEXP, expected.experience);
        EXPECT_EQ(monster.headshotDollar, expected.headshotDollars);
        // The empty check must come first, because front() on an empty list is undefined.
        EXPECT_EQ(monster.dropItemId.empty() ? 0 : monster.dropItemId.front().itemId, expected.droppedItem);
    }
}

}  // namespace
}  // namespace mg
