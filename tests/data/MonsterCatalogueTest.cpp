#include "data/monsters/MonsterCatalogue.h"

#include "data/monsters/MonsterIds.h"

#include <gtest/gtest.h>

#include <map>

namespace mg {
namespace {

class MonsterCatalogueTest : public testing::Test {
protected:
    /// How many records hold each value of a field.
    template <typename Value>
    std::map<Value, int> tally(Value MonsterConfig::*field) const {
        std::map<Value, int> counts;
        for (const MonsterConfig& monster : monsters_) ++counts[monster.*field];
        return counts;
    }

    const Table<MonsterConfig> monsters_ = makeMonsterConfigs();
};

using NameCounts = std::map<std::string, int>;
using NumberCounts = std::map<int, int>;

TEST_F(MonsterCatalogueTest, HoldsTheWholeRoster) {
    EXPECT_EQ(monsters_.size(), 532);
    EXPECT_FALSE(monsters_.contains(0) || monsters_.contains(530) || monsters_.contains(1004));
    EXPECT_EQ(tally(&MonsterConfig::model), (NameCounts{{"pelterno_monster1", 129},
                                                        {"pelterno_monster2", 104},
                                                        {"pelterno_monster3", 128},
                                                        {"pelterno_monster4", 110},
                                                        {"pelterno_dog1", 43},
                                                        {"pelterno_boss1", 15},
                                                        {"pelterno_monster10", 1},
                                                        {"pelterno_monster11", 1},
                                                        {"pelterno_monster14", 1}}));
    EXPECT_EQ(tally(&MonsterConfig::attackTime),
              (NumberCounts{{0, 3}, {1, 464}, {2, 13}, {3, 1}, {4, 38}, {5, 9}, {6, 1}, {7, 3}}));
    EXPECT_EQ(tally(&MonsterConfig::dropItemProbability), (NumberCounts{{0, 502}, {1, 15}, {99, 15}}));
    EXPECT_EQ(tally(&MonsterConfig::monsterType).at(MonsterType::Shooter), 50);
    EXPECT_EQ(tally(&MonsterConfig::monsterType).at(MonsterType::Gold), 30);
    EXPECT_EQ(tally(&MonsterConfig::bodyDefenseValue).at(0.2), 7);
}

TEST_F(MonsterCatalogueTest, SpreadsTheSoundsEvenly) {
    EXPECT_EQ(tally(&MonsterConfig::headshotSound1),
              (NameCounts{{"headshotSound1_1", 181}, {"headshotSound1_2", 175}, {"headshotSound1_3", 176}}));
    EXPECT_EQ(tally(&MonsterConfig::deathSound), (NameCounts{{"deathSoundw1.mp3", 135},
                                                             {"deathSoundw2.mp3", 122},
                                                             {"deathSoundn1.mp3", 119},
                                                             {"deathSoundn2.mp3", 111},
                                                             {"deathSoundd1.mp3", 30},
                                                             {"deathSoundb1.mp3", 15}}));
    EXPECT_EQ(tally(&MonsterConfig::attackSound), (NameCounts{{"attackSound1.mp3", 136},
                                                              {"attackSound2.mp3", 129},
                                                              {"attackSound3.mp3", 128},
                                                              {"attackSound4.mp3", 124},
                                                              {"attackSoundb1.mp3", 15}}));
}

TEST_F(MonsterCatalogueTest, EveryRecordAgreesWithItsRole) {
    for (const MonsterConfig& monster : monsters_) {
        SCOPED_TRACE(monster.id);
        const bool shooter = monster.monsterType == MonsterType::Shooter;
        const bool gold = monster.monsterType == MonsterType::Gold;
        EXPECT_EQ(monster.attackType == AttackType::Ranged, shooter);
        EXPECT_EQ(monster.speed == 0, shooter);
        EXPECT_EQ((monster.monsterColor == MonsterColor{255, 255, 0}), gold);
        EXPECT_EQ(monster.deathSound == "deathSoundd1.mp3", gold);
        EXPECT_EQ(monster.goldMonsterDollar, gold ? monster.deathRrewardDollar : 0);
        EXPECT_EQ(monster.harm == 0, gold || monster.id >= kFirstBonusTarget);
        EXPECT_EQ(monster.model == "pelterno_boss1", monster.boss);
        EXPECT_EQ(monster.dropItemProbability == 0, monster.dropItemId.empty());
        EXPECT_EQ(monster.collisionPoint.data(), hitShapesOf(monster.model).hurt.data());
    }
}

TEST_F(MonsterCatalogueTest, BloodAndRewardsFollowTheChapters) {
    struct Case {
        int id, blood, dollars, experience, headshotDollars, droppedItem;
    };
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
        EXPECT_EQ(monster.dropItemId.empty() ? 0 : monster.dropItemId.front().itemId, expected.droppedItem);
    }
}

}  // namespace
}  // namespace mg
