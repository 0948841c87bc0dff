/*
 * Takes the loadout window through what a player can do before a raid: fill the gun slots, take
 * and buy props, improve the armour and start. open() launches with an armed profile, sets the
 * raid and only then shows the window, while enter() alone shows it again within the same run.
 * Most results are read from the stored profile, as that is what has to survive leaving the window
 * or relaunching.
 */
#include "ArmouryFixture.h"
#include "data/TotalData.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::ElementsAre;

constexpr const char* kStart = "ImageView_bg/Button_01";
constexpr const char* kUpgradeArmor = "ImageView_bg/ImageView_02/Button_01";
constexpr const char* kRepairArmor = "ImageView_bg/ImageView_02/Button_02";

class LoadoutTest : public ArmouryFixture {
protected:
    LoadoutTest() : ArmouryFixture("CGetready") {}

    /// Launches with the first gun in the first slot, unless the profile says otherwise, and shows the loadout.
    void open(const Profile& profile, RaidMode mode = RaidMode::Story, int raidId = 1) {
        Profile armed{{"Lock", perGun({1})}, {"sendLock", "1"}};
        // The test's own entries come after the two defaults, so an entry with the same key has
        // the last word.
        armed.insert(armed.end(), profile.begin(), profile.end());
        launchToMenu(armed);
        // The raid is chosen before the window is shown, since the start button acts on the
        // current raid.
        context().progress.setCurrentCheckpoint(raidId);
        context().progress.setGameConfigDate(context().data.raid(mode, raidId), mode);
        enter();
    }
    void enter() {
        context().windows.hide_show_window();
        context().windows.show_window("CGetready");
        wait(0.7);
    }
    void pressProp(int slot) { press(propButton(slot)); }
    static std::string propButton(int slot) { return "Prop" + std::to_string(slot) + "/Button_01"; }
    const List<int>& readyProps() const { return context().progress.getReadyDate(); }
};

TEST_F(LoadoutTest, AnUnarmedPlayerIsLedToThePickerOrTheWeapons) {
    open({{"sendLock", "0"}});
    press(kStart);
    // Dismissing the prompt leads on to the picker, where the card can then be tapped.
    cancelPrompt();
    wait(1);
    press("Card1");
    EXPECT_EQ(storedText("sendLock"), "1");

    // The only gun owned is already in the slot, so there is nothing to pick and the prompt leads
    // to the weapons window.
    press("Button_31");
    EXPECT_EQ(context().diale.shownId(), 101);
    confirmPrompt();
    EXPECT_THAT(windows(), ElementsAre("CWq"));
}

TEST_F(LoadoutTest, ASlotHoldsOnlyAGunThatIsOwned) {
    open({{"sendLock", "3,1"}});
    // Gun 3 is not owned, so its slot is emptied in place and gun 1 stays in the second slot, from
    // where the raid still starts with it.
    EXPECT_EQ(storedText("sendLock"), "0,1");
    press(kStart);
    until("CGame");
    EXPECT_EQ(storedNumber("Use"), 1);
}

TEST_F(LoadoutTest, TheSecondSlotIsBoughtAndFilledFromTheSpareGuns) {
    // Guns 1, 3, 4, 5 and 6 are owned, and 25 gold is exactly the price of the second slot.
    open({{"Lock", perGun({1, 0, 3, 1, 1, 1})}, {"Gold", 25}});
    buy("Button_31_0");
    EXPECT_EQ(storedText("sendLock"), "1,0");
    EXPECT_EQ(label("Gold/Value"), "0");

    press("Button_31_0");
    // Card1 is missing because that gun fills the other slot, Card2 because it is not owned.
    EXPECT_EQ(part("Image_38").find("Card1"), nullptr);
    EXPECT_EQ(part("Image_38").find("Card2"), nullptr);
    EXPECT_TRUE(sees("Image_38/Right") && !sees("Image_38/Left"));
    drag({800, 320}, {600, 320}, 30);
    wait(2);
    EXPECT_NEAR(part("Card4").worldPosition().x, 196, 0.5);
    EXPECT_TRUE(!sees("Image_38/Right") && sees("Image_38/Left"));
    press("Card6");
    EXPECT_EQ(storedText("sendLock"), "1,6");

    // Replacing the gun in the first slot must leave the 6 in the second alone.
    press("Button_31");
    press("Card3");
    EXPECT_EQ(storedText("sendLock"), "3,6");
    EXPECT_EQ(frameOf("ImageView_bg/ImageView_03/ImageView_04"), 40);
}

TEST_F(LoadoutTest, APickerLeftOpenIsClosedAtTheNextShow) {
    open({{"Lock", perGun({1, 1})}, {"sendLock", "1,0"}});
    press("Button_31_0");
    // The position is noted while the picker is open, so the tap after the return hits the very
    // spot where the card would be if the picker had stayed.
    const Vec2 card = part("Card2").worldBox().center();
    back();
    EXPECT_THAT(windows(), ElementsAre("Menu"));
    context().user.setScendGunLock({2, 0});
    enter();
    tap(card);
    EXPECT_FALSE(sees("Panel/Panel_37"));
    EXPECT_EQ(storedText("sendLock"), "2,0");
}

TEST_F(LoadoutTest, TakenPropsComeBackOnceOnEveryWayOutButTheStart) {
    const std::string stock = "1,0,0,1,2,0,0,5";
    open({{"Props", stock}, {"level", 3}});
    for (const char* wayOut : {"Button_Clear", "Button_03", "AddGold"}) {
        pressProp(4);
        pressProp(8);  // Locked until level 6.
        EXPECT_EQ(label("Prop8/Label_01"), "Level 6");
        // Slot 4 has given its one prop, while the locked slot 8 keeps its 5.
        EXPECT_EQ(storedText("Props"), "1,0,0,0,2,0,0,5");
        press(wayOut);
        EXPECT_EQ(storedText("Props"), stock);
        enter();
        // Checked again after the return, as props handed back a second time would show up here as
        // a larger stock.
        EXPECT_EQ(storedText("Props"), stock);
    }
    pressProp(5);
    // The program ends with a prop still taken, so the next launch has to put it back.
    launch();
    EXPECT_EQ(storedText("Props"), stock);
}

TEST_F(LoadoutTest, TheStartSpendsTheTakenProps) {
    open({{"Props", "1,1,0,1,2,0,0,0"}, {"level", 3}});
    // Slot 4 is pressed twice. In the end only slot 5 has something to spend: its stock falls from
    // 2 to 1, and slots 2 and 4 keep theirs.
    for (const int slot : {2, 4, 5, 4}) pressProp(slot);
    press(kStart);
    EXPECT_THAT(readyProps(), ElementsAre(5, 0, 0, 0, 9, 0, 0, 0));
    launch();
    EXPECT_EQ(storedText("Props"), "1,1,0,1,1,0,0,0");
}

TEST_F(LoadoutTest, SellsPropsAndSupplies) {
    // The sum of the four prices, so the gold reaches 0 only if each of them is charged correctly.
    open({{"Gold", 1600 + 12 + 85 + 40}, {"level", 2}});
    buy(propButton(1));
    buy(propButton(4));
    EXPECT_EQ(storedText("Props"), "1,0,0,2,0,0,0,0");
    EXPECT_TRUE(sees("Prop1/ImageView_04") && !sees("Prop4/ImageView_04"));

    buy("ImageView_bg/ImageView_03/ImageView_01/Button_01");
    buy("ImageView_bg/ImageView_03/ImageView_03/Button_01");
    EXPECT_EQ(label("ImageView_bg/ImageView_03/ImageView_01/Label_01"), "x7");
    EXPECT_EQ(storedNumber("kit"), 12);
    EXPECT_EQ(storedNumber("Gold"), 0);

    // With no gold left the purchase turns into the currency offer, and no prop may be handed out.
    buy(propButton(2));
    EXPECT_EQ(context().diale.shownId(), Dialage::kCurrencyOffer);
    EXPECT_EQ(storedText("Props"), "1,0,0,2,0,0,0,0");
}

TEST_F(LoadoutTest, ArmorIsUpgradedAndRepairedOnlyWhileThatGainsSomething) {
    // Checks that neither armour button opens a prompt, which is the case when there is nothing to
    // upgrade and nothing to repair.
    const auto expectNoOffers = [this] {
        press(kUpgradeArmor);
        press(kRepairArmor);
        EXPECT_FALSE(promptShows());
    };
    open({{"level", 5}});
    expectNoOffers();

    open({{"level", 6}, {"Gold", 10}, {"Armorlevel", 19}, {"ArmorHP", 4}});
    const std::string full = std::to_string(context().data.data_armorConfigs.at(20).armorValue);
    buy(kUpgradeArmor);
    // The upgrade raises the maximum but not the points left, so the repair still has something to
    // do.
    EXPECT_EQ(label("Label_2726"), "4/" + full);
    buy(kRepairArmor);
    EXPECT_EQ(label("Label_2726"), full + "/" + full);
    EXPECT_EQ(storedNumber("Gold"), 7);
    // A new profile holds 20000, so the two purchases together cost 3000 in money and 3 in gold.
    EXPECT_EQ(storedNumber("Money"), 17000);
    expectNoOffers();
}

TEST_F(LoadoutTest, EndlessRunsGetDearerThroughTheDay) {
    struct Case {
        int runs, gold, runsAfter, goldAfter;
        bool starts;
    };
    // The first run is free, the second costs 2 gold and the sixth 12. With two runs behind it, 3
    // gold is too little: the window stays, and neither the gold nor the count changes.
    for (const Case& run : {Case{0, 3, 1, 3, true}, {1, 3, 2, 1, true}, {2, 3, 2, 3, false}, {5, 13, 5, 1, true}}) {
        SCOPED_TRACE(run.runs);
        open({{"EndlessChall", run.runs}, {"Gold", run.gold}}, RaidMode::Endless, 9001);
        // Taken before the start, so that only this run's own step in the daily task is measured.
        const int counted = context().user.getDayTask().at(mission::kEndlessRuns);
        press(kStart);
        EXPECT_EQ(shows("CGetready"), !run.starts);
        EXPECT_EQ(storedNumber("EndlessChall"), run.runsAfter);
        EXPECT_EQ(storedNumber("Gold"), run.goldAfter);
        EXPECT_EQ(context().user.getDayTask().at(mission::kEndlessRuns) - counted, run.starts ? 1 : 0);
    }
}

TEST_F(LoadoutTest, ABonusRaidLendsItsProps) {
    open({}, RaidMode::Bonus, 1036);
    press(kStart);
    // The lent props are ready for the raid although none is owned, and the stored stock stays at
    // zero.
    EXPECT_THAT(readyProps(), ElementsAre(5, 6, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(storedText("Props"), "0,0,0,0,0,0,0,0");
}

}  // namespace
}  // namespace mg
