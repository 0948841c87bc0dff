#include "screens/tiles/DlgDiamondShop.h"

#include "core/WindowNames.h"
#include "engine/base/NumberText.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "screens/tiles/Star.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {

DlgDiamondShop::DlgDiamondShop(ScreenContext& context) : TileScreen(context, "CUI/tiles/Shop.json") {
    button("Close", [this] { onBack(); });
    int number = 0;
    for (const Pack pack : {Pack{10, 2000}, Pack{30, 5000}, Pack{75, 10000}}) {
        const std::string card = "Pack" + numberText(++number);
        showNumber(card + "/Amount", pack.diamonds);
        showNumber(card + "/Buy/Caption", pack.dollars);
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

void DlgDiamondShop::buy(Pack pack) {
    if (!game.ledger.Goldmode(Currency::Dollars, pack.dollars)) return;
    game.user.StarIntMoney(pack.diamonds);
    playTileSound(game, "sounds/LuckReward.mp3");
    showDollars();
    refreshVisible();
}

void DlgDiamondShop::showDollars() const {
    showNumber("Dollars/Value", game.user.getMoney());
}

}  // namespace mg
