/*
 * Tracks the medkits and grenades used in a fight beside the profile's own counts, and shows the
 * difference on two buttons. Pressing a button either uses one item or, with none left, opens an
 * offer to buy more. The tick decides by health which button pulses, and storing at the end writes
 * the difference back to the profile.
 */
#include "screens/fight/hud/Supplies.h"

#include "battle/Battle.h"
#include "core/AudioManager.h"
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "profile/Compute.h"
#include "profile/Deals.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "ui/Dialage.h"

namespace mg {
namespace {

constexpr int kPackSize = 5;
constexpr int kGrenadeShopRow = 5;
constexpr int kMedkitShopRow = 6;

constexpr double kPulseSwell = 1.3;
constexpr int kGrenadeRestTicks = 10;
constexpr double kHurtHealth = 90;
constexpr double kLowHealth = 50;

constexpr const char* kMedkitSound = "sounds/FightHP.mp3";

}  // namespace

/// The two ways to buy five of an item: for gold bars and for real money.
struct Supplies::Pack {
    // The item's id also serves as the prompt's id, while the two rows index different tables, one
    // for the gold price and one for the payment.
    int item;
    PromptKind icon;
    int shopRow;
    int payRow;
};

// The grenade counter starts at its full rest, so the button may pulse from the first tick.
Supplies::Supplies(ScreenContext& game, Node& panel, std::function<void()> resume)
    : medkitPulse(panel.get("Button_Medical"), kPulseSwell),
      grenadePulse(panel.get("Button_grenade"), kPulseSwell),
      game_(game),
      resume_(std::move(resume)),
      medkitLabel_(panel.get<Label>("Button_Medical/Label_01")),
      grenadeLabel_(panel.get<Label>("Button_grenade/Label_01")),
      GrenadeTime(kGrenadeRestTicks) {
    game.audio.preloadEffect(kMedkitSound);
}

int Supplies::kit() const {
    // Worked out afresh on each call: a profile of 7 with 2 used gives 5, and 5 more bought during
    // the fight give 10.
    return game_.user.getkit() - medkitsUsed_;
}

int Supplies::Grenade() const {
    return game_.user.getGrenade() - grenadesUsed_;
}

void Supplies::store() {
    // Both counts are written before the tallies are cleared; clearing them first would hand the
    // used items back.
    game_.user.setkit(kit());
    game_.user.setGrenade(Grenade());
    medkitsUsed_ = 0;
    grenadesUsed_ = 0;
}

void Supplies::tick(double health) {
    set1();
    // Both bounds are exclusive, so at exactly 50 the medkit is called for instead. The counter
    // stands still while the button pulses, and stopping it sets the counter to 0, so ten ticks
    // have to pass before it pulses again.
    if (health > kLowHealth && health < kHurtHealth && GrenadeTime >= kGrenadeRestTicks) grenadePulse.start();
    if (!grenadePulse.isOn()) ++GrenadeTime;
    if (health <= kLowHealth) medkitPulse.start();
}

void Supplies::throwGrenade() {
    // Pressing the button quiets it even when no grenade is left and the press leads to an offer.
    stopGrenadeButtonAction();
    if (Grenade() == 0) {
        return offer({item::kGrenade, PromptKind::Grenade, kGrenadeShopRow, GamePayConfig::kGrenadesRow});
    }
    ++grenadesUsed_;
    set1();
    game_.battle.manager.boom();
    game_.progress.setHandgrenades(1);
}

void Supplies::useMedkit() {
    if (kit() == 0) return offer({item::kMedkit, PromptKind::Medkit, kMedkitShopRow, GamePayConfig::kMedkitsRow});
    ++medkitsUsed_;
    set1();
    game_.battle.manager.addFubenHP();
    game_.audio.playEffect(kMedkitSound);
    // Should health still be low, the next tick starts the pulse again.
    medkitPulse.stop();
}

void Supplies::stopGrenadeButtonAction() {
    grenadePulse.stop();
    GrenadeTime = 0;
}

void Supplies::offer(const Pack& pack) {
    const ShopConfig& row = game_.data.data_shopEquipConfigs.at(pack.shopRow);
    const GamePayConfig& pay = game_.data.GamePay.at(pack.payRow);
    // The deal keeps copies of the row and the item, because the pack is a temporary of the caller
    // and may be gone when the deal runs.
    const PromptRecord forGold{.text = game_.compute.setstr01(row.itemValue1.at(1)),
                               .kind = PromptKind::Gold,
                               .amount = row.buy.whole(),
                               .deal = [this, row, item = pack.item] { return game_.deals.buySupplies(row, item); }};
    const PromptRecord forMoney{pay.nama, pack.icon, kPackSize, pay.PayMomey, pay.PayId};

    // Gold that just covers the price still gets the gold offer; anything less turns it into the
    // one for real money.
    const bool affordable = game_.user.getGold() >= row.buy.whole();
    const PromptOptions options{.btn2 = "返回", .btn2Fun = [this](int) { resume_(); }};
    // A prompt that was not opened has no button to call resume_, so the fight must not be halted
    // for it.
    if (!game_.diale.setDiaDig(pack.item, affordable ? forGold : forMoney, options)) return;
    game_.battle.manager.gamePusefun();
    game_.ledger.setCall(resume_);
}

void Supplies::set1() {
    medkitLabel_.setText(numberText(kit()));
    grenadeLabel_.setText(numberText(Grenade()));
}

}  // namespace mg
