/*
 * Turns the buttons of the weapons screen into deals and slot changes for the gun whose id is in
 * `use`. `selectGun` changes that id and resets the components for the new gun. After a successful
 * deal or slot change, `uodateGunlistInfo` makes them read the profile again, and animations such
 * as the upgrade start after that refresh. Deals that need a prompt finish later, through the
 * callback that `show` registers.
 */
#include "screens/armoury/weapons/DlgWq.h"

#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "profile/Deals.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/menu/MenuMusic.h"
#include "screens/shop/DlgShop.h"
#include "ui/Dialage.h"
#include "ui/GUIbutton.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr const char* kButtonSound = "sounds/WeaponButton.mp3";

constexpr int kRepairPrompt = 1;
constexpr int kSecondSlotPrompt = 2;
constexpr int kAlreadyCoolText = 1031;
constexpr int kRepairText = 1706;

}  // namespace

DlgWq::DlgWq(ScreenContext& context)
    : Screen(context, "CUI/game/WQ_Weapons.json"),
      bar_(game, layout(), [this] { leaveForGoldBank(); }),
      slots_(game),
      list_(game, widget("List"),
            [this](int gunId) {
                // Tapping the gun already on show would otherwise pose it again and cut its
                // upgrade animation short.
                if (gunId != use) selectGun(gunId);
            }),
      bench_(game, widget("Bench")),
      stats_(game, widget("Stats")),
      buttons_(game, widget("Buttons")),
      equipPanel_(game, widget("EquipPanel")) {
    bindButtons();
    bindText("Shop/Caption", "商店自");
    bindText("ScreenTitle", "武器");
}

void DlgWq::bindButtons() {
    button("Back", [this] { leaveForMenu(); });
    button("Shop", [this] { leaveForShop(); });
    button("Upgrade", [this] { FunButtle03(); }).setMusicPath(kButtonSound);
    button("Equip", [this] { FunButtle04(); }).setMusicPath(kButtonSound);
    button("Ammunition", [this] { FunButtle05(); }).setMusicPath(kButtonSound);
    button("Unlock", [this] { FunButtle06(); }).setMusicPath(kButtonSound);
    button("Repair", [this] { FunButtle07(); });
    button("EquipPanel/Slot1/Choose", [this] { btnChange(); });
    button("EquipPanel/Slot2/Choose", [this] { btnDeblocking(); });
    button("EquipPanel/Close", [this] { EquipPanleExite(); });
}

void DlgWq::show() {
    game.audio.playBackgroundMusicNoCover(kMenuMusic, true);
    Screen::show();
    game.progress.setGun();
    equipPanel_.settle();
    // Each show starts at gun 1, so a caller that wants another gun must call `setShowId`
    // afterwards.
    setShowId(1);
    game.diale.setCallFuncs([this](int /*promptId*/) { diaFuncs(); });
}

void DlgWq::setShowId(int gunId) {
    // An unknown id leaves the current gun on show.
    if (!game.data.data_gunConfigs.contains(gunId)) return;
    list_.jumpTo(gunId);
    selectGun(gunId);
}

void DlgWq::updatePerssNum(int gunId) {
    if (gunId == use) stats_.showHeat(gun());
}

const GunConfig& DlgWq::gun() const {
    return game.data.data_gunConfigs.at(use);
}

void DlgWq::selectGun(int gunId) {
    // `gun()` reads `use`, so the id must change before the components are given the gun.
    use = gunId;
    bench_.pose(gun());
    buttons_.settle();
    stats_.updateGunListDate(gun());
    uodateGunlistInfo();
}

void DlgWq::uodateGunlistInfo() {
    setFont();
    list_.Setscrollview(use);
    bench_.describe(gun());
    stats_.showHeat(gun());
    buttons_.refresh(gun());
    equipPanel_.setEquireiInfo();
}

void DlgWq::FunButtle03() {
    // The animation is checked before the deal is tried, so a tap during a running upgrade buys
    // nothing.
    if (bench_.isUpgrading() || !game.deals.upgradeGun(use).done()) return;
    // This refresh must come before `playUpgrade`: it makes the newly earned star visible, and the
    // animation only drops it into place.
    uodateGunlistInfo();
    bench_.playUpgrade(gun());
    stats_.updateGunListDate(gun());
}

void DlgWq::FunButtle04() {
    game.audio.playEffect(kButtonSound);
    // The panel only asks for a slot; the gun goes in when one of its slot buttons reaches
    // `putIntoSlot`.
    if (!slots_.holds(use)) return equipPanel_.slide(true);
    slots_.takeOut(use);
    uodateGunlistInfo();
}

void DlgWq::FunButtle05() {
    if (!game.deals.buyRounds(use).done()) return;
    game.audio.playEffect(kButtonSound);
    uodateGunlistInfo();
}

void DlgWq::FunButtle06() {
    const DealOutcome unlocked = game.deals.unlockGun(use);
    // A refused deal ends without a sound from here, another unfinished one gets the button sound,
    // and only a completed one goes on to the refresh and the animations.
    if (unlocked.result == DealOutcome::Result::Refused) return;
    if (!unlocked.done()) {
        game.audio.playEffect(kButtonSound);
        return;
    }
    game.audio.playEffect("sounds/WeaponUnlock.mp3");
    uodateGunlistInfo();
    buttons_.flyIn();
    bench_.flash();
}

void DlgWq::FunButtle07() const {
    if (game.user.getCooling().at(use) <= 0) {
        game.diale.setDiaDig(Dialage::kToast, {.text = game.strings.text(kAlreadyCoolText)});
        return;
    }
    // The price is worked out once and captured with the gun's id, so the deal is given the amount
    // that the prompt showed, even if `use` has changed by the time the player accepts.
    const Charge price = game.deals.heatRepairPrice(use);
    game.diale.setDiaDig(kRepairPrompt,
                         {.text = game.strings.text(kRepairText),
                          .kind = PromptKind::Dollars,
                          .amount = price.amount,
                          .deal = [this, gunId = use, price] { return game.deals.repairHeat(gunId, price); }});
}

void DlgWq::btnDeblocking() {
    // Paying for the slot does not fill it: the prompt's callback only refreshes the screen, and a
    // further tap on this button puts the gun in.
    if (!slots_.isOpen(GunSlots::kSecond)) return slots_.offerSecond(kSecondSlotPrompt);
    putIntoSlot(GunSlots::kSecond);
}

void DlgWq::putIntoSlot(int slot) {
    // When the slot does not accept the gun, the panel stays in view for another choice.
    if (!slots_.put(slot, use)) return;
    uodateGunlistInfo();
    equipPanel_.slide(false);
}

void DlgWq::diaFuncs() {
    // The refresh covers everything a prompt here can change, so the prompt's id is not needed.
    uodateGunlistInfo();
}

void DlgWq::leaveForMenu() const {
    game.windows.hide_window(window_name::kWeapons);
    game.windows.show_window(window_name::kMenu);
}

void DlgWq::leaveForShop() const {
    // The shop is built before this window is hidden, so if that fails the player stays here. It
    // is shown from the hide callback, once this window has finished closing.
    if (!game.windows.buildWindow(window_name::kShop)) return;
    game.windows.hide_window(window_name::kWeapons, [this] { game.windows.show_window(window_name::kShop); });
}

void DlgWq::leaveForGoldBank() const {
    if (!game.windows.buildWindow(window_name::kShop)) return;
    game.windows.hide_window(window_name::kWeapons, [this] { DlgShop::showGoldBank(game.windows); });
}

}  // namespace mg
