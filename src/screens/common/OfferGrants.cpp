/*
 * Grants the first top-up pack: the purchase mark, the gun and then the items.
 */
#include "screens/common/OfferGrants.h"

#include "data/TotalData.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {

void grantTopUpPack(const UiContext& game) {
    game.user.setTopup(topup::kBought);
    game.ledger.grantGun(kTopUpGun);
    const FirstConfig& pack = game.data.data_firstConfigs.at(1);
    // Slots count from 1, and each item type needs an amount under the same slot.
    for (int slot = 1; slot <= pack.itemType.size(); ++slot) {
        game.ledger.addProp(pack.itemType.at(slot), pack.itemValue.at(slot));
    }
}

}  // namespace mg
