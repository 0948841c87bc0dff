/*
 * Drives the weapons window through unlocking, upgrading, repairing, buying ammunition and
 * equipping guns, and compares its labels, bars and pictures with what is stored. A profile is
 * planted before launch, the window is entered from the menu, and its controls are pressed or
 * tapped. Several tests interrupt a running animation by hiding and showing the window without a
 * frame between, to prove that nothing is left half done. Per-gun values are stored as lists in
 * gun order, in which a Lock value of 0 means locked and higher values are the gun's level.
 */
#include "ArmouryFixture.h"
#include "data/TotalData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/UserManager.h"
#include "screens/common/WindowRoles.h"
#include "ui/Dialage.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class WeaponsTest : public ArmouryFixture {
protected:
    WeaponsTest() : ArmouryFixture("CWq") {}

    void open(const Profile& profile = {}) {
        launchToMenu(profile);
        enter();
    }
    void enter() {
        tap("Menu", "Weapons");
        until("CWq");
        wait(0.7);
    }
    /// Leaves without a step to spare, so that whatever was running is cut short.
    void leaveAndReturnAtOnce() {
        // No frame passes between the two calls, so the window gets no chance to finish its
        // animations by itself.
        context().windows.hide_window("CWq");
        context().windows.show_window("CWq");
    }

    /// The names of the buttons under `root` that are on screen.
    static std::vector<std::string> shownButtons(const Node& root) {
        std::vector<std::string> shown;
        for (const NodePtr& child : root.children()) {
            if (dynamic_cast<const Button*>(child.get()) != nullptr && child->isShown()) shown.push_back(child->name());
            // The search goes on below children that are not buttons, and below hidden ones as
            // well, because each node is asked for its own visibility. The root itself is not
            // listed.
            for (std::string& name : shownButtons(*child)) shown.push_back(std::move(name));
        }
        return shown;
    }

    // The window is looked up by the GunDisplay role, so tests can switch guns without going
    // through the list.
    GunDisplay& display() const { return *context().windows.find_window<GunDisplay>("CWq"); }
    double percent(const std::string& path) const { return part<LoadingBar>(path).percent(); }
    std::string picture(const std::string& path) const { return part<ImageView>(path).texturePath(); }
};

TEST_F(WeaponsTest, UnlocksForDollarsFromTheGunsLevelAndForGoldBefore) {
    open({{"Gold", 12}, {"bulletNum", perGun({77})}});
    EXPECT_FALSE(sees("Upgrade") || sees("Equip") || sees("Ammunition") || sees("LockHint"));
    press("Unlock");
    EXPECT_EQ(label("Dollars/Value"), "18000");
    // Unlocking sets the reserve to 20 and does not add to the 77 rounds stored for the locked
    // gun.
    EXPECT_EQ(label("Reserve/Value"), "20");
    EXPECT_TRUE(sees("Upgrade") && !sees("Unlock") && !sees("Gun1/Lock"));
    EXPECT_THAT(audio.takeStarted(), Contains("sounds/WeaponUnlock.mp3"));

    press("Gun2/Pick");
    EXPECT_EQ(label("LockHint"), "You need to be at level 2\nto unlock with dollars");
    EXPECT_THAT(picture("Unlock/Price/Icon"), EndsWith("gold.png"));
    // The player's level is too low for dollars, so gun 2 costs ten gold: 12 becomes 2 and the
    // dollars stay at 18000.
    press("Unlock");
    EXPECT_EQ(storedNumber("Gold"), 2);
    EXPECT_EQ(storedNumber("Money"), 18000);

    press("Gun3/Pick");
    // Two gold are not enough for gun 3. The offer appears, and the lists and the count of
    // unlocked guns stay as two purchases left them.
    press("Unlock");
    EXPECT_EQ(context().diale.shownId(), Dialage::kCurrencyOffer);
    EXPECT_EQ(storedText("Lock"), perGun({1, 1}));
    EXPECT_EQ(storedText("bulletNum"), perGun({20, 150}));
    EXPECT_EQ(context().user.getDayTask().at(mission::kGunsUnlocked), 2);
}

TEST_F(WeaponsTest, AnUpgradeFitsItsPartAndRefillsTheBarsAndRefusesASecondMeanwhile) {
    open({{"Lock", perGun({1})}});
    tap("CWq", "Upgrade");
    // The second tap arrives while the first upgrade is still running and must not be charged.
    tap("CWq", "Upgrade");
    EXPECT_EQ(storedNumber("Money"), 18000);
    // At this point the bar has refilled about half of the way to its new value of 60, and the
    // preview of the next level is still empty.
    step(27);
    EXPECT_NEAR(percent("Stat2/Current"), 30, 1);
    EXPECT_EQ(percent("Stat2/Next"), 0);

    wait(3);
    // The bench advances 20 frames per upgrade: 20 after the first, 40 after the second.
    EXPECT_EQ(frameOf("Bench"), 20);
    EXPECT_EQ(percent("Stat2/Current"), 60);
    EXPECT_EQ(percent("Stat2/Next"), 75);
    EXPECT_TRUE(sees("Star1/Earned") && !sees("Star2/Earned") && sees("Star3") && !sees("Star4"));
    EXPECT_EQ(label("Upgrade/Price/Value"), "6000");
    EXPECT_EQ(context().user.getDayTask().at(mission::kGunUpgrades), 1);

    press("Ammunition");
    EXPECT_EQ(storedNumber("Money"), 17950);
    EXPECT_EQ(storedText("bulletNum"), perGun({22}));
}

TEST_F(WeaponsTest, AnUpgradeCutShortBlocksNoLaterOne) {
    open({{"Lock", perGun({1, 1})}, {"Money", 100000}});
    tap("CWq", "Upgrade");
    tap("CWq", "Gun2/Pick");
    // Gun 2 can be upgraded although gun 1's upgrade has not finished.
    tap("CWq", "Upgrade");
    leaveAndReturnAtOnce();
    EXPECT_EQ(part("Star1/Earned").scaleX(), 1);
    press("Upgrade");
    // After the return gun 1 is on show again and takes its second upgrade, going from 1 through 2
    // to 3, while gun 2 went from 1 to 2.
    EXPECT_EQ(storedText("Lock"), perGun({3, 2}));
    EXPECT_EQ(frameOf("Bench"), 40);
}

TEST_F(WeaponsTest, EveryGunCanBeTakenToItsTopLevel) {
    open({{"Money", 90000000}, {"Gold", 100000}});
    for (const GunConfig& gun : context().data.data_gunConfigs) {
        SCOPED_TRACE(gun.name);
        display().setShowId(gun.id);
        press("Unlock");
        // Unlocking gives Lock value 1, so levelMax upgrades follow it, and the bench ends at 20 *
        // levelMax.
        for (int upgrade = 0; upgrade < gun.levelMax; ++upgrade) press("Upgrade");
        EXPECT_EQ(frameOf("Bench"), 20 * gun.levelMax);
        EXPECT_TRUE(sees("TopLevel") && !sees("Upgrade"));
        EXPECT_THAT(picture("Star" + std::to_string(gun.levelMax) + "/Earned"), EndsWith("star_3.png"));
        EXPECT_THAT(picture("Stat1/Current"), EndsWith(gun.levelMax == 1 ? "highlever_2.png" : "highlever_4.png"));
    }
}

TEST_F(WeaponsTest, RepairsHeatAtItsPriceAndFollowsTheCoolingOfTheGunOnShow) {
    open({{"Lock", perGun({1, 1})}, {"Cooling", perGun({60, 30})}});
    context().user.setCooling(List<int>::filled(15, 50));
    // The stored heat of both guns is now 50, but news about gun 2 must leave the display of gun 1
    // at 60. The bar moves when gun 1 itself is named.
    display().updatePerssNum(2);
    EXPECT_EQ(percent("Heat/Fill"), 60);
    display().updatePerssNum(1);
    EXPECT_EQ(percent("Heat/Fill"), 50);

    buy("Repair");
    EXPECT_EQ(label("Dollars/Value"), "19600");
    EXPECT_EQ(percent("Heat/Fill"), 0);
    // The repair cools the gun on show and leaves the other one as it was.
    EXPECT_EQ(context().user.getCooling().at(2), 50);
    // With no heat left there is nothing to repair, and a toast appears.
    press("Repair");
    EXPECT_EQ(context().diale.shownId(), Dialage::kToast);
}

TEST_F(WeaponsTest, FillsOpensAndEmptiesTheSlots) {
    open({{"Lock", perGun({1, 3})}, {"Gold", 30}});
    press("Equip");
    press("Slot1/Choose");
    EXPECT_TRUE(sees("Gun1/Equipped") && !sees("EquipPanel"));

    press("Gun2/Pick");
    press("Equip");
    press("Slot2/Choose");
    EXPECT_THAT(shownButtons(part("EquipPanel")), IsEmpty()) << "no control of the panel shows through the prompt";
    // Confirming opens the second slot for 25 gold but leaves it empty, which is stored as 0. The
    // gun goes in with the next choice.
    confirmPrompt();
    wait(1);
    EXPECT_THAT(shownButtons(part("EquipPanel")), SizeIs(3));
    EXPECT_EQ(storedText("sendLock"), "1,0");
    EXPECT_EQ(label("Gold/Value"), "5");
    press("Slot2/Choose");
    EXPECT_EQ(storedText("sendLock"), "1,2");
    // Gun 2 has Lock value 3, which is two upgrades and so frame 40.
    EXPECT_EQ(frameOf("Slot2"), 40);

    // For a gun that is already equipped, the button takes it out of its slot and opens no panel.
    press("Equip");
    EXPECT_EQ(storedText("sendLock"), "1,0");
    EXPECT_FALSE(sees("Gun2/Equipped") || sees("EquipPanel"));
}

TEST_F(WeaponsTest, APanelLeftOpenEquipsNoLockedGun) {
    open({{"Lock", perGun({0, 1})}});
    press("Gun2/Pick");
    press("Equip");
    press("Back");
    wait(1);
    // Coming back shows gun 1, which is locked, while the panel was opened for gun 2. A choice
    // made now must not put the locked gun into a slot.
    enter();
    EXPECT_EQ(label("Bench/Name"), "M92F");
    press("Slot1/Choose");
    EXPECT_EQ(storedText("sendLock"), "0");
}

TEST_F(WeaponsTest, SlidesCutShortLeaveNothingDisplaced) {
    open();
    const Vec2 home = part("Upgrade").position();
    tap("CWq", "Unlock");
    // Proves that the slide is really under way; otherwise the check after the return would show
    // nothing.
    EXPECT_NE(part("Upgrade").position(), home);
    leaveAndReturnAtOnce();
    EXPECT_EQ(part("Upgrade").position(), home);

    tap("CWq", "Equip");
    leaveAndReturnAtOnce();
    EXPECT_EQ(part("Sheet").position(), Vec2());
}

TEST_F(WeaponsTest, TheListSnapsToEntriesAndMarksOnlyTheGunOnShow) {
    open();
    const Vec2 top = part("Gun1").worldPosition();
    // The drag covers about two entries, and the list then settles with gun 3 exactly where gun 1
    // was. Scrolling alone does not change the gun on the bench.
    drag({170, 100}, {170, 370}, 30);
    wait(2);
    EXPECT_NEAR(part("Gun3").worldPosition().y, top.y, 0.5);
    EXPECT_EQ(label("Bench/Name"), "M92F");

    // Choosing a gun by id scrolls the list at once, without a wait.
    display().setShowId(7);
    EXPECT_NEAR(part("Gun7").worldPosition().y, top.y, 0.5);
    EXPECT_TRUE(sees("Gun7/Selected") && !sees("Gun1/Selected"));
}

}  // namespace
}  // namespace mg
