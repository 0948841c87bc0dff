#include "screens/common/OfferGrants.h"

#include <algorithm>

#include "data/TotalData.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {

void grantGun(const UiContext& game, int gunId) {
    List<int> levels = game.user.getLock();
    levels.at(gunId) = std::max(levels.at(gunId), 1);
    game.user.setLock(levels);

    List<int> rounds = game.user.getbulletNum();
    rounds.at(gunId) = game.data.data_gunConfigs.at(gunId).bulletInitialValue;
    game.user.setbulletNum(rounds);

    List<int> slots = game.user.getScendGunLock();
    if (slots.has(2) && slots.at(2) == gunId) slots.at(2) = slots.at(1);
    slots.at(1) = gunId;
    game.user.setScendGunLock(slots);
}

void grantTopUpPack(const UiContext& game) {
    game.user.setTopup(topup::kBought);
    grantGun(game, kTopUpGun);
    const FirstConfig& pack = game.data.data_firstConfigs.at(1);
    for (int slot = 1; slot <= pack.itemType.size(); ++slot) {
        game.ledger.addProp(pack.itemType.at(slot), pack.itemValue.at(slot));
    }
}

}  // namespace mg
