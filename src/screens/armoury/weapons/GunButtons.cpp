/*
 * Draws the weapons screen's column of buttons from the profile, the gun's table entry and the
 * current unlock price. refresh chooses between the locked and the owned face by the gun's stored
 * level, and showOwned leaves in equipCaption_ the caption that fits the gun's slot. flyIn covers
 * that caption with another text while the buttons slide and then brings it back, so it relies on
 * an earlier refresh. The slide and settle share homeX_, the x at which the buttons rest.
 */
#include "screens/armoury/weapons/GunButtons.h"

#include <algorithm>

#include "data/config/Guns.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "screens/armoury/GunSlots.h"
#include "screens/common/Cost.h"
#include "ui/GameEngineQel.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

using GAMEENGINEQEL::SetString_Vexel;

constexpr int kEquipText = 2301;
constexpr double kFlyInDistance = 400;
constexpr double kFlyInGapSeconds = 0.1;
constexpr double kFlyInSeconds = 0.2;

}  // namespace

// The buttons that slide have one resting x in common, read from the first of them here, before
// any slide has moved it. flying_ must stay declared ahead of homeX_, which is initialised from
// it.
GunButtons::GunButtons(UiContext& ui, Node& column)
    : ui_(ui),
      column_(column),
      equipCaption_(ui.strings, column.get<Label>("Equip/Caption"), "装备枪支"),
      lockHint_(ui.strings, column.get<Label>("LockHint"), "解锁提示"),
      flying_{&column.get("Ammunition"), &column.get("Equip"), &column.get("Upgrade")},
      homeX_(flying_.front()->position().x) {
    setCaption(ui.strings, column.get<Label>("Upgrade/Caption"), "升级枪支");
    setCaption(ui.strings, column.get<Label>("Ammunition/Caption"), "购买子弹");
    setCaption(ui.strings, column.get<Label>("Unlock/Caption"), "解锁枪支");
    setCaption(ui.strings, column.get<Label>("Notice/Title"), "解锁");
    column.get<ImageView>("TopLevel").loadTexture(ui.strings.folder() + "/ImageView/wq/lever.png");
}

void GunButtons::refresh(const GunConfig& gun) {
    const int level = ui_.user.getLock().at(gun.id);
    column_.get("Locked").setVisible(level == 0);
    column_.get("Owned").setVisible(level > 0);
    if (level == 0) return showLocked(gun);
    showOwned(gun, level);
}

void GunButtons::showLocked(const GunConfig& gun) {
    const Charge price = ui_.deals.gunUnlockPrice(gun.id);
    // A price in gold bars means that the gun is being unlocked ahead of its level, so the
    // currency also decides which notice shows.
    const bool early = price.currency == Currency::Gold;
    SetString_Vexel(column_.get<Label>("Unlock/Price/Value"), price.amount);
    column_.get<ImageView>("Unlock/Price/Icon").loadTexture(priceIconPath(price));

    column_.get("Notice/Ready").setVisible(!early);
    column_.get("Notice/Early").setVisible(early);
    SetString_Vexel(column_.get<Label>("Notice/Name"), gun.name);
    // In English too the hint says what the level is for: the gold-bar price beside it works at any level.
    lockHint_.setString(numberText(gun.unlockLevel));
}

void GunButtons::showOwned(const GunConfig& gun, int level) {
    const bool upgradable = level < gun.topLevel();
    column_.get("Upgrade").setVisible(upgradable);
    column_.get("TopLevel").setVisible(!upgradable);
    // An upgrade's price is stored under the level it starts from: a gun at level 3 of 5 reads
    // entry 3. At the top level the lookup is skipped, as there is nothing left to buy.
    if (upgradable) SetString_Vexel(column_.get<Label>("Upgrade/Price/Value"), gun.updateDollarArray.at(level));

    SetString_Vexel(column_.get<Label>("Ammunition/Price/Value"), gun.bulletPackDollar);
    SetString_Vexel(column_.get<Label>("Ammunition/Rounds"), gun.updateProportion.at(level).roundsPerPurchase);
    equipCaption_.setID(GunSlots(ui_).holds(gun.id) ? "卸下枪支" : "装备枪支");
    equipCaption_.setString();
}

void GunButtons::flyIn() {
    equipCaption_.label().setText(ui_.strings.text(kEquipText));
    double delay = 0;
    for (Node* button : flying_) {
        // The gaps add up, so the three buttons set off after 0.1, 0.2 and 0.3 seconds.
        delay += kFlyInGapSeconds;
        button->stopAllActions();
        button->setX(homeX_ + kFlyInDistance);
        button->runAction(act::sequence(act::delay(delay), act::moveTo(kFlyInSeconds, {homeX_, button->position().y})));
    }
    // This falls at 0.4 seconds, just as the equip button, second in line, comes to rest.
    flying_.back()->after(delay + kFlyInGapSeconds, [this] { equipCaption_.setString(); });
}

bool GunButtons::flying() const {
    return std::ranges::any_of(flying_, [](const Node* button) { return button->hasActions(); });
}

void GunButtons::settle() const {
    for (Node* button : flying_) {
        button->stopAllActions();
        button->setX(homeX_);
    }
}

}  // namespace mg
