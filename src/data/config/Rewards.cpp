/*
 * Builds the prize tables of three lottery wheels and of seven days of login rewards. A wheel is
 * written as rows that pair a prize with its picture, and wheel() splits them into the two
 * parallel lists of LuckConfig. prizeRowOf() later turns a number into a position in those lists,
 * so the shares and their order decide what is won.
 */
#include "data/config/Rewards.h"

namespace mg {

namespace {

struct PicturedPrize {
    LuckPrize prize;
    const char* picture;
};

// Fills both lists in one pass, so position n of iconpng is the picture of prize n. The spin price
// and the free spins keep their defaults.
LuckConfig wheel(int id, std::initializer_list<PicturedPrize> rows) {
    LuckConfig config{.id = id};
    for (const auto& [prize, picture] : rows) {
        config.rewardProbability.push_back(prize);
        config.iconpng.push_back(picture);
    }
    return config;
}

}  // namespace

int LuckConfig::prizeRowOf(int number) const {
    int row = 1;
    // Takes off each share it passes until the rest fits the current row. On wheel 1, 5800 loses
    // 4450 and 1300, and the remaining 50 fits within 1000, so row 3 wins. Nothing here checks for
    // the end of the list, so number must not exceed the sum of the shares.
    for (; number > rewardProbability.at(row).share; ++row) number -= rewardProbability.at(row).share;
    return row;
}

// The shares of each wheel add up to kShares; raising one means lowering another.
Table<LuckConfig> makeLuckConfigs() {
    // clang-format off
    return {
        // {item, amount, share}, picture
        wheel(1, {
            {{item::kDollars, 500, 4450}, "cash.png"},
            {{item::kDollars, 800, 1300}, "cash.png"},
            {{item::kDollars, 1200, 1000}, "cash_1.png"},
            {{item::kDollars, 2500, 500}, "cash_1.png"},
            {{item::kDollars, 5500, 160}, "cash_2.png"},
            {{item::kDollars, 15000, 39}, "cash_2.png"},
            {{item::kDollars, 50000, 1}, "cash_3.png"},  // Shown as cash, like every dollar prize.
            {{item::kGold, 1, 2000}, "gold.png"},
            {{item::kGold, 2, 400}, "gold.png"},
            {{item::kGold, 3, 140}, "gold.png"},
            {{item::kGold, 4, 10}, "gold.png"},
        }),
        wheel(2, {
            {{item::kGold, 2, 5500}, "gold.png"},
            {{item::kGold, 3, 1920}, "gold.png"},
            {{item::kGold, 4, 1250}, "gold.png"},
            {{item::kGold, 6, 300}, "gold.png"},
            {{item::kGold, 8, 150}, "gold_1.png"},
            {{item::kGold, 10, 359}, "gold_1.png"},
            {{item::kGold, 15, 250}, "gold_1.png"},
            {{item::kGold, 20, 150}, "gold_2.png"},
            {{item::kGold, 50, 100}, "gold_2.png"},
            {{item::kGold, 100, 20}, "gold_3.png"},
            {{item::kGold, 500, 1}, "gold_3.png"},
        }),
        wheel(3, {
            {{item::kMedkit, 1, 4200}, "box.png"},
            {{item::kMedkit, 2, 400}, "box.png"},
            {{item::kMedkit, 3, 300}, "box.png"},
            {{item::kGrenade, 1, 4043}, "grenade_1.png"},
            {{item::kGrenade, 2, 400}, "grenade_1.png"},
            {{item::kGrenade, 3, 300}, "grenade_1.png"},
            {{8, 2, 200}, "Arrow_6.png"},
            {{9, 2, 100}, "Arrow.png"},
            {{10, 2, 54}, "Arrow_1.png"},
            {{6, 1, 2}, "Arrow_4.png"},
            {{7, 1, 1}, "Arrow_5.png"},
        }),
    };
    // clang-format on
}

Table<EverydayConfig> makeEverydayConfigs() {
    // clang-format off
    return {
        // day, item, amount, picture, background, caption
        {1, item::kDollars, 2000, "cash_2.png", 1, 920},
        {2, item::kGold, 5, "gold_1.png", 2, 921},
        {3, item::kGrenade, 2, "grenade_1.png", 3, 922},
        {4, item::kDollars, 10000, "cash_2.png", 1, 923},
        {5, item::kGold, 10, "gold_1.png", 2, 924},
        {6, item::kMedkit, 3, "box.png", 3, 925},
        {7, item::kDollars, 30000, "cash_2.png", 2, 926},
    };
    // clang-format on
}

}  // namespace mg
