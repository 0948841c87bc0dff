#pragma once

#include "data/List.h"
#include "data/Table.h"

#include <string>

namespace mg {

/// The game-wide settings: one row, with id 1.
struct GlobalConfig {
    int id = 1;
    int armorUnlockLevel = 6;                   ///< Armour is in use from this player level.
    int endlessUnlockLevel = 3;                 ///< The endless raid opens above this player level.
    List<int> endlessBuyGold{2, 4, 8, 10, 12};  ///< A run's price by the runs started today; the first is free.
    int endlessRewardDollar = 1000;             ///< For each full minute survived.
    int endlessRewardGold = 1;                  ///< For each full minute survived.
    double lostReward = 0.7;                    ///< The share of its dollars that a lost fight keeps.
};

/// A tip of the loading overlay.
struct TipsConfig {
    int id = 0;
    int Languageinfo = 0;
    std::string info{};
};

Table<TipsConfig> makeTipsConfigs();

}  // namespace mg
