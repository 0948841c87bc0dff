/*
 * Builds the twenty player levels and the twenty armour levels. Experience and prop unlocks follow
 * from the level number in level(), rewards are listed by hand, and the next gun is filled in
 * afterwards from the gun table.
 */
#include "data/config/Levels.h"

#include "data/config/Guns.h"

namespace mg {

namespace {

constexpr int kLastLevelWithProp = 5;

// The experience needed grows quadratically: level 1 gives 50, level 2 gives 50 + 350 + 100 = 500,
// level 3 gives 50 + 700 + 300 = 1050. Levels 1 to 5 name props 8 to 12, each a level ahead of its
// `unLockLevel` in the item table; later levels hold a single 0.
LevelConfig level(int id, int dollars, int gold, ItemAmount extra) {
    return {.id = id,
            .levelExp = 50 + 350 * (id - 1) + 50 * id * (id - 1),
            .levelReward = {{item::kDollars, dollars}, {item::kGold, gold}, extra},
            .unlockItem = {id <= kLastLevelWithProp ? item::kLastPermanentProp + id : 0}};
}

}  // namespace

// The gun after level n is gun n + 1 if the catalogue has it, otherwise 0, so `unlockGun` has one
// entry at every level.
Table<LevelConfig> makeLevelConfigs(const Table<GunConfig>& guns) {
    // clang-format off
    Table<LevelConfig> levels{
        level(1, 1000, 2, {item::kGrenade, 1}),
        level(2, 2000, 2, {item::kMedkit, 1}),
        level(3, 3000, 2, {8, 2}),
        level(4, 4000, 5, {9, 2}),
        level(5, 5000, 5, {10, 2}),
        level(6, 6000, 5, {11, 2}),
        level(7, 7000, 5, {12, 2}),
        level(8, 8000, 5, {item::kMedkit, 4}),
        level(9, 10000, 10, {item::kGrenade, 4}),
        level(10, 12000, 10, {8, 4}),
        level(11, 14000, 10, {9, 4}),
        level(12, 16000, 10, {10, 4}),
        level(13, 18000, 10, {11, 4}),
        level(14, 50000, 15, {12, 4}),
        level(15, 60000, 15, {item::kGrenade, 6}),
        level(16, 70000, 15, {8, 6}),
        level(17, 80000, 15, {9, 6}),
        level(18, 90000, 15, {10, 6}),
        level(19, 100000, 15, {11, 6}),
        level(20, 120000, 20, {12, 6}),
    };
    // clang-format on
    for (LevelConfig& level : levels) level.unlockGun = {guns.contains(level.id + 1) ? level.id + 1 : 0};
    return levels;
}

// There is no row for level 0 or above 20, where Table::find gives null and Table::at throws.
Table<ArmorConfig> makeArmorConfigs() {
    // clang-format off
    return {
        // level, points, gold bars to upgrade, dollars to repair
        {1, 50, 1, 25},
        {2, 60, 2, 25},
        {3, 70, 3, 25},
        {4, 80, 4, 25},
        {5, 90, 5, 25},
        {6, 100, 6, 25},
        {7, 110, 7, 25},
        {8, 120, 8, 25},
        {9, 130, 10, 24},
        {10, 150, 12, 21},
        {11, 160, 14, 20},
        {12, 170, 16, 19},
        {13, 180, 18, 18},
        {14, 190, 20, 19},
        {15, 200, 22, 19},
        {16, 210, 24, 19},
        {17, 220, 26, 19},
        {18, 230, 28, 19},
        {19, 240, 30, 19},
        {20, 250, 33, 19},
    };
    // clang-format on
}

}  // namespace mg
