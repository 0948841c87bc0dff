/*
 * Changes the player's dollars, gold bars, items and guns through user_, and starts real-money
 * purchases through compute_. Item grants pass from the widest method to the narrowest:
 * grantDrop() handles ammunition and currency packages and leaves the rest to addProp(), which
 * leaves medkits and grenades to Prop(). A spend that falls short leads through buyMoney() to
 * onOffer, which must be set for an offer to appear.
 */
#include "profile/GameCom.h"

#include <algorithm>
#include <limits>

#include "data/TotalData.h"
#include "profile/Compute.h"
#include "profile/UserManager.h"

namespace mg {

namespace {

constexpr int kFreeGoldBars = 10;
constexpr int kOfferedDollars = 132000;
constexpr int kOfferedGoldShopRow = 4;

// balance() and setBalance() take whatever is not dollars for gold, so the currency has to be
// tested here first.
bool isHeld(Currency currency) {
    return currency == Currency::Dollars || currency == Currency::Gold;
}

}  // namespace

std::int64_t GameCom::spend(Currency currency, std::int64_t cost) {
    if (!isHeld(currency)) return 0;
    const std::int64_t held = balance(currency);
    // A cost equal to the balance is still paid, and leaves 0.
    if (cost > held) {
        buyMoney(currency);
        return cost - held;
    }
    setBalance(currency, held - cost);
    return 0;
}

void GameCom::GetGold(Currency currency, std::int64_t amount) {
    if (!isHeld(currency)) return;
    const std::int64_t held = balance(currency);
    // Caps the sum at the largest 64-bit value: with 5 left below it, a grant of 10 adds 5. This
    // needs a balance that is not negative.
    setBalance(currency, held + std::min(amount, std::numeric_limits<std::int64_t>::max() - held));
}

void GameCom::Prop(int itemId, int amount) {
    if (itemId == item::kMedkit) user_.setkit(user_.getkit() + amount);
    if (itemId == item::kGrenade) user_.setGrenade(user_.getGrenade() + amount);
}

void GameCom::addProp(int itemId, int amount) {
    if (itemId == item::kDollars) {
        GetGold(Currency::Dollars, amount);
    } else if (itemId == item::kGold) {
        GetGold(Currency::Gold, amount);
    } else if (item::isProp(itemId)) {
        List<int> props = user_.getProps();
        props.at(item::slotOfProp(itemId)) += amount;
        user_.setProps(props);
    } else {
        Prop(itemId, amount);
    }
}

void GameCom::grantDrop(int itemId, int count) {
    if (item::isAmmunition(itemId)) {
        const GunConfig& gun = data_.data_gunConfigs.at(item::gunOfAmmunition(itemId));
        List<int> rounds = user_.getbulletNum();
        // Three drops for a gun with a pack of 30 add 90 rounds, whether or not the gun is owned.
        rounds.at(gun.id) += count * gun.bulletPack;
        user_.setbulletNum(rounds);
    } else if (item::isDollarPackage(itemId) || item::isGoldPackage(itemId)) {
        const std::int64_t worth = data_.data_itemConfigs.at(itemId).itemEffectValue;
        GetGold(item::isDollarPackage(itemId) ? Currency::Dollars : Currency::Gold, count * worth);
    } else {
        addProp(itemId, count);
    }
}

void GameCom::grantGun(int gunId) {
    List<int> levels = user_.getLock();
    levels.at(gunId) = std::max(levels.at(gunId), 1);
    user_.setLock(levels);

    List<int> rounds = user_.getbulletNum();
    rounds.at(gunId) = data_.data_gunConfigs.at(gunId).bulletInitialValue;
    user_.setbulletNum(rounds);

    List<int> slots = user_.getScendGunLock();
    // With guns 3 and 5 in the slots, granting 5 leaves 5 and 3. Without this swap the same gun
    // would fill both slots.
    if (slots.has(2) && slots.at(2) == gunId) slots.at(2) = slots.at(1);
    slots.at(1) = gunId;
    user_.setScendGunLock(slots);
}

void GameCom::grantLevelReward(int level) {
    for (const ItemAmount& reward : data_.data_levelConfigs.at(level).levelReward) addProp(reward.item, reward.amount);
}

void GameCom::BuyGold() {
    GetGold(Currency::Gold, kFreeGoldBars);
}

void GameCom::RMBmode(int payId, const Bridge::Reply& onReply) {
    // The second handler runs after onReply, and only when a bridge was asked, since Androidpay()
    // otherwise answers just the first. It holds this, so the ledger must outlive the reply.
    compute_.Androidpay(payId, onReply, [this](const std::string& status, const std::string& /*data*/) {
        if (status != bridge_status::kSuccess) return;
        // Read only now: the other flags may have changed while the store was open.
        List<int> flags = user_.getbutton();
        flags.at(offer_flag::kNoPurchaseToday) = 0;
        user_.setbutton(flags);
    });
}

void GameCom::buyMoney(Currency currency) {
    if (isHeld(currency) && onOffer) onOffer(offerOf(currency));
}

CurrencyOffer GameCom::offerOf(Currency currency) const {
    if (currency == Currency::Dollars) {
        const GamePayConfig& pack = data_.GamePay.at(GamePayConfig::kDollarsRow);
        const double price = data_.table_stopDatastringcharging.at(pack.PayId).val5;
        // The back handler is copied into the offer, so a later setCall() or init() does not touch
        // an offer already made.
        return {pack.nama, currency, kOfferedDollars, price, pack.PayId, onBack_};
    }
    const ShopConfig& pack = data_.data_shopGoldConfigs.at(kOfferedGoldShopRow);
    const std::string& name = data_.GamePay.at(GamePayConfig::kGoldRow).nama;
    return {name, currency, pack.totalAmount(), pack.buy.value, pack.payid, onBack_};
}

std::int64_t GameCom::balance(Currency currency) const {
    return currency == Currency::Dollars ? user_.getMoney() : user_.getGold();
}

void GameCom::setBalance(Currency currency, std::int64_t value) {
    if (currency == Currency::Dollars) {
        user_.setMoney(value);
    } else {
        user_.setGold(value);
    }
}

}  // namespace mg
