/*
 * Buys from the shop's four tabs and checks balances, counters and the state of each row. open()
 * starts on a profile with the top-up already bought, enterShop() brings up the window and
 * buyRow() makes a purchase by tab and row. Prices and rewards are mostly checked as totals over a
 * whole tab, so one changed row shows up in the sum. The last test uses a scripted bridge to
 * control when a payment is answered.
 */
#include "StoreFixture.h"
#include "engine/widgets/Slider.h"
#include "screens/shop/DlgShop.h"

namespace mg {
namespace {

using testing::ElementsAre;

class ShopTest : public StoreFixture {
protected:
    void open(Profile profile) {
        // A bought top-up is no longer offered, so its prompt cannot come up at random over the
        // shop and take the taps.
        profile.emplace_back("topup", topup::kBought);
        launchToMenu(profile);
        enterShop();
    }

    bool showsPart(int tab, int row, const std::string& part) const {
        return node("CShop", rowPath(tab, row) + "/" + part).isShown();
    }

    int sliderPercent() const { return dynamic_cast<Slider&>(node("CShop", "Slider")).percent(); }
};

TEST_F(ShopTest, AlwaysComesUpOnTheGoldBankAndLeadsOn) {
    open({});
    tap("CShop", "Tab1");
    EXPECT_TRUE(node("CShop", "Page1").isShown());
    leaveFor("Menu", "CShop", "Back");
    EXPECT_THAT(windows(), ElementsAre("Menu"));

    enterShop();
    // Tab 1 was open on leaving, so this shows that the shop returns to the gold bank instead of
    // the last tab.
    for (int tab = 1; tab <= 4; ++tab) {
        EXPECT_EQ(node("CShop", "Page" + std::to_string(tab)).isShown(), tab == DlgShop::kGoldBank);
    }
    EXPECT_EQ(text("CShop", "Page3/Row1/Buy/Caption"), "$1.00");
    EXPECT_EQ(text("CShop", "Page3/Row1/Bonus/Caption"), "Bonus +5");
    tap("CShop", "Weapons");
    EXPECT_THAT(windows(), ElementsAre("CWq"));
}

TEST_F(ShopTest, EveryPackChargesItsPriceAndFillsTheCounters) {
    open({{"Gold", 700}, {"kit", 0}, {"Grenade", 0}});
    for (int row = 1; row <= 8; ++row) buyRow(DlgShop::kPacks, row);
    EXPECT_EQ(user().getGold(), 700 - 681);
    EXPECT_EQ(user().getGrenade(), 31);
    EXPECT_EQ(user().getkit(), 31);
    EXPECT_EQ(text("CShop", "Gold/Value"), "19");

    // The 19 gold left covers row 8 once more, which adds one medkit, 31 to 32, and no grenade.
    buyRow(DlgShop::kPacks, 8);
    EXPECT_EQ(text("CShop", "Grenades/Value"), "x31");
    EXPECT_EQ(text("CShop", "Medkits/Value"), "x32");
}

TEST_F(ShopTest, EveryPropIsSoldAndMarksItsAchievementOnce) {
    open({{"Gold", 8000}, {"level", 6}});
    for (int row = 1; row <= 8; ++row) {
        buyRow(DlgShop::kBattleProps, row);
        // The achievement for a row sits at 25 + row, so row 4 uses entry 29, the one marked as
        // claimed below.
        EXPECT_EQ(user().getachievement().at(25 + row), achievement_state::kClaimable);
        // Rows 1 to 3 are sold once and then show as owned. Rows 4 to 8 give two at a time and
        // stay on sale.
        EXPECT_EQ(showsPart(2, row, "Owned"), row <= 3);
        EXPECT_EQ(showsPart(2, row, "Buy"), row > 3);
    }
    EXPECT_THAT(user().getProps(), ElementsAre(1, 1, 1, 2, 2, 2, 2, 2));
    EXPECT_EQ(user().getGold(), 8000 - 7646);

    List<int> states = user().getachievement();
    states.at(29) = achievement_state::kClaimed;
    user().setachievement(states);
    launchToMenu();
    enterShop();
    buyRow(DlgShop::kBattleProps, 4);
    EXPECT_EQ(text("CShop", "PropCount4/Value"), "x4");
    // A repeat purchase must not turn a claimed achievement back into a claimable one, or its
    // reward could be taken again.
    EXPECT_EQ(user().getachievement().at(29), achievement_state::kClaimed);
    EXPECT_FALSE(showsPart(2, 1, "Buy"));
}

TEST_F(ShopTest, ALockedPropIsOfferedAtTheShowAfterItsLevel) {
    open({});
    tap("CShop", "Tab2");
    EXPECT_FALSE(showsPart(2, 4, "Buy"));
    EXPECT_TRUE(showsPart(2, 4, "Lock"));
    EXPECT_EQ(text("CShop", "Page2/Row4/Lock/Caption"), "Unlocks at level 2");

    leaveFor("Menu", "CShop", "Back");
    // The level rises while the shop is closed, since rows are checked against it at the next
    // show. Level 2 opens row 4 but not row 5.
    user().setlevel(2);
    enterShop();
    tap("CShop", "Tab2");
    EXPECT_TRUE(showsPart(2, 4, "Buy"));
    EXPECT_FALSE(showsPart(2, 5, "Buy"));
}

TEST_F(ShopTest, BothBanksAndThePlusPayOut) {
    open({{"Gold", 0}, {"Money", 0}});
    for (int row = 1; row <= 6; ++row) {
        buyRow(DlgShop::kGoldBank, row);
        wait(1);
    }
    EXPECT_EQ(user().getGold(), 5650);
    for (int row = 1; row <= 5; ++row) buyRow(DlgShop::kDollarBank, row);
    EXPECT_FALSE(showsPart(4, 1, "Bonus"));
    EXPECT_EQ(text("CShop", "Dollars/Value"), "335000");
    tap("CShop", "AddGold");
    // The five dollar rows cost 670 gold together and the plus adds 10, which leaves 4990.
    EXPECT_EQ(text("CShop", "Gold/Value"), std::to_string(5650 - 670 + 10));
}

TEST_F(ShopTest, AShortBalanceBuysNothingAndItsOfferOnlyTopsUp) {
    open({{"Gold", 4}, {"Money", 0}, {"kit", 0}});
    for (const int tab : {DlgShop::kPacks, DlgShop::kBattleProps}) {
        buyRow(tab, 1);
        cancelPrompt();
        wait(1);
    }
    buyRow(DlgShop::kDollarBank, 1);
    confirmPrompt();
    wait(2);
    // The accepted offer adds 600 to the 4 in hand, but the purchase that led to it is not
    // completed: the player still has to buy again, so dollars stay at 0.
    EXPECT_EQ(text("CShop", "Gold/Value"), "604");
    EXPECT_EQ(user().getMoney(), 0);
    EXPECT_EQ(user().getkit(), 0);
    EXPECT_EQ(user().getProps().at(1), 0);
}

TEST_F(ShopTest, ListAndSliderFollowEachOther) {
    open({{"Gold", 1000}});
    tap("CShop", "Tab1");
    // It starts on a button, which must not buy.
    drag({940, 70}, {940, 300}, 40);
    wait(1.5);
    // Half way along, row 3 stands at height 327. Row 5 reaches the same height below, twice as
    // far down a list of evenly spaced rows.
    EXPECT_NEAR(node("CShop", "Page1/Row3").worldPosition().y, 327, 0.5);
    EXPECT_EQ(sliderPercent(), 50);
    EXPECT_EQ(user().getGold(), 1000);

    tap("CShop", "Tab2");
    EXPECT_EQ(sliderPercent(), 0);
    tap({1090, 36});
    tap({700, 200});
    wait(1);
    EXPECT_NEAR(node("CShop", "Page2/Row5").worldPosition().y, 327, 0.5);
}

using ShopBridgeTest = ScriptedStoreFixture;

TEST_F(ShopBridgeTest, GoldComesOnlyWhenPaidHoweverLate) {
    launchToMenu({{"Gold", 0}, {"topup", topup::kBought}});
    enterShop();
    buyRow(DlgShop::kGoldBank, 1);
    reply("0");
    EXPECT_EQ(user().getGold(), 0);

    buyRow(DlgShop::kGoldBank, 2);
    buyRow(DlgShop::kGoldBank, 3);
    // Row 3 is ignored while the payment for row 2 is open, so a single reply pays a single pack.
    EXPECT_EQ(openRequests(), 1);
    leaveFor("Menu", "CShop", "Back");
    EXPECT_EQ(user().getGold(), 0);
    // The shop is closed by now, so the grant cannot depend on its window being open.
    reply("1");
    EXPECT_EQ(user().getGold(), 160);
}

}  // namespace
}  // namespace mg
