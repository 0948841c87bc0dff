/*
 * Sells diamond packs for the main game's dollars. The constructor ties the cards "Pack1", "Pack2"
 * and so on to the pack table in order, so the layout needs a card for each entry. The balance is
 * drawn again on showing, after a purchase and when a prompt calls back.
 */
#include "screens/tiles/DlgDiamondShop.h"

#include "core/WindowNames.h"
#include "engine/base/NumberText.h"
#include "profile/Deals.h"
#include "profile/UserManager.h"
#include "screens/tiles/Star.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {

DlgDiamondShop::DlgDiamondShop(ScreenContext& context) : TileScreen(context, "CUI/tiles/Shop.json") {
    button("Close", [this] { onBack(); });
    int number = 0;
    for (const DiamondPack& pack : Deals::kDiamondPacks) {
        const std::string card = "Pack" + numberText(++number);
        showNumber(card + "/Amount", pack.diamonds);
        showNumber(card + "/Buy/Caption", pack.dollars);
        // The handler keeps its own copy of the pack, as the loop's reference ends with the loop.
        button(card + "/Buy", [this, pack] { buy(pack); });
    }
}

void DlgDiamondShop::show() {
    TileScreen::show();
    showCaption("Title", "shop");
    showDollars();
    // A short balance opens the offer of dollars.
    game.diale.setCallFuncs([this](int /*promptId*/) { showDollars(); });
}

void DlgDiamondShop::onBack() {
    game.windows.hide_window(window_name::kDiamondShop);
    refreshVisible();
}

void DlgDiamondShop::buy(const DiamondPack& pack) {
    if (!game.deals.buyDiamonds(pack).done()) return;
    playTileSound(game, "sounds/LuckReward.mp3");
    showDollars();
    refreshVisible();
}

void DlgDiamondShop::showDollars() const {
    showNumber("Dollars/Value", game.user.getMoney());
}

}  // namespace mg
