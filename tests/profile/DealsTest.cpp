/*
 * Checks the purchases of Deals by what they take from the profile and what they give. Two tables
 * of cases drive the parameterised tests: one tries each deal a single unit short and then with
 * the exact price, the other tries deals that must be refused however rich the player is. A Shop
 * bundles the references that the case functions need, so one function signature serves deals on
 * the profile and deals on the gun of a fight. The last group covers what takes several calls to
 * show: rising prices, a price quoted earlier, and the free spins and prizes of a reel.
 */
#include <functional>
#include <ostream>
#include <vector>

#include "data/config/Offers.h"
#include "engine/platform/Random.h"
#include "profile/ProfileFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Result = DealOutcome::Result;

// Serves both as the index into the gun table and as the index into the profile's lists of levels,
// reserves and heat.
constexpr int kGun = 2;
constexpr int kMercenary = 2;  ///< The first that costs gold bars before its level.
constexpr int kReel = 1;

/// The gun in hand of a fight, which notes the goods that it is given.
class FakeGun final : public GunInFight {
public:
    // Keeps a reference to the table row, so the tables must outlive this object.
    explicit FakeGun(const GunConfig& gun) : gun_(gun) {}

    const GunConfig& gun() const override { return gun_; }
    double heat() const override { return heat_; }
    // Only counts the calls, so a case can tell that a paid magazine arrived once and an unpaid
    // one not at all.
    void buyBull() override { ++magazinesBought; }
    void coolDown() override { heat_ = 0; }

    // Open to the cases, which set a heat before the deal and read it back afterwards.
    double heat_ = 0;
    int magazinesBought = 0;

private:
    const GunConfig& gun_;
};

/// What a deal works on.
struct Shop {
    // All four are references into the fixture, so a Shop is usable only while its test runs.
    UserManager& user;
    const TotalData& data;
    Deals& deals;
    FakeGun& fight;
};

/// One deal as the player meets it: how its profile is set up, what it costs, what it gives and which mission it
/// feeds. The goods are read back as a few numbers.
struct DealCase {
    // Also becomes the last part of the test's name, so it must be unique in its table and made of
    // letters, digits and underscores.
    const char* name;
    // May be empty when the profile of the fixture will do; the test checks before calling it.
    std::function<void(Shop&)> setUp;
    // Called twice on the same profile, first too poor and then with enough, so it must not rely
    // on being the first call.
    std::function<DealOutcome(Shop&)> deal;
    // Worked out from the tables or given as a plain number, so that the charge is not checked
    // against Deals itself. It must be above 0, or there would be no balance that is one short.
    std::function<Charge(const TotalData&)> price;
    // Read before the deals, after the short one and after the paid one; it must list what the
    // deal changes and may add what it must leave alone.
    std::function<std::vector<std::int64_t>(Shop&)> goods;
    // The whole state expected after one purchase, not the difference, in the same order as goods.
    std::function<std::vector<std::int64_t>(const TotalData&)> goodsAfter;
    int mission = 0;  ///< The daily mission that one purchase feeds by 1, if any.
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const DealCase& deal, std::ostream* out) {
    *out << deal.name;
}

const GunConfig& gunOf(const TotalData& data) {
    return data.data_gunConfigs.at(kGun);
}

// Changes one entry in a copy of the list and puts the whole list back, so the other guns keep
// their levels. Level 0 stands for a gun that is still locked.
void ownGunAt(Shop& f, int level) {
    List<int> levels = f.user.getLock();
    levels.at(kGun) = level;
    f.user.setLock(levels);
}

std::int64_t reserveOf(Shop& f) {
    return f.user.getbulletNum().at(kGun);
}

const ShopConfig& equipRow(const TotalData& data, int row) {
    return data.data_shopEquipConfigs.at(row);
}

/// A gun offer sold for gold bars, which the tables do not hold but the offer window would take.
LostConfig goldOffer() {
    LostConfig offer;
    offer.buyGun = kGun;
    offer.costNewType = Currency::Gold;
    offer.costNewValue = 50;
    // Two different amounts, so that medkits and grenades given the wrong way round would show.
    offer.giveItemType = {item::kMedkit, item::kGrenade};
    offer.giveItemValue = {2, 7};
    return offer;
}

// Starts both counts at 0, so the number held after a purchase is the number that the pack gave.
void noSupplies(Shop& f) {
    f.user.setkit(0);
    f.user.setGrenade(0);
}

const std::vector<DealCase>& dealCases() {
    // Built on the first call, so the table is ready whenever the tests are registered, whatever
    // the order in which globals are set up. Functions without captures take everything from their
    // Shop or TotalData argument, so one table serves every fixture.
    static const std::vector<DealCase> cases{
        {"UnlockAGunEarlyForGold",
         [](Shop& f) {
             ownGunAt(f, 0);
             // Below the gun's own level, which is what makes the price gold; the next case has
             // the same gun at its level and pays dollars.
             f.user.setlevel(1);
         },
         [](Shop& f) { return f.deals.unlockGun(kGun); },
         [](const TotalData& t) {
             return Charge{Currency::Gold, gunOf(t).unlockGold};
         },
         [](Shop& f) {
             return std::vector<std::int64_t>{f.user.getLock().at(kGun), reserveOf(f)};
         },
         [](const TotalData& t) {
             // Unlocking gives level 1 and the first reserve of rounds with it.
             return std::vector<std::int64_t>{1, gunOf(t).bulletInitialValue};
         },
         mission::kGunsUnlocked},
        {"UnlockAGunAtItsLevelForDollars",
         [](Shop& f) {
             ownGunAt(f, 0);
             // Exactly the unlocking level, the lowest at which dollars are taken.
             f.user.setlevel(gunOf(f.data).unlockLevel);
         },
         [](Shop& f) { return f.deals.unlockGun(kGun); },
         [](const TotalData& t) {
             return Charge{Currency::Dollars, gunOf(t).unlockDollar};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getLock().at(kGun)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{1}; }, mission::kGunsUnlocked},
        {"UpgradeAGunByThePriceOfItsLevel", [](Shop& f) { ownGunAt(f, 3); },
         [](Shop& f) { return f.deals.upgradeGun(kGun); },
         [](const TotalData& t) {
             // The price is looked up by the level before the upgrade: a gun at 3 pays entry 3 and
             // ends at 4.
             return Charge{Currency::Dollars, gunOf(t).updateDollarArray.at(3)};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getLock().at(kGun)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{4}; }, mission::kGunUpgrades},
        {"BuyRoundsByTheGunsLevel",
         [](Shop& f) {
             ownGunAt(f, 3);
             List<int> reserves = f.user.getbulletNum();
             // A reserve that is not empty, to show that the rounds are added to it and do not
             // replace it.
             reserves.at(kGun) = 40;
             f.user.setbulletNum(reserves);
         },
         [](Shop& f) { return f.deals.buyRounds(kGun); },
         [](const TotalData& t) {
             return Charge{Currency::Dollars, gunOf(t).bulletPackDollar};
         },
         [](Shop& f) { return std::vector<std::int64_t>{reserveOf(f)}; },
         [](const TotalData& t) {
             // The pack's size depends on the gun's level, here 3, while its price above does not.
             return std::vector<std::int64_t>{40 + gunOf(t).updateProportion.at(3).roundsPerPurchase};
         }},
        {"RepairTheHeatByItsPoints",
         [](Shop& f) {
             ownGunAt(f, 1);
             List<int> heat = f.user.getCooling();
             heat.at(kGun) = 7;
             f.user.setCooling(heat);
         },
         [](Shop& f) { return f.deals.repairHeat(kGun, f.deals.heatRepairPrice(kGun)); },
         [](const TotalData& t) {
             // Each point of heat costs the gun's repair rate, so 7 points cost seven times the
             // rate. The price is asked for anew before each of the two calls, and the short one
             // must leave the heat at 7 for the second quote to match.
             return Charge{Currency::Dollars, 7 * gunOf(t).superheatRepair};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getCooling().at(kGun)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{0}; }},
        {"OpenTheSecondGunSlot", [](Shop& f) { f.user.setScendGunLock({3}); },
         [](Shop& f) { return f.deals.openSecondSlot(); },
         [](const TotalData&) {
             return Charge{Currency::Gold, 25};
         },
         [](Shop& f) {
             const List<int> slots = f.user.getScendGunLock();
             return std::vector<std::int64_t>(slots.begin(), slots.end());
         },
         [](const TotalData&) {
             // One entry means that the second slot is closed. Opening it appends a 0, a slot with
             // no gun in it, and leaves the 3 in the first.
             return std::vector<std::int64_t>{3, 0};
         }},
        {"UpgradeTheArmourAndKeepItsPoints",
         [](Shop& f) {
             f.user.setlevel(f.data.global().armorUnlockLevel);
             f.user.setArmorHP(5);
         },
         [](Shop& f) { return f.deals.upgradeArmor(); },
         [](const TotalData&) {
             return Charge{Currency::Gold, 3};
         },
         [](Shop& f) {
             return std::vector<std::int64_t>{f.user.getArmorlevel(), f.user.getArmorHP()};
         },
         [](const TotalData&) {
             // Armour goes from level 1 to 2 while its 5 points stay: an upgrade is no repair.
             return std::vector<std::int64_t>{2, 5};
         }},
        {"RepairTheArmour",
         [](Shop& f) {
             f.user.setlevel(f.data.global().armorUnlockLevel);
             f.user.setArmorHP(1);
         },
         [](Shop& f) { return f.deals.repairArmor(); },
         [](const TotalData&) {
             // The armour is down to 1 point, and the repair brings it up to the full value of its
             // level, row 1 of the table.
             return Charge{Currency::Dollars, 3000};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getArmorHP()}; },
         [](const TotalData& t) { return std::vector<std::int64_t>{t.data_armorConfigs.at(1).armorValue}; }},
        {"BuyGrenadesBeforeAFight", noSupplies,
         [](Shop& f) { return f.deals.buySupplies(equipRow(f.data, 5), item::kGrenade); },
         [](const TotalData&) {
             return Charge{Currency::Gold, 85};
         },
         [](Shop& f) {
             return std::vector<std::int64_t>{f.user.getGrenade(), f.user.getkit()};
         },
         [](const TotalData&) {
             // Five grenades and still no medkit: the row is sold for the item that the caller
             // names.
             return std::vector<std::int64_t>{5, 0};
         }},
        {"BuyABattlePropBeforeAFight", nullptr,
         [](Shop& f) { return f.deals.buySupplies(f.data.data_shopRaidConfigs.at(4), item::propOfSlot(4)); },
         [](const TotalData& t) {
             return Charge{Currency::Gold, t.data_shopRaidConfigs.at(4).buy.whole()};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getProps().at(4)}; },
         [](const TotalData& t) { return std::vector<std::int64_t>{t.data_shopRaidConfigs.at(4).totalAmount()}; }},
        {"EnterTheSecondEndlessRunOfTheDay", [](Shop& f) { f.user.setEndlessChallenge(1); },
         [](Shop& f) { return f.deals.enterEndlessRun(); },
         [](const TotalData&) {
             // One run of the day is already counted. The first run is free and would leave no
             // balance to fall short of.
             return Charge{Currency::Gold, 2};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getEndlessChallenge()}; },
         [](const TotalData&) { return std::vector<std::int64_t>{2}; }, mission::kEndlessRuns},
        {"BuyAShopPackOfMedkits", noSupplies, [](Shop& f) { return f.deals.buyShopPack(equipRow(f.data, 4)); },
         [](const TotalData&) {
             return Charge{Currency::Gold, 40};
         },
         [](Shop& f) {
             return std::vector<std::int64_t>{f.user.getkit(), f.user.getGrenade()};
         },
         [](const TotalData&) {
             // The same list with medkits first: ten of them come from row 4, and the grenades
             // stay at 0.
             return std::vector<std::int64_t>{10, 0};
         }},
        {"BuyABattlePropInTheShop", nullptr,
         [](Shop& f) { return f.deals.buyShopProp(f.data.data_shopRaidConfigs.at(2)); },
         [](const TotalData& t) {
             return Charge{Currency::Gold, t.data_shopRaidConfigs.at(2).buy.whole()};
         },
         [](Shop& f) {
             // Two effects of one purchase: the props in their slot and the state of the
             // achievement that belongs to that slot.
             return std::vector<std::int64_t>{f.user.getProps().at(2),
                                              f.user.getachievement().at(achievementOfPropSlot(2))};
         },
         [](const TotalData& t) {
             return std::vector<std::int64_t>{t.data_shopRaidConfigs.at(2).itemValue1.at(1),
                                              achievement_state::kClaimable};
         }},
        {"BuyDollarsForGold", nullptr, [](Shop& f) { return f.deals.buyCurrency(f.data.data_shopMoneyConfigs.at(1)); },
         [](const TotalData& t) {
             // Paid in gold and delivered in dollars. The fixture starts the dollars at 0, so the
             // amount held afterwards is the amount sold.
             return Charge{Currency::Gold, t.data_shopMoneyConfigs.at(1).buy.whole()};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getMoney()}; },
         [](const TotalData& t) { return std::vector<std::int64_t>{t.data_shopMoneyConfigs.at(1).totalAmount()}; }},
        {"BuyAGunOfferForGold",
         [](Shop& f) {
             ownGunAt(f, 0);
             noSupplies(f);
         },
         [](Shop& f) {
             // Made once and used by both calls of the deal, so the offer stays the same object
             // throughout.
             static const LostConfig offer = goldOffer();
             return f.deals.buyGunOffer(offer);
         },
         [](const TotalData&) {
             return Charge{Currency::Gold, 50};
         },
         [](Shop& f) {
             return std::vector<std::int64_t>{f.user.getLock().at(kGun), f.user.getkit(), f.user.getGrenade(),
                                              f.user.getScendGunLock().at(1)};
         },
         [](const TotalData&) {
             // The gun at level 1, the 2 medkits and 7 grenades of the offer, and the gun's own
             // number in entry 1 of the gun slots.
             return std::vector<std::int64_t>{1, 2, 7, kGun};
         }},
        {"HireAMercenaryEarlyForGold",
         [](Shop& f) {
             // The player's level 1 is below what this mercenary asks for, so hiring costs gold;
             // the five zeros mean that nobody is hired yet.
             f.user.setlevel(1);
             f.user.setMercenaryData({0, 0, 0, 0, 0});
         },
         [](Shop& f) { return f.deals.hireOrTrainMercenary(kMercenary); },
         [](const TotalData& t) {
             return Charge{Currency::Gold, t.data_partnerConfigs.at(kMercenary).unlockGold};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getMercenaryData().at(kMercenary)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{1}; }},
        {"TrainAMercenaryByItsLevel",
         [](Shop& f) {
             // The list counts from 1: the 4 written second is the entry that kMercenary, 2,
             // reads.
             f.user.setMercenaryData({0, 4, 0, 0, 0});
         },
         [](Shop& f) { return f.deals.hireOrTrainMercenary(kMercenary); },
         [](const TotalData& t) {
             // As with guns, the price goes by the level before the training: entry 4 is paid to
             // reach level 5.
             return Charge{Currency::Dollars, t.data_partnerConfigs.at(kMercenary).updateDollarArray.at(4)};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getMercenaryData().at(kMercenary)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{5}; }},
        {"PayForALotterySpinOnceTheFreeOnesAreUsed", [](Shop& f) { f.user.setluckmout(kReel, 0); },
         [](Shop& f) { return DealOutcome(f.deals.payForSpin(kReel)); },
         [](const TotalData& t) {
             // With no free spin left the reel charges gold. The count of free spins must stay at
             // 0 and not go below it, so here only the balance shows that the spin was sold.
             return Charge{Currency::Gold, t.data_luckConfigs.at(kReel).buyGold};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getLockmout(kReel)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{0}; }},
        {"BuyAMagazineInAFight", nullptr, [](Shop& f) { return f.deals.buyFightRounds(f.fight); },
         [](const TotalData& t) {
             // The fight's gun was made from the same table row, so the expected price can be read
             // there.
             return Charge{Currency::Dollars, gunOf(t).bulletPackDollar};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.fight.magazinesBought}; },
         [](const TotalData&) { return std::vector<std::int64_t>{1}; }},
        {"CoolTheGunInAFightByItsWholePoints", [](Shop& f) { f.fight.heat_ = 63.5; },
         [](Shop& f) { return f.deals.coolFightGun(f.fight); },
         [](const TotalData& t) {
             // The fraction is dropped after the multiplication: a rate of 3 would give 190.5 and
             // so 190, where 63 whole points would give 189. The goods are read as twice the heat,
             // which turns 63.5 into 127 and keeps the half visible.
             return Charge{Currency::Dollars, static_cast<std::int64_t>(gunOf(t).superheatRepair * 63.5)};
         },
         [](Shop& f) { return std::vector<std::int64_t>{static_cast<std::int64_t>(f.fight.heat_ * 2)}; },
         [](const TotalData&) { return std::vector<std::int64_t>{0}; }},
        {"BuyDiamondsForTheSideGame", [](Shop& f) { f.user.StarIntMoney(-f.user.GetintOneceDataFKey()); },
         [](Shop& f) { return f.deals.buyDiamonds(Deals::kDiamondPacks.at(1)); },
         [](const TotalData&) {
             // The setup takes away as many diamonds as the profile holds, so the 30 checked below
             // are those of the pack alone.
             return Charge{Currency::Dollars, 5000};
         },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.GetintOneceDataFKey()}; },
         [](const TotalData&) { return std::vector<std::int64_t>{30}; }},
    };
    return cases;
}

class DealsTest : public ProfileFixture, public testing::WithParamInterface<DealCase> {
protected:
    DealsTest() {
        // Notes which currency the ledger offers to the player whenever a balance falls short.
        ledger.onOffer = [this](const CurrencyOffer& offer) { offers.push_back(offer.currency); };
        // Both balances start at 0 and the test fills only the one in the price, so a deal that
        // charges the other currency cannot go through.
        user.setMoney(0);
        user.setGold(0);
    }

    std::int64_t balance(Currency currency) const {
        return currency == Currency::Dollars ? user.getMoney() : user.getGold();
    }
    // Whatever is not dollars counts as gold here and in balance(), so a price in real money would
    // be read wrongly and has no place in this table.
    void setBalance(Currency currency, std::int64_t value) {
        currency == Currency::Dollars ? user.setMoney(value) : user.setGold(value);
    }
    // Mission 0 means that the deal feeds none; the constant 0 then keeps the comparisons in the
    // test true.
    int missionCount(int mission) { return mission == 0 ? 0 : progress.getDayTask().at(mission); }

    // Declared before shop, which binds a reference to it.
    FakeGun fight{gunOf(data)};
    Shop shop{user, data, deals, fight};
    std::vector<Currency> offers;
};

TEST_P(DealsTest, AShortBalanceBuysNothingAndAFullOneBuysOnce) {
    const DealCase& deal = GetParam();
    // Must come before the goods are read and the deal is tried, since it decides what the deal
    // costs and gives.
    if (deal.setUp) deal.setUp(shop);
    const Charge price = deal.price(data);
    ASSERT_GT(price.amount, 0);
    const std::vector<std::int64_t> goodsBefore = deal.goods(shop);
    const int counted = missionCount(deal.mission);

    // One unit below the price is the closest miss, so it catches a comparison that is off by one;
    // the shortfall must then be exactly 1.
    setBalance(price.currency, price.amount - 1);
    const DealOutcome short_ = deal.deal(shop);
    EXPECT_EQ(short_.result, Result::Short);
    EXPECT_EQ(short_.charge, price);
    EXPECT_EQ(short_.shortfall, 1);
    EXPECT_EQ(balance(price.currency), price.amount - 1);
    EXPECT_EQ(deal.goods(shop), goodsBefore);
    EXPECT_EQ(missionCount(deal.mission), counted);
    // The failed purchase brings up one offer, for the currency that was lacking.
    EXPECT_THAT(offers, ElementsAre(price.currency));

    // The exact price must be enough, and the balance must end at 0. The deal runs on the profile
    // that the short attempt left, which also shows that the attempt blocked nothing.
    setBalance(price.currency, price.amount);
    const DealOutcome done = deal.deal(shop);
    EXPECT_EQ(done.result, Result::Done);
    EXPECT_EQ(done.charge, price);
    EXPECT_EQ(balance(price.currency), 0);
    EXPECT_THAT(deal.goods(shop), ElementsAreArray(deal.goodsAfter(data)));
    EXPECT_EQ(missionCount(deal.mission), counted + (deal.mission == 0 ? 0 : 1));
    // Still the one offer from the short attempt: a paid deal adds none.
    EXPECT_EQ(offers.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Deals, DealsTest, testing::ValuesIn(dealCases()),
                         [](const testing::TestParamInfo<DealCase>& info) { return info.param.name; });

/// A deal that is not open to the player, with what it would have changed.
struct RefusalCase {
    const char* name;
    // May be empty, as in the table of deals.
    std::function<void(Shop&)> setUp;
    std::function<DealOutcome(Shop&)> deal;
    // Compared with itself before and after the refusal, so no expected values are needed. It may
    // be an empty list where the balances already tell everything.
    std::function<std::vector<std::int64_t>(Shop&)> goods;
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

// The level, reserve and heat of the gun together, so a refused gun deal cannot change one of them
// unnoticed.
std::vector<std::int64_t> gunState(Shop& f) {
    return {f.user.getLock().at(kGun), reserveOf(f), f.user.getCooling().at(kGun)};
}

/// A gun offer for real money, which is paid through the bridge and not here.
LostConfig moneyOffer() {
    LostConfig offer = goldOffer();
    // Only the currency differs from the offer that can be bought, so the refusal must come from
    // the currency.
    offer.costNewType = Currency::RealMoney;
    return offer;
}

const std::vector<RefusalCase>& refusalCases() {
    // The setups put the player right at the edge where there is a limit: one level too low,
    // exactly at the top, or with nothing left to repair. A step further in and the deal would be
    // open.
    static const std::vector<RefusalCase> cases{
        {"UnlockAnOwnedGun", [](Shop& f) { ownGunAt(f, 2); }, [](Shop& f) { return f.deals.unlockGun(kGun); },
         gunState},
        {"UpgradeALockedGun", [](Shop& f) { ownGunAt(f, 0); }, [](Shop& f) { return f.deals.upgradeGun(kGun); },
         gunState},
        {"UpgradeAGunAtItsTop", [](Shop& f) { ownGunAt(f, gunOf(f.data).topLevel()); },
         [](Shop& f) { return f.deals.upgradeGun(kGun); }, gunState},
        {"BuyRoundsForALockedGun", [](Shop& f) { ownGunAt(f, 0); }, [](Shop& f) { return f.deals.buyRounds(kGun); },
         gunState},
        {"RepairACoolGun", [](Shop& f) { ownGunAt(f, 1); },
         [](Shop& f) { return f.deals.repairHeat(kGun, f.deals.heatRepairPrice(kGun)); }, gunState},
        {"OpenAnOpenSecondSlot",
         [](Shop& f) {
             // Two entries mean that the slot is open already, and both must keep their guns.
             f.user.setScendGunLock({3, 4});
         },
         [](Shop& f) { return f.deals.openSecondSlot(); },
         [](Shop& f) {
             const List<int> slots = f.user.getScendGunLock();
             return std::vector<std::int64_t>(slots.begin(), slots.end());
         }},
        {"UpgradeArmourBeforeItsLevel", [](Shop& f) { f.user.setlevel(f.data.global().armorUnlockLevel - 1); },
         [](Shop& f) { return f.deals.upgradeArmor(); },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getArmorlevel()}; }},
        {"UpgradeArmourAtItsTop",
         [](Shop& f) {
             f.user.setlevel(f.data.global().armorUnlockLevel);
             // The rows count from 1, so the number of rows is also the highest armour level.
             f.user.setArmorlevel(f.data.data_armorConfigs.size());
         },
         [](Shop& f) { return f.deals.upgradeArmor(); },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getArmorlevel()}; }},
        {"RepairWholeArmour",
         [](Shop& f) {
             f.user.setlevel(f.data.global().armorUnlockLevel);
             // Full points for the level that the armour has, so there is nothing to sell.
             f.user.setArmorHP(f.data.data_armorConfigs.at(f.user.getArmorlevel()).armorValue);
         },
         [](Shop& f) { return f.deals.repairArmor(); },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getArmorHP()}; }},
        {"TrainAMercenaryAtItsTop",
         [](Shop& f) {
             // Level 5 in the entry of kMercenary is the top; the case that trains from 4 to 5 is
             // the last step allowed.
             f.user.setMercenaryData({0, 5, 0, 0, 0});
         },
         [](Shop& f) { return f.deals.hireOrTrainMercenary(kMercenary); },
         [](Shop& f) { return std::vector<std::int64_t>{f.user.getMercenaryData().at(kMercenary)}; }},
        {"BuyGoldForRealMoneyHere", nullptr,
         [](Shop& f) { return f.deals.buyCurrency(f.data.data_shopGoldConfigs.at(1)); },
         [](Shop&) { return std::vector<std::int64_t>{}; }},
        {"BuyAGunOfferForRealMoneyHere", [](Shop& f) { ownGunAt(f, 0); },
         [](Shop& f) {
             // The gun is locked, so the offer would be worth buying; it is turned down because it
             // is not paid in gold or dollars.
             static const LostConfig offer = moneyOffer();
             return f.deals.buyGunOffer(offer);
         },
         gunState},
    };
    return cases;
}

class DealRefusalTest : public ProfileFixture, public testing::WithParamInterface<RefusalCase> {
protected:
    DealRefusalTest() {
        ledger.onOffer = [this](const CurrencyOffer&) { ++offers; };
        // Rich in both currencies, so that a refusal cannot be a shortage in disguise.
        user.setMoney(1'000'000);
        user.setGold(1'000'000);
    }

    // As in DealsTest, this has to precede shop, which refers to it.
    FakeGun fight{gunOf(data)};
    Shop shop{user, data, deals, fight};
    int offers = 0;
};

TEST_P(DealRefusalTest, ChargesAndChangesNothing) {
    const RefusalCase& refusal = GetParam();
    if (refusal.setUp) refusal.setUp(shop);
    const std::vector<std::int64_t> before = refusal.goods(shop);
    // Refused and not Short: a shortage would send the player to buy currency for a deal that is
    // closed anyway.
    EXPECT_EQ(refusal.deal(shop).result, Result::Refused);
    EXPECT_EQ(user.getMoney(), 1'000'000);
    EXPECT_EQ(user.getGold(), 1'000'000);
    EXPECT_EQ(refusal.goods(shop), before);
    EXPECT_EQ(offers, 0);
}

INSTANTIATE_TEST_SUITE_P(Deals, DealRefusalTest, testing::ValuesIn(refusalCases()),
                         [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

class DealSeriesTest : public ProfileFixture {
protected:
    // Far more than the series need; the seven endless runs take 48 in all.
    DealSeriesTest() { user.setGold(1000); }

    /// The gold bars that each call of a deal took.
    std::vector<std::int64_t> pricesOf(int times, const std::function<DealOutcome()>& deal) {
        std::vector<std::int64_t> prices;
        for (int time = 0; time < times; ++time) {
            // The price is taken from the balance and not from the outcome, so a deal that reports
            // one price and charges another is caught. Only gold is watched, and a free deal gives
            // 0.
            const std::int64_t before = user.getGold();
            EXPECT_TRUE(deal().done());
            prices.push_back(before - user.getGold());
        }
        return prices;
    }

    std::int64_t countOf(int item) const {
        if (item == item::kDollars) return user.getMoney();
        if (item == item::kGold) return user.getGold();
        if (item == item::kMedkit) return user.getkit();
        if (item == item::kGrenade) return user.getGrenade();
        // An item that is none of the four above is taken for a battle prop, whose slot gives the
        // index.
        return user.getProps().at(item::slotOfProp(item));
    }
};

TEST_F(DealSeriesTest, TheEndlessRunsOfADayCostMoreUpToTheLastPrice) {
    user.setEndlessChallenge(0);
    // The first run is free and the sixth price, 12, is repeated from then on.
    EXPECT_THAT(pricesOf(7, [this] { return deals.enterEndlessRun(); }), ElementsAre(0, 2, 4, 8, 10, 12, 12));
    // The profile's count stops at 5, where the last price is reached, while the daily mission
    // goes on to count all 7 runs.
    EXPECT_EQ(user.getEndlessChallenge(), 5);
    EXPECT_EQ(progress.getDayTask().at(mission::kEndlessRuns), 7);
}

TEST_F(DealSeriesTest, TheHeatRepairCostsWhatItsOfferShowedThoughTheGunCooledMeanwhile) {
    List<int> heat = user.getCooling();
    heat.at(kGun) = 7;
    user.setCooling(heat);
    user.setMoney(1'000'000);
    // The quote is taken at 7 points and kept while the heat falls to 3.
    const Charge offered = deals.heatRepairPrice(kGun);
    heat.at(kGun) = 3;
    user.setCooling(heat);

    EXPECT_TRUE(deals.repairHeat(kGun, offered).done());
    // Charged for the 7 points quoted and not for the 3 that are left, and the gun still ends
    // cold.
    EXPECT_EQ(user.getMoney(), 1'000'000 - 7 * gunOf(data).superheatRepair);
    EXPECT_EQ(user.getCooling().at(kGun), 0);
}

TEST_F(DealSeriesTest, ALotteryReelUsesItsFreeSpinsFirstAndEverySpinWinsItsDrawnPrize) {
    // Two free spins, so that the third of the series is the first to be paid for.
    user.setluckmout(kReel, 2);
    const int price = data.data_luckConfigs.at(kReel).buyGold;
    std::vector<bool> free;
    EXPECT_THAT(pricesOf(3,
                         [&] {
                             const SpinOutcome spin = deals.payForSpin(kReel);
                             // Noted here because pricesOf() receives a plain DealOutcome, which
                             // does not carry this on.
                             free.push_back(spin.free);
                             return spin;
                         }),
                ElementsAre(0, 0, price));
    EXPECT_THAT(free, ElementsAre(true, true, false));

    // The prize is drawn by the same rule from a copy of the random source, and granted.
    Random random(7);
    // Copied before anything is drawn, so both sources give the same next number. This holds only
    // as long as drawPrize() starts with one draw over the same range.
    Random copy = random;
    const LuckConfig& reel = data.data_luckConfigs.at(kReel);
    const LuckPrize& prize = reel.rewardProbability.at(reel.prizeRowOf(copy.between(1, LuckConfig::kShares)));
    // Read before the draw, since the profile may hold some of the prize already and only the
    // difference counts.
    const std::int64_t held = countOf(prize.item);
    const int entry = deals.drawPrize(kReel, random);
    // Compares addresses and not contents, because two rows of a reel could hold the same prize.
    EXPECT_EQ(&reel.rewardProbability.at(entry), &prize);
    EXPECT_EQ(countOf(prize.item) - held, prize.amount);
}

}  // namespace
}  // namespace mg
