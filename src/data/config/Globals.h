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

    // Design figures that no rule consults.
    int endlessFreeTimes = 1;
    int language = 1;
    int partnerUnlockLevel = 5;
    int superheatValueA = 130;
    List<int> combo{10, 20, 40, 60, 80, 100};
    List<double> comboHurt{1.2, 1.25, 1.3, 1.35, 1.4, 1.6};
};

/// A tip of the loading overlay.
struct TipsConfig {
    int id = 0;
    int Languageinfo = 0;
    std::string info{};
    int time = 3;  ///< Not consulted: the overlay keeps its own pace.
};

Table<TipsConfig> makeTipsConfigs();

}  // namespace mg
