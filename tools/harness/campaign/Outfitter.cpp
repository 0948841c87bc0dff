/*
 * Turns the player's dollars and gold into equipment by pressing the game's own buttons through
 * the navigator. Decisions are made on plain data first: strongestWithin() compares guns at their
 * levels by firepower and price, and acquire() then carries out the chosen purchase on the weapons
 * screen. The profile is read afresh around the presses, so it serves both as the input of a
 * decision and as the proof that a purchase went through. Shopping for ammunition and a mercenary
 * relies on a gun being in slot 1, because both start from carried().
 */
#include "harness/campaign/Outfitter.h"

#include <algorithm>
#include <limits>

#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/base/Steps.h"
#include "engine/widgets/Button.h"
#include "harness/Harness.h"
#include "harness/campaign/Navigator.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

// As a limit this lets any sum of gun and ammunition prices through, so only the player's level
// still restricts the choice.
constexpr std::int64_t kAnyPrice = std::numeric_limits<std::int64_t>::max();
// Serves both as the stock to refill to and as the ammunition money that is held back when prices
// are weighed.
constexpr int kRoundsForAFight = 500;
/// Another gun must be this much stronger to be worth giving up the one in hand.
constexpr double kWorthSwitching = 1.2;
constexpr double kUpgradeSeconds = 3;
/// A mercenary gets at most this part of the spare dollars, so that the next gun is not put off for long.
constexpr int kMercenaryShare = 3;

constexpr int kFewMedkits = 3;
constexpr int kMedkitPackGold = 40;
constexpr int kArmorUpgradeGold = 3;
constexpr int kArmorRepairDollars = 3000;

constexpr const char* kBuyMedkits = "ImageView_bg/ImageView_03/ImageView_03/Button_01";
constexpr const char* kUpgradeArmor = "ImageView_bg/ImageView_02/Button_01";
constexpr const char* kRepairArmor = "ImageView_bg/ImageView_02/Button_02";

}  // namespace

/// The damage of a second of steady fire, reloads included.
double Outfitter::Choice::firepower() const {
    // An empty choice has no gun, so this return must come before gun is dereferenced.
    if (level == 0) return 0;
    const GunProperties values = gun->propertiesAt(level);
    // Crit raises the average damage, so 0.5 counts as half as much again. With harm 10, one
    // bullet a shot, Crit 0.5 and a magazine of 30, a magazine does 450. If its shots take 3
    // seconds and the reload 1.5, the firepower is 450 / 4.5 = 100.
    const double magazineDamage = values.harm * std::max(gun->bulletNumber, 1) * (1 + values.Crit) * values.bulletPack;
    return magazineDamage / (values.bulletPack * values.Frequency * kStepSeconds + values.bulletPackChangeTime);
}

void Outfitter::shop() {
    const Choice wanted = strongestWithin(user().getMoney());
    const Choice present = carried();
    // The margin applies only to a change of gun. With 100 in hand, another gun must exceed 120,
    // while a higher level of the same gun need only exceed 100.
    const double gain = wanted.gun == present.gun ? 1 : kWorthSwitching;
    if (wanted.firepower() > present.firepower() * gain) acquire(wanted);
    stockAmmunition();
    hireMercenary();
}

void Outfitter::buyBestGun() {
    acquire(strongestWithin(kAnyPrice));
    stockAmmunition();
}

bool Outfitter::carriesBestGun() const {
    // The search starts from the carried gun and replaces it only by something stronger, so
    // equality here means that nothing better was found.
    return carried().firepower() >= strongestWithin(kAnyPrice).firepower();
}

Outfitter::Choice Outfitter::carried() const {
    const int gunId = user().getScendGunLock().at(1);
    // Gun id 0 marks an empty slot. The result then has a null gun and level 0, which firepower()
    // accepts but ammunitionPrice() does not.
    if (gunId == 0) return {};
    return {&harness_.context().data.data_gunConfigs.at(gunId), user().getLock().at(gunId)};
}

Outfitter::Choice Outfitter::strongestWithin(std::int64_t dollars) const {
    // Starting from the gun in hand means that the result is never weaker than it, that a tie
    // keeps it, and that it stays the answer when nothing is affordable.
    Choice best = carried();
    for (const GunConfig& gun : harness_.context().data.data_gunConfigs) {
        const int owned = user().getLock().at(gun.id);
        // The level requirement bars only guns still to be unlocked; one already owned stays a
        // candidate.
        if (owned == 0 && gun.unlockLevel > user().getlevel()) continue;
        // An owned gun is tried from its present level, which costs nothing but ammunition, and a
        // locked one from level 1.
        for (Choice choice{&gun, std::max(owned, 1)}; choice.level <= gun.topLevel(); ++choice.level) {
            const bool affordable = priceOf(choice) + ammunitionPrice(choice) <= dollars;
            if (affordable && choice.firepower() > best.firepower()) best = choice;
        }
    }
    return best;
}

std::int64_t Outfitter::priceOf(Choice choice) const {
    std::int64_t price = 0;
    for (int level = user().getLock().at(choice.gun->id); level < choice.level; ++level) {
        // The entry at a level is the price of leaving it for the next. Taking a locked gun to
        // level 3 costs unlockDollar plus entries 1 and 2.
        price += level == 0 ? choice.gun->unlockDollar : choice.gun->updateDollarArray.at(level);
    }
    return price;
}

std::int64_t Outfitter::ammunitionPrice(Choice choice) const {
    // Reckons a whole fight's supply without deducting rounds in stock: packs of 50 make 10 packs.
    // The pack size depends on the gun's level and must not be zero.
    const std::int64_t packs = kRoundsForAFight / choice.gun->updateProportion.at(choice.level).roundsPerPurchase;
    return packs * choice.gun->bulletPackDollar;
}

std::int64_t Outfitter::spareDollars() const {
    // Can be negative when the purse does not cover the ammunition; the comparisons that use it
    // then turn the purchase down.
    return user().getMoney() - ammunitionPrice(carried());
}

void Outfitter::acquire(Choice choice) {
    const GunConfig& gun = *choice.gun;
    showGun(gun);
    for (int level = user().getLock().at(gun.id); level < choice.level; ++level) {
        // Each press buys one level, so the steps must be paid in order. A refused payment ends
        // the loop, and the check at the end of the method notices the missing level.
        if (!(level == 0 ? pay("Unlock", gun.unlockDollar) : pay("Upgrade", gun.updateDollarArray.at(level)))) break;
        harness_.wait(kUpgradeSeconds);
    }
    // An upgrade of the gun already in slot 1 needs no equipping. For another gun, the panel has
    // to settle before its slot button can be pressed.
    if (carried().gun != &gun) {
        navigator_.press("CWq", "Equip");
        navigator_.settle();
        navigator_.press("CWq", "EquipPanel/Slot1/Choose");
        navigator_.settle();
    }
    if (carried().gun != &gun || carried().level != choice.level) navigator_.giveUp("buying the " + gun.name);
}

void Outfitter::stockAmmunition() {
    const GunConfig& gun = *carried().gun;
    const auto isShort = [&] { return user().getbulletNum().at(gun.id) < kRoundsForAFight; };
    if (!isShort()) return;
    showGun(gun);
    // Each payment buys one pack and the stock is read again before the next. With 320 rounds and
    // packs of 100, two purchases reach 520. It also ends when the money runs out and the store is
    // barred.
    while (isShort() && pay("Ammunition", gun.bulletPackDollar)) {
    }
}

void Outfitter::showGun(const GunConfig& gun) {
    navigator_.open("Weapons", "CWq");
    // The equip panel may still be open from an earlier visit, and is closed before the gun is
    // picked.
    if (harness_.node("CWq", "EquipPanel").isShown()) {
        navigator_.press("CWq", "EquipPanel/Close");
        navigator_.settle();
    }
    navigator_.press("CWq", "Gun" + numberText(gun.id) + "/Pick");
}

bool Outfitter::pay(const std::string& button, int price) {
    // One trip to the store may not cover the price, so the offer is taken until the purse does.
    // Without permission for the store, nothing has been pressed when this returns false.
    while (user().getMoney() < price) {
        if (!storeAllowed_) return false;
        // A price beyond the purse brings up the offer of dollars.
        navigator_.press("CWq", button);
        harness_.confirmPrompt();
        navigator_.settle();
    }
    const std::int64_t before = user().getMoney();
    navigator_.press("CWq", button);
    // The purse must fall by exactly the price as soon as the button is pressed, or the purchase
    // counts as failed.
    if (user().getMoney() != before - price) navigator_.giveUp("paying for " + button);
    return true;
}

void Outfitter::hireMercenary() {
    const PartnerConfig* wanted = nullptr;
    for (const PartnerConfig& mercenary : harness_.context().data.data_partnerConfigs) {
        const int level = user().getMercenaryData().at(mercenary.id);
        // Mercenaries with a lower id than the present one are passed over, but the present one
        // itself may still be upgraded.
        if (mercenary.id < user().getMercenaryIndex() || mercenary.unlockLevel > user().getlevel()) continue;
        if (level == PartnerConfig::kTopLevel) continue;
        const int price = level == 0 ? mercenary.unlockDollar : mercenary.updateDollarArray.at(level);
        // Later entries replace earlier ones, so the last affordable mercenary in the table wins,
        // not the cheapest. With 9000 spare dollars, the price may be at most 3000.
        if (price <= spareDollars() / kMercenaryShare) wanted = &mercenary;
    }
    if (wanted == nullptr) return;

    showMercenary(wanted->id);
    navigator_.press("Mercenary", "Button_lvup");
    navigator_.settle();
    // The same button unlocks and upgrades, so a purchase can leave someone else active; the
    // mercenary is then chosen separately.
    if (user().getMercenaryIndex() != wanted->id) navigator_.press("Mercenary", "Button_rest");
    if (user().getMercenaryIndex() != wanted->id) navigator_.giveUp("hiring " + wanted->name);
}

void Outfitter::showMercenary(int mercenaryId) {
    constexpr Vec2 kHalfSwipe{130, 0};
    navigator_.open("Mercenaries", "Mercenary");
    const Node& frame = harness_.node("Mercenary", "Pages/Frame");
    const Node& face = harness_.node("Mercenary", "Pages/Face" + numberText(mercenaryId));
    navigator_.await("the mercenary's card", [&] {
        if (frame.position() == face.position()) return true;
        // The drag covers twice this vector, 260 units across the screen's centre. A card to the
        // right of the frame is fetched by dragging left, and the other way round. Each poll makes
        // one swipe until the positions match.
        const Vec2 half = frame.position().x < face.position().x ? kHalfSwipe : -kHalfSwipe;
        harness_.drag(kScreen.center() + half, kScreen.center() - half);
        return false;
    });
}

void Outfitter::pack(bool withProps) {
    const auto isLit = [this](const char* button) {
        // The cast to a reference throws std::bad_cast if the named node is not a Button.
        return dynamic_cast<Button&>(harness_.node("CGetready", button)).isBright();
    };
    if (user().getkit() < kFewMedkits && user().getGold() >= kMedkitPackGold) buyInLoadout(kBuyMedkits);
    while (isLit(kUpgradeArmor) && user().getGold() >= kMedkitPackGold + kArmorUpgradeGold) buyInLoadout(kUpgradeArmor);
    // Repairs wait until the armour is used up, and must leave the money for ammunition untouched.
    if (isLit(kRepairArmor) && user().getArmorHP() == 0 && spareDollars() >= kArmorRepairDollars) {
        buyInLoadout(kRepairArmor);
    }

    if (!withProps) return;
    // Slots up to that of the last permanent prop are left alone. The count is itself a valid slot
    // number, hence the inclusive bound.
    for (int slot = item::slotOfProp(item::kLastPermanentProp) + 1; slot <= prop_slot::kCount; ++slot) {
        if (user().getProps().at(slot) > 0) navigator_.press("CGetready", "Prop" + numberText(slot) + "/Button_01");
    }
}

void Outfitter::buyInLoadout(const std::string& button) {
    navigator_.press("CGetready", button);
    harness_.confirmPrompt();
    navigator_.settle();
}

const UserManager& Outfitter::user() const {
    return harness_.context().user;
}

}  // namespace mg
