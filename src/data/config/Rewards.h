#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "data/config/Ids.h"

#include <string>

namespace mg {

/// A prize of a lottery wheel.
struct LuckPrize {
    int item = 0;
    int amount = 0;
    int share = 0;  ///< Its probability, out of LuckConfig::kShares.
};

/// A lottery wheel.
struct LuckConfig {
    static constexpr int kShares = 10000;

    int id = 0;
    List<LuckPrize> rewardProbability{};
    List<std::string> iconpng{};  ///< Each prize's picture under "CUI/game/ImageView/Stop/".
    int buyGold = 10;             ///< The price of a spin once the free ones are used.
    int freeTimes = 1;            ///< Free spins a day.

    /// The position of the prize that a number from 1 to kShares wins.
    int prizeRowOf(int number) const;
};

/// A day of the login reward.
struct EverydayConfig {
    int id = 0;
    int item = 0;
    int itemValue = 0;
    std::string itemPng{};  ///< Under "CUI/game/ImageView/Stop/".
    int type = 0;           ///< The card's background, 1 to 3.
    int LanguageitemName = 0;
    std::string itemName{};
};

Table<LuckConfig> makeLuckConfigs();
Table<EverydayConfig> makeEverydayConfigs();

}  // namespace mg
