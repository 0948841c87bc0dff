#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "data/config/Ids.h"

namespace mg {

/// A player level.
struct LevelConfig {
    int id = 0;
    int levelExp = 0;                ///< The level is complete once the experience held exceeds this.
    List<ItemAmount> levelReward{};  ///< Granted on reaching the level: dollars, gold bars and one more item.
    List<int> unlockGun{};           ///< The gun after this level's, or 0. The guns' own levels are what counts.
    List<int> unlockItem{};          ///< The battle props that the next level unlocks, or one 0.
};

/// An armour level.
struct ArmorConfig {
    int id = 0;
    int armorValue = 0;         ///< The armour points when whole.
    int levelUpGold = 0;        ///< The listed price of the next level.
    int armorRepairDollar = 0;  ///< The listed price of a full repair.
};

struct GunConfig;

/// Each level up to the last gun's offers the next gun of the catalogue.
Table<LevelConfig> makeLevelConfigs(const Table<GunConfig>& guns);
Table<ArmorConfig> makeArmorConfigs();

}  // namespace mg
