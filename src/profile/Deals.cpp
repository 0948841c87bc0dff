/*
 * Prices each purchase, checks whether it is open and hands the price and a grant to settle(),
 * which charges the ledger and then runs the grant. Grants write player data through user_ and
 * ledger_, and mission counts and badges through progress_. Because settle() runs the grant before
 * it returns, the lambdas may hold references to configs and rows. The public grant methods charge
 * nothing and rely on payment having been taken already.
 */
#include "profile/Deals.h"

#include <algorithm>

#include "data/TotalData.h"
#include "engine/platform/Random.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

// Works on its own copy of the list, so the player's data changes only when the result goes back
// through a setter.
List<int> withEntry(List<int> list, int position, int value) {
    list.at(position) = value;
    return list;
}

/// What unlocks a gun or a mercenary: dollars from its unlock level on, gold bars before it.
template <typename Config>
Charge unlockPrice(const Config& config, int playerLevel) {
    // For an unlock level of 10, a player at level 9 pays the gold price and one at 10 already
    // pays dollars.
    if (playerLevel >= config.unlockLevel) return {Currency::Dollars, config.unlockDollar};
    return {Currency::Gold, config.unlockGold};
}

}  // namespace

// The ledger's spend() returns what is missing and opens the currency offer itself. With 500
// dollars held and a price of 800, the outcome is Short with 300 and the grant does not run. A
// price of 0 or less skips the ledger and grants at once. The ledger also charges nothing for a
// currency it does not hold, so a real-money price must be turned away before it gets here.
template <typename Grant>
DealOutcome Deals::settle(Charge price, Grant grant) {
    const std::int64_t shortfall = price.amount > 0 ? ledger_.spend(price.currency, price.amount) : 0;
    if (shortfall > 0) return {DealOutcome::Result::Short, price, shortfall};
    grant();
    return {DealOutcome::Result::Done, price};
}

// The stored level doubles as ownership: 0 means that the gun is not owned.
int Deals::gunLevel(int gunId) const {
    return user_.getLock().at(gunId);
}

void Deals::setGunLevel(int gunId, int level) {
    user_.setLock(withEntry(user_.getLock(), gunId, level));
}

Charge Deals::gunUnlockPrice(int gunId) const {
    return unlockPrice(data_.data_gunConfigs.at(gunId), user_.getlevel());
}

DealOutcome Deals::unlockGun(int gunId) {
    const Charge price = gunUnlockPrice(gunId);
    if (gunLevel(gunId) != 0) return refused(price);
    return settle(price, [this, gunId] {
        setGunLevel(gunId, 1);
        const int firstReserve = data_.data_gunConfigs.at(gunId).bulletInitialValue;
        user_.setbulletNum(withEntry(user_.getbulletNum(), gunId, firstReserve));
        progress_.setDayTask(mission::kGunsUnlocked, 1);
    });
}

DealOutcome Deals::upgradeGun(int gunId) {
    const GunConfig& gun = data_.data_gunConfigs.at(gunId);
    const int level = gunLevel(gunId);
    if (level == 0 || level >= gun.topLevel()) return refused();
    // The price array is indexed by the present level, so going from level 3 to 4 costs entry 3.
    return settle({Currency::Dollars, gun.updateDollarArray.at(level)}, [this, gunId, level] {
        progress_.setDayTask(mission::kGunUpgrades, 1);
        setGunLevel(gunId, level + 1);
    });
}

DealOutcome Deals::buyRounds(int gunId) {
    const GunConfig& gun = data_.data_gunConfigs.at(gunId);
    const int level = gunLevel(gunId);
    if (level == 0) return refused();
    return settle({Currency::Dollars, gun.bulletPackDollar}, [this, &gun, gunId, level] {
        List<int> reserves = user_.getbulletNum();
        // The level decides how many rounds come, not what they cost.
        reserves.at(gunId) += gun.updateProportion.at(level).roundsPerPurchase;
        user_.setbulletNum(reserves);
    });
}

Charge Deals::heatRepairPrice(int gunId) const {
    const int heat = user_.getCooling().at(gunId);
    // Widened before multiplying, so that the product is formed in 64 bits. At 15 dollars a point,
    // a heat of 40 costs 600.
    return {Currency::Dollars, static_cast<std::int64_t>(data_.data_gunConfigs.at(gunId).superheatRepair) * heat};
}

DealOutcome Deals::repairHeat(int gunId, Charge quoted) {
    if (quoted.amount <= 0) return refused(quoted);
    return settle(quoted, [this, gunId] { user_.setCooling(withEntry(user_.getCooling(), gunId, 0)); });
}

Charge Deals::mercenaryPrice(int mercenaryId) const {
    const PartnerConfig& config = data_.data_partnerConfigs.at(mercenaryId);
    const int level = user_.getMercenaryData().at(mercenaryId);
    if (level == 0) return unlockPrice(config, user_.getlevel());
    return {Currency::Dollars, config.updateDollarArray.at(level)};
}

DealOutcome Deals::hireOrTrainMercenary(int mercenaryId) {
    const int level = user_.getMercenaryData().at(mercenaryId);
    // Checked before mercenaryPrice() is asked, so that no training price is looked up for a
    // mercenary at the top. Level 0 passes and becomes 1, which is the hire.
    if (level >= PartnerConfig::kTopLevel) return refused();
    return settle(mercenaryPrice(mercenaryId), [this, mercenaryId, level] {
        user_.setMercenaryData(withEntry(user_.getMercenaryData(), mercenaryId, level + 1));
    });
}

DealOutcome Deals::openSecondSlot() {
    const List<int> slots = user_.getScendGunLock();
    // The slot counts as open as soon as the list has a second entry, even a 0 for no gun.
    if (slots.has(2)) return refused(kSecondSlotPrice);
    const int first = slots.has(1) ? slots.at(1) : 0;
    return settle(kSecondSlotPrice, [this, first] { user_.setScendGunLock({first, 0}); });
}

bool Deals::armorIsUnlocked() const {
    return user_.getlevel() >= data_.global().armorUnlockLevel;
}

int Deals::fullArmorPoints() const {
    return data_.data_armorConfigs.at(user_.getArmorlevel()).armorValue;
}

bool Deals::canUpgradeArmor() const {
    return armorIsUnlocked() && data_.data_armorConfigs.contains(user_.getArmorlevel() + 1);
}

bool Deals::canRepairArmor() const {
    return armorIsUnlocked() && user_.getArmorHP() < fullArmorPoints();
}

DealOutcome Deals::upgradeArmor() {
    if (!canUpgradeArmor()) return refused(kArmorUpgradePrice);
    return settle(kArmorUpgradePrice, [this] { user_.setArmorlevel(user_.getArmorlevel() + 1); });
}

DealOutcome Deals::repairArmor() {
    if (!canRepairArmor()) return refused(kArmorRepairPrice);
    return settle(kArmorRepairPrice, [this] { user_.setArmorHP(fullArmorPoints()); });
}

DealOutcome Deals::buySupplies(const ShopConfig& row, int item) {
    return settle({row.buy.currency, row.buy.whole()},
                  [this, item, amount = row.totalAmount()] { ledger_.addProp(item, amount); });
}

DealOutcome Deals::enterEndlessRun() {
    const List<int>& prices = data_.global().endlessBuyGold;
    // With five prices the stored count climbs from 0 to 5 and stays there: the first run is free,
    // the second costs entry 1, and from the sixth on each costs entry 5.
    const int runs = std::min(user_.getEndlessChallenge(), prices.size());
    const Charge price{Currency::Gold, runs > 0 ? prices.at(runs) : 0};
    return settle(price, [this, runs, last = prices.size()] {
        user_.setEndlessChallenge(std::min(runs + 1, last));
        progress_.setDayTask(mission::kEndlessRuns, 1);
    });
}

DealOutcome Deals::buyShopPack(const ShopConfig& row) {
    return settle({row.buy.currency, row.buy.whole()}, [this, &row] {
        for (int place = 1; place <= row.itemType.size(); ++place) {
            ledger_.Prop(row.itemType.at(place), row.itemValue1.at(place));
        }
    });
}

DealOutcome Deals::buyShopProp(const ShopConfig& row) {
    return settle({row.buy.currency, row.buy.whole()}, [this, &row] {
        ledger_.addProp(item::propOfSlot(row.id), row.itemValue1.at(1));
        // This is a reference to the list that progress_ holds, so the change counts there at
        // once, and setachievement() then stores it. A badge in any state but running is left
        // alone.
        List<int>& achievements = progress_.getchievement();
        int& state = achievements.at(achievementOfPropSlot(row.id));
        if (state == achievement_state::kRunning) state = achievement_state::kClaimable;
        user_.setachievement(achievements);
    });
}

DealOutcome Deals::buyCurrency(const ShopConfig& row) {
    const Charge price{row.buy.currency, row.buy.whole()};
    // Without this, settle() would grant the pack for nothing, as the ledger does not hold real
    // money.
    if (price.currency == Currency::RealMoney) return refused(price);
    return settle(price, [this, &row] { grantCurrencyPack(row); });
}

void Deals::grantCurrencyPack(const ShopConfig& row) {
    ledger_.addProp(row.itemType.at(1), row.totalAmount());
}

DealOutcome Deals::buyGunOffer(const LostConfig& offer) {
    const Charge price{offer.costNewType, static_cast<std::int64_t>(offer.costNewValue)};
    if (price.currency == Currency::RealMoney) return refused(price);
    return settle(price, [this, &offer] { grantGunOffer(offer); });
}

void Deals::grantGunOffer(const LostConfig& offer) {
    for (int place = 1; place <= offer.giveItemType.size(); ++place) {
        ledger_.addProp(offer.giveItemType.at(place), offer.giveItemValue.at(place));
    }
    ledger_.grantGun(offer.buyGun);
}

SpinOutcome Deals::payForSpin(int reel) {
    SpinOutcome spin;
    if (const int freeSpins = user_.getLockmout(reel); freeSpins > 0) {
        user_.setluckmout(reel, freeSpins - 1);
        spin.free = true;
        spin.charge = {Currency::Gold, 0};
        return spin;
    }
    // Only the payment part of the spin is replaced, so free stays false. The grant is empty
    // because drawPrize() gives the prize later.
    static_cast<DealOutcome&>(spin) = settle({Currency::Gold, data_.data_luckConfigs.at(reel).buyGold}, [] {});
    return spin;
}

int Deals::drawPrize(int reel, Random& random) {
    const LuckConfig& config = data_.data_luckConfigs.at(reel);
    // Draws a share from 1 to kShares and lets the config turn it into a row. The caller gets the
    // row number back, not the prize.
    const int entry = config.prizeRowOf(random.between(1, LuckConfig::kShares));
    const LuckPrize& prize = config.rewardProbability.at(entry);
    ledger_.addProp(prize.item, prize.amount);
    return entry;
}

DealOutcome Deals::buyFightRounds(GunInFight& gun) {
    return settle({Currency::Dollars, gun.gun().bulletPackDollar}, [&gun] { gun.buyBull(); });
}

Charge Deals::fightCoolingPrice(const GunInFight& gun) const {
    return {Currency::Dollars, static_cast<std::int64_t>(gun.gun().superheatRepair * gun.heat())};
}

DealOutcome Deals::coolFightGun(GunInFight& gun) {
    // Unlike repairHeat(), this takes the price of the moment and does not refuse a price of 0,
    // which cools the gun for nothing.
    return settle(fightCoolingPrice(gun), [&gun] { gun.coolDown(); });
}

// Takes no payment and does not look at the stored mark, so it must run once for each pack paid or
// restored: a further call adds the items again.
void Deals::grantTopUpPack() {
    user_.setTopup(topup::kBought);
    ledger_.grantGun(kTopUpGun);
    const FirstConfig& pack = data_.data_firstConfigs.at(1);
    for (int slot = 1; slot <= pack.itemType.size(); ++slot) {
        ledger_.addProp(pack.itemType.at(slot), pack.itemValue.at(slot));
    }
}

DealOutcome Deals::buyDiamonds(const DiamondPack& pack) {
    return settle({Currency::Dollars, pack.dollars}, [this, &pack] { user_.StarIntMoney(pack.diamonds); });
}

}  // namespace mg
