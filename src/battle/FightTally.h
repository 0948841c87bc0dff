#pragma once

#include <vector>

#include "battle/shooting/Combo.h"
#include "data/config/Ids.h"

namespace mg {

/// What the player has done and earned in one fight. Nothing of it is granted before the results.
struct FightTally {
    int fire_all_indest = 0;      ///< Rounds fired.
    int hit_rate = 0;             ///< Pellets that found a target, which may outnumber the rounds.
    int destroy_monster_num = 0;  ///< Kills.
    Combo combo;
    int deathRrewardDollar = 0;  ///< For kills, and for hits on gold monsters.
    int deathRrewardEXP = 0;
    int headshotDollar = 0;
    std::vector<ItemAmount> Item_reward;  ///< One entry a drop.
};

}  // namespace mg
