/*
 * Offers the first top-up pack for real money. The constructor fills the window from the
 * configuration, and each show poses the gun again from the profile. Buy passes the payment to the
 * ledger; a success reply leads to get, which grants the pack and redraws the shop, and the window
 * closes whatever the reply says.
 */
#include "screens/shop/DlgSCPrompt.h"

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "profile/Deals.h"
#include "profile/GameCom.h"
#include "profile/sdk_test.h"
#include "screens/common/WeaponLook.h"
#include "screens/shop/DlgShop.h"
#include "screens/shop/ItemTile.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr int kPackRow = 1;

}  // namespace

DlgSCPrompt::DlgSCPrompt(ScreenContext& context) : Screen(context, "CUI/game/SCPrompt.json", kBlack.withAlpha(100)) {
    const FirstConfig& pack = game.data.data_firstConfigs.at(kPackRow);
    // Lists count from 1, like the slots' names. The icons and amounts are read with the same
    // index, so both need at least as many entries as itemType.
    for (int slot = 1; slot <= pack.itemType.size(); ++slot) {
        showItem(widget("Image_47/Image_" + numberText(slot)), pack.iconPng.at(slot),
                 timesText(pack.itemValue.at(slot)));
    }
    widget<Label>("Button_01/Caption").setText(realMoneyText(pack.buyRMB));
    createWeapon();
    inittext();
    button("Button_01", [this] { Buy(); });
    button("Button_Clear", [this] { FunButtleClear(); });
}

void DlgSCPrompt::show() {
    Screen::show();
    // Posed on every show, not once in the constructor, because the gun may have been gained
    // since.
    poseOwnedWeapon(widget<ArmatureNode>("Stand/Weapon"), game.data.data_gunConfigs.at(Deals::kTopUpGun), game.user);
}

void DlgSCPrompt::createWeapon() const {
    const GunConfig& gun = game.data.data_gunConfigs.at(Deals::kTopUpGun);
    addWeapon(widget("Stand"));
    widget<Label>("GunName/Caption").setText(game.strings.text(kBonusText) + " " + gun.name);
}

void DlgSCPrompt::inittext() const {
    bindText("Title", "首充大礼包");
    bindText("Description", "首充内容");
}

void DlgSCPrompt::Buy() {
    const int payId = game.data.data_firstConfigs.at(kPackRow).payid;
    game.ledger.RMBmode(payId, [this](const std::string& status, const std::string& /*data*/) {
        // The pack is granted before the window is hidden, and any status but success grants
        // nothing.
        if (status == bridge_status::kSuccess) get();
        FunButtleClear();
    });
}

void DlgSCPrompt::get() const {
    game.deals.grantTopUpPack();
    // The shop may not exist, and then there is nothing to redraw. Otherwise its top bar and its
    // counters both need it, as the pack changes the profile behind them.
    if (const auto* shop = game.windows.find_window<DlgShop>(window_name::kShop)) {
        shop->setFont();
        shop->setLayerView();
    }
}

void DlgSCPrompt::FunButtleClear() {
    game.windows.hide_window(window_name::kTopUpOffer);
}

}  // namespace mg
