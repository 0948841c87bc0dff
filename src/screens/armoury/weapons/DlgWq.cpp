#include "screens/armoury/weapons/DlgWq.h"

#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/Cost.h"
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

List<int> withEntry(List<int> list, int position, int value) {
    list.at(position) = value;
    return list;
}

}  // namespace

DlgWq::DlgWq(ScreenContext& context)
    : Screen(context, "CUI/game/WQ_Weapons.json"),
      bar_(game, layout(), [this] { leaveForGoldBank(); }),
      slots_(game),
      list_(game, widget("List"),
            [this](int gunId) {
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
    setShowId(1);
    game.diale.setCallFuncs([this](int promptId) { diaFuncs(promptId); });
}

void DlgWq::setShowId(int gunId) {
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

int DlgWq::level() const {
    return game.user.getLock().at(use);
}

void DlgWq::setLevel(int level) const {
    game.user.setLock(withEntry(game.user.getLock(), use, level));
}

void DlgWq::selectGun(int gunId) {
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
    if (level() == 0 || level() >= gun().topLevel() || bench_.isUpgrading()) return;
    if (!game.ledger.Goldmode(Currency::Dollars, gun().updateDollarArray.at(level()))) return;
    game.progress.setDayTask(mission::kGunUpgrades, 1);
    setLevel(level() + 1);
    uodateGunlistInfo();
    bench_.playUpgrade(gun());
    stats_.updateGunListDate(gun());
}

void DlgWq::FunButtle04() {
    game.audio.playEffect(kButtonSound);
    if (!slots_.holds(use)) return equipPanel_.slide(true);
    slots_.takeOut(use);
    uodateGunlistInfo();
}

void DlgWq::FunButtle05() {
    if (level() == 0 || !game.ledger.Goldmode(Currency::Dollars, gun().bulletPackDollar)) return;
    List<int> reserves = game.user.getbulletNum();
    reserves.at(use) += gun().updateProportion.at(level()).roundsPerPurchase;
    game.user.setbulletNum(reserves);
    game.audio.playEffect(kButtonSound);
    uodateGunlistInfo();
}

void DlgWq::FunButtle06() {
    if (level() != 0) return;
    const auto [currency, amount] = unlockCost(gun(), game.user.getlevel());
    if (!game.ledger.Goldmode(currency, amount)) {
        game.audio.playEffect(kButtonSound);
        return;
    }
    setLevel(1);
    game.user.setbulletNum(withEntry(game.user.getbulletNum(), use, gun().bulletInitialValue));
    game.progress.setDayTask(mission::kGunsUnlocked, 1);
    game.audio.playEffect("sounds/WeaponUnlock.mp3");
    uodateGunlistInfo();
    buttons_.flyIn();
    bench_.flash();
}

void DlgWq::FunButtle07() const {
    const int heat = game.user.getCooling().at(use);
    if (heat <= 0) {
        game.diale.setDiaDig(Dialage::kToast, {.text = game.strings.text(kAlreadyCoolText)});
        return;
    }
    game.diale.setDiaDig(
        kRepairPrompt,
        {.text = game.strings.text(kRepairText), .kind = PromptKind::Dollars, .amount = gun().superheatRepair * heat});
}

void DlgWq::btnDeblocking() {
    if (!slots_.isOpen(GunSlots::kSecond)) return slots_.offerSecond(kSecondSlotPrompt);
    putIntoSlot(GunSlots::kSecond);
}

void DlgWq::putIntoSlot(int slot) {
    if (!slots_.put(slot, use)) return;
    uodateGunlistInfo();
    equipPanel_.slide(false);
}

void DlgWq::diaFuncs(int promptId) {
    if (promptId == kRepairPrompt) game.user.setCooling(withEntry(game.user.getCooling(), use, 0));
    if (promptId == kSecondSlotPrompt) slots_.openSecond();
    uodateGunlistInfo();
}

void DlgWq::leaveForMenu() const {
    game.windows.hide_window(window_name::kWeapons);
    game.windows.show_window(window_name::kMenu);
}

void DlgWq::leaveForShop() const {
    if (!game.windows.buildWindow(window_name::kShop)) return;
    game.windows.hide_window(window_name::kWeapons, [this] { game.windows.show_window(window_name::kShop); });
}

void DlgWq::leaveForGoldBank() const {
    if (!game.windows.buildWindow(window_name::kShop)) return;
    game.windows.hide_window(window_name::kWeapons, [this] { DlgShop::showGoldBank(game.windows); });
}

}  // namespace mg
