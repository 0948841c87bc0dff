/*
 * Covers the two purchase prompts, the top-up that may come up on entering the shop and the weapon
 * offers opened by row. The shared steps sit in a template over the fixture, so the same tests can
 * run where a purchase completes by itself or where it waits for a scripted reply. Outcomes are
 * read from the user's locks, gun slots and counters, and from the windows left open.
 */
#include "StoreFixture.h"
#include "screens/shop/DlgShop.h"

namespace mg {
namespace {

using testing::ElementsAre;

// The base depends on the template parameter, so its members are found only through this->.
template <typename Fixture>
class Offers : public Fixture {
protected:
    void visitShopUntilOffered() {
        // Leaves the shop and enters again until the prompt shows, and ends inside the shop with
        // it open. Once the top-up is bought the loop would never end.
        for (this->enterShop(); !this->shows("CSCPrompt"); this->enterShop()) this->leaveFor("Menu", "CShop", "Back");
    }

    void offer(int row) {
        this->context().windows.setshow_window("CWQPrompt", row);
        this->step();
    }

    void buyIn(const std::string& window) {
        this->tap(window, "Button_01");
        this->wait(1);
    }
};

using OffersTest = Offers<StoreFixture>;
using OffersBridgeTest = Offers<ScriptedStoreFixture>;

TEST_F(OffersTest, TheTopUpComesAtAboutEverySecondVisitUntilBought) {
    launchToMenu();
    const auto offersIn = [this](int visits) {
        int offers = 0;
        for (int visit = 0; visit < visits; ++visit) {
            enterShop();
            if (shows("CSCPrompt")) {
                ++offers;
                tap("CSCPrompt", "Button_Clear");
            }
            leaveFor("Menu", "CShop", "Back");
        }
        return offers;
    };
    // With an even chance the spread over 60 visits is about 3.9, so a margin of 12 is some three
    // times that and rarely fails by luck. Being marked as offered today does not stop further
    // offers; being bought does.
    EXPECT_NEAR(offersIn(60), 30, 12);
    EXPECT_EQ(user().getTopup(), topup::kOfferedToday);
    user().setTopup(topup::kBought);
    EXPECT_EQ(offersIn(12), 0);
}

TEST_F(OffersTest, TheTopUpShowsInTheShopAndOutlastsItsNextPurchase) {
    launchToMenu({{"Gold", 0}, {"Money", 0}, {"kit", 0}, {"level", 2}});
    visitShopUntilOffered();
    EXPECT_EQ(text("CSCPrompt", "Button_01/Caption"), "$5.99");
    buyIn("CSCPrompt");

    EXPECT_THAT(windows(), ElementsAre("CShop"));
    EXPECT_EQ(user().getTopup(), topup::kBought);
    EXPECT_EQ(user().getScendGunLock().at(1), 5);
    EXPECT_EQ(user().getbulletNum().at(5), 450);
    EXPECT_EQ(text("CShop", "Gold/Value"), "200");
    EXPECT_EQ(text("CShop", "Dollars/Value"), "10000");
    EXPECT_EQ(text("CShop", "Medkits/Value"), "x5");
    EXPECT_EQ(text("CShop", "PropCount8/Value"), "x3");

    buyRow(DlgShop::kBattleProps, 4);
    // Slot 4 goes from 3 to 5, as a row 4 purchase adds two. The other slots keep their 3, so the
    // shop must build on the granted counts instead of older ones.
    EXPECT_THAT(user().getProps(), ElementsAre(0, 0, 0, 5, 3, 3, 3, 3));
}

TEST_F(OffersTest, AGrantedGunFromTheSecondSlotSwapsPlacesAndKeepsItsLevel) {
    launchToMenu();
    List<int> levels = user().getLock();
    levels.at(5) = 3;
    user().setLock(levels);
    // Gun 5 is already in the second slot. The grant must swap it with gun 1, not list it twice,
    // and must not reset its level 3 to 1.
    user().setScendGunLock({1, 5});
    visitShopUntilOffered();
    buyIn("CSCPrompt");
    EXPECT_THAT(user().getScendGunLock(), ElementsAre(5, 1));
    EXPECT_EQ(user().getLock().at(5), 3);
}

TEST_F(OffersTest, EveryWeaponOfferIsSoldOnce) {
    launchToMenu({{"kit", 0}, {"Grenade", 0}});
    for (const LostConfig& row : tables().data_lostConfigs) {
        offer(row.id);
        // It is paid for, so its button says so.
        EXPECT_EQ(text("CWQPrompt", "Button_01/Caption"), "Buy");
        for (int slot = 1; slot <= 4; ++slot) {
            EXPECT_EQ(node("CWQPrompt", "Image_11/Image_" + std::to_string(slot)).isShown(), row.giveItemPng.has(slot));
        }
        buyIn("CWQPrompt");
        EXPECT_EQ(user().getLock().at(row.buyGun), 1);
        EXPECT_EQ(user().getScendGunLock().at(1), row.buyGun);
        // Offering a row whose gun is owned must open nothing.
        offer(row.id);
        EXPECT_THAT(windows(), ElementsAre("Menu"));
    }
    // These are sums over all rows, so a change to the offer table changes them too.
    EXPECT_EQ(user().getkit(), 2);
    EXPECT_EQ(user().getGrenade(), 8);
    EXPECT_THAT(user().getProps(), ElementsAre(0, 0, 0, 16, 16, 10, 10, 0));
}

TEST_F(OffersTest, OneSparkleLivesOnlyWhileTheWeaponOfferShows) {
    launchToMenu();
    offer(1);
    // The second offer replaces the first while the window is open, and must not add another
    // emitter.
    offer(2);
    EXPECT_EQ(emittersIn("CWQPrompt"), 1);
    buyIn("CWQPrompt");
    EXPECT_EQ(emittersIn("CWQPrompt"), 0);
    offer(3);
    EXPECT_EQ(emittersIn("CWQPrompt"), 1);
    tap("CWQPrompt", "Button_Clear");
    EXPECT_EQ(emittersIn("CWQPrompt"), 0);
}

TEST_F(OffersTest, OnlySimplifiedChinesePricesHaveASuffix) {
    launchToMenu();
    // TW is included to show that the suffix depends on CN alone.
    for (const std::string country : {"US", "TW", "CN"}) {
        context().setCountry(country);
        offer(1);
        EXPECT_THAT(text("CWQPrompt", "Label_55"), testing::EndsWith(country == "CN" ? "2.50元" : "2.50"));
        EXPECT_THAT(text("CWQPrompt", "Label_56"), testing::EndsWith(country == "CN" ? "1.50元" : "1.50"));
    }
}

TEST_F(OffersBridgeTest, ARefusedTopUpClosesAndALateOneIsGranted) {
    launchToMenu({{"Gold", 0}});
    visitShopUntilOffered();
    refuseTheRest();
    buyIn("CSCPrompt");
    reply("0");
    EXPECT_FALSE(shows("CSCPrompt"));
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_EQ(user().getLock().at(5), 0);

    leaveFor("Menu", "CShop", "Back");
    visitShopUntilOffered();
    refuseTheRest();
    buyIn("CSCPrompt");
    buyIn("CSCPrompt");
    // The second tap on the buy button must not send another request while the first is open.
    // Closing the prompt does not cancel it: the reply still grants gold and gun.
    EXPECT_EQ(openRequests(), 1);
    tap("CSCPrompt", "Button_Clear");
    reply("1");
    EXPECT_EQ(text("CShop", "Gold/Value"), "200");
    EXPECT_EQ(user().getLock().at(5), 1);
}

TEST_F(OffersBridgeTest, ARefusedGunStaysOnOfferAndALateReplyGrantsTheOneBought) {
    launchToMenu({{"kit", 0}});
    offer(1);
    buyIn("CWQPrompt");
    reply("0");
    EXPECT_TRUE(shows("CWQPrompt"));
    EXPECT_EQ(user().getLock().at(6), 0);

    buyIn("CWQPrompt");
    tap("CWQPrompt", "Button_Clear");
    // Another row is on show when the reply for row 1 arrives. The grant must follow the row that
    // was paid for, gun 6, and leave both gun 15 and the open prompt alone.
    offer(5);
    reply("1");
    EXPECT_TRUE(shows("CWQPrompt"));
    EXPECT_EQ(text("CWQPrompt", "BitmapLabel_52"), "AAX");
    EXPECT_EQ(user().getLock().at(6), 1);
    EXPECT_EQ(user().getkit(), 2);
    EXPECT_EQ(user().getLock().at(15), 0);
    EXPECT_THAT(user().getProps(), testing::Each(0));
}

}  // namespace
}  // namespace mg
