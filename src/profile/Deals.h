#pragma once

#include <array>
#include <cstdint>

#include "data/config/Ids.h"
#include "profile/GunInFight.h"

namespace mg {

class GameCom;
class Random;
class GameDataManager;
class TotalData;
class UserManager;
struct LostConfig;
struct ShopConfig;

/// An amount of dollars or gold bars that a deal costs.
struct Charge {
    Currency currency = Currency::Dollars;
    std::int64_t amount = 0;

    bool operator==(const Charge&) const = default;
};

/// What a deal did. A refused deal was not open to the player and charged nothing; a short one found the balance
/// lacking `shortfall`, charged nothing and has opened the offer of that currency.
struct DealOutcome {
    enum class Result { Done, Refused, Short };

    Result result = Result::Done;
    Charge charge;               ///< What was paid, or what the deal would have cost.
    std::int64_t shortfall = 0;  ///< How much more the balance needed.

    bool done() const { return result == Result::Done; }
};

/// The payment for a lottery spin.
struct SpinOutcome : DealOutcome {
    bool free = false;  ///< One of the reel's free spins was used.
};

/// Diamonds of the tile game, for dollars.
struct DiamondPack {
    int diamonds = 0;
    int dollars = 0;
};

/// The purchases of the game, each one operation: it checks that the deal is open, charges through the ledger, and
/// grants the goods and counts the missions and badges that the purchase feeds, all in one step, so that they are
/// stored together. A window calls one of these and shows what it answers; it never charges or grants itself.
class Deals final {
public:
    Deals(UserManager& user, const TotalData& data, GameCom& ledger, GameDataManager& progress)
        : user_(user), data_(data), ledger_(ledger), progress_(progress) {}

    /// What unlocking a gun costs: dollars from its unlock level on, gold bars before it.
    Charge gunUnlockPrice(int gunId) const;
    /// Owns the gun at level 1 with its first reserve. Refused for a gun already owned.
    DealOutcome unlockGun(int gunId);
    /// Raises an owned gun below its top level by one, for the dollars of its level.
    DealOutcome upgradeGun(int gunId);
    /// Adds the rounds of one purchase at the gun's level to the reserve of an owned gun.
    DealOutcome buyRounds(int gunId);
    /// The dollars that clearing a gun's stored heat costs now; none for a cool gun.
    Charge heatRepairPrice(int gunId) const;
    /// Clears a gun's stored heat at the price quoted when the repair was offered: the menu's cooling may lower the
    /// heat while the offer is open, and the player pays what it showed. Refused for a quote of nothing.
    DealOutcome repairHeat(int gunId, Charge quoted);

    /// What hiring a mercenary costs, as for a gun, or training a hired one: dollars by its level.
    Charge mercenaryPrice(int mercenaryId) const;
    /// Hires a mercenary, or trains a hired one a level up. Refused at the top level.
    DealOutcome hireOrTrainMercenary(int mercenaryId);

    static constexpr Charge kSecondSlotPrice{Currency::Gold, 25};
    static constexpr Charge kArmorUpgradePrice{Currency::Gold, 3};
    static constexpr Charge kArmorRepairPrice{Currency::Dollars, 3000};

    /// Opens the second gun slot, empty, for gold bars. Refused once it is open.
    DealOutcome openSecondSlot();

    /// Whether the armour is unlocked and has a level above its own.
    bool canUpgradeArmor() const;
    /// Whether the armour is unlocked and has lost points.
    bool canRepairArmor() const;
    /// Raises the armour a level, for gold bars; its points stay as they are.
    DealOutcome upgradeArmor();
    /// Fills the armour's points, for dollars.
    DealOutcome repairArmor();

    /// Buys a loadout row of grenades, medkits or a battle prop, with its bonus.
    DealOutcome buySupplies(const ShopConfig& row, int item);

    /// Starts today's next endless run: the first is free, the later ones cost more gold bars up to the last price.
    /// Counts the run and feeds its daily mission.
    DealOutcome enterEndlessRun();

    /// Buys a shop pack of medkits and grenades; its other items are not granted.
    DealOutcome buyShopPack(const ShopConfig& row);
    /// Buys a shop row of a battle prop, and makes the prop's badge claimable while it runs.
    DealOutcome buyShopProp(const ShopConfig& row);
    /// Buys a pack of one currency for the other. Refused for a real-money price, which is not paid here.
    DealOutcome buyCurrency(const ShopConfig& row);
    /// Grants a currency pack with its bonus, bought for real money.
    void grantCurrencyPack(const ShopConfig& row);
    /// Buys a gun offer for dollars or gold bars. Refused for a real-money price, which is not paid here.
    DealOutcome buyGunOffer(const LostConfig& offer);
    /// Grants a gun offer's gun and items.
    void grantGunOffer(const LostConfig& offer);

    /// Pays for a spin of a lottery reel: with a free spin while the reel has one, else with gold bars.
    SpinOutcome payForSpin(int reel);
    /// Draws the prize row of a paid spin and grants its prize. Apart from the payment, so that the balance can be
    /// shown without the prize until the reel stops.
    int drawPrize(int reel, Random& random);

    /// Buys a magazine for the gun in hand in a fight, at the gun's one price.
    DealOutcome buyFightRounds(GunInFight& gun);
    /// What cooling the gun in hand down costs: dollars for each whole point of heat.
    Charge fightCoolingPrice(const GunInFight& gun) const;
    /// Cools the gun in hand down.
    DealOutcome coolFightGun(GunInFight& gun);

    /// The gun that comes with the first top-up pack.
    static constexpr int kTopUpGun = 5;
    /// Grants the first top-up pack, paid in real money or restored: a gun and nine items. Marks it as bought.
    void grantTopUpPack();

    static constexpr std::array<DiamondPack, 3> kDiamondPacks{{{10, 2000}, {30, 5000}, {75, 10000}}};
    DealOutcome buyDiamonds(const DiamondPack& pack);

private:
    bool armorIsUnlocked() const;
    int fullArmorPoints() const;

    /// Charges the price and, when it is paid, runs the grant. A free deal charges nothing.
    template <typename Grant>
    DealOutcome settle(Charge price, Grant grant);
    static DealOutcome refused(Charge price = {}) { return {DealOutcome::Result::Refused, price}; }
    int gunLevel(int gunId) const;
    void setGunLevel(int gunId, int level);

    UserManager& user_;
    const TotalData& data_;
    GameCom& ledger_;
    GameDataManager& progress_;
};

}  // namespace mg
