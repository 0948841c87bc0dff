/*
 * Drives the ledger through purchases, grants and drops on a new profile, then reads the balances
 * back from the user object that the ledger writes to. Paid purchases take a second step: they end
 * only when the scripted bridge replies. The new profile's 20000 dollars are part of the expected
 * sums.
 */
#include <limits>

#include "profile/ProfileFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using GameComTest = ProfileFixture;

TEST_F(GameComTest, AShortBalanceIsLeftAloneAndOpensItsOffer) {
    data.localize(strings);
    std::vector<CurrencyOffer> offers;
    // The handler holds a reference to the local list, so no offer may be raised after this test
    // body ends.
    ledger.onOffer = [&](const CurrencyOffer& offer) { offers.push_back(offer); };
    ledger.setCall([this] { heard.emplace_back("back"); });
    user.setGold(9);

    EXPECT_TRUE(ledger.Goldmode(Currency::RealMoney, 5));
    EXPECT_TRUE(ledger.Goldmode(Currency::Dollars, 20000));
    EXPECT_FALSE(ledger.Goldmode(Currency::Dollars, 1));
    EXPECT_FALSE(ledger.Goldmode(Currency::Gold, 10));
    EXPECT_EQ(user.getMoney(), 0);
    EXPECT_EQ(user.getGold(), 9);

    using testing::_;
    // FieldsAre matches members by position, so a new or moved member of CurrencyOffer breaks
    // this. The wildcard stands for the callback, which cannot be compared and is run below
    // instead.
    EXPECT_THAT(offers, ElementsAre(testing::FieldsAre(strings.text(2323), Currency::Dollars, 132000, 6, 9, _),
                                    testing::FieldsAre(strings.text(2324), Currency::Gold, 600, 10, 29, _)));
    offers.at(1).onBack();
    EXPECT_THAT(heard, ElementsAre("back"));
}

TEST_F(GameComTest, EachItemIsGrantedToItsOwnCount) {
    // Each id is granted in an amount equal to itself, so a grant that lands in the wrong count
    // shows up as a wrong number. The three calls after the loop must leave no trace: dollars end
    // at 20000 + 1.
    for (int id = 1; id <= 13; ++id) ledger.addProp(id, id);
    ledger.Prop(item::kDollars, 100);
    ledger.GetGold(Currency::RealMoney, 100);
    ledger.BuyGold();
    EXPECT_EQ(user.getMoney(), 20001);
    EXPECT_EQ(user.getGold(), 12);
    EXPECT_EQ(user.getkit(), 5);
    EXPECT_EQ(user.getGrenade(), 6);
    EXPECT_THAT(user.getProps(), ElementsAre(5, 6, 7, 8, 9, 10, 11, 12));
}

TEST_F(GameComTest, DropsAreWorthTheirPacks) {
    ledger.grantDrop(63, 3);
    ledger.grantDrop(64, 1);
    ledger.grantDrop(item::kLargeDollarPackage, 2);
    ledger.grantDrop(item::kLargeGoldPackage, 1);
    ledger.grantDrop(item::kMedkit, 1);
    EXPECT_EQ(user.getbulletNum().at(13), 150);
    EXPECT_EQ(user.getbulletNum().at(14), 10);
    // 20000 to start with, plus two packages of 20000 each.
    EXPECT_EQ(user.getMoney(), 60000);
    EXPECT_EQ(user.getGold(), 100);
    EXPECT_EQ(user.getkit(), 3);
}

TEST_F(GameComTest, BalancesAre64BitAndDoNotWrap) {
    user.setMoney(std::numeric_limits<int>::max());
    ledger.GetGold(Currency::Dollars, 1);
    EXPECT_EQ(user.getMoney(), 2'147'483'648);
    // The sum would pass the 64-bit maximum, so the balance stops at that maximum instead of
    // turning negative.
    ledger.GetGold(Currency::Dollars, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(user.getMoney(), std::numeric_limits<std::int64_t>::max());
}

TEST_F(GameComTest, OnlyAPaidPurchaseClearsItsFlagAndItKeepsFlagsChangedMeanwhile) {
    ledger.RMBmode(7, listener());
    bridge.reply("0");
    EXPECT_THAT(user.getbutton(), ElementsAre(1, 1, 1, 1));

    ledger.RMBmode(7, listener());
    // The first flag changes while the purchase is still waiting. Writing back a list copied at
    // the time of the request would restore it to 1; the expected 0, 1, 0, 1 needs the flags to be
    // read when the reply comes.
    user.setbutton({0, 1, 1, 1});
    bridge.reply("1");
    EXPECT_THAT(user.getbutton(), ElementsAre(0, 1, 0, 1));
    EXPECT_THAT(heard, ElementsAre("0", "1"));
}

}  // namespace
}  // namespace mg
