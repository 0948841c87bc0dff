#pragma once

#include "data/TotalData.h"
#include "profile/GameCom.h"
#include "ui/UiContext.h"

namespace mg {

/// Grants the rewards for reaching a level.
inline void grantLevelReward(const UiContext& game, int level) {
    for (const ItemAmount& reward : game.data.data_levelConfigs.at(level).levelReward) {
        game.ledger.addProp(reward.item, reward.amount);
    }
}

}  // namespace mg
