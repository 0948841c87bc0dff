/*
 * Plays the mercenary window through taps and drags, then reads the nodes on screen and the stored
 * values. A test begins with open(), which launches a profile and enters from the menu; after
 * back(), reopen() enters again in the same run, so a test can see what the window kept.
 */
#include "engine/widgets/LoadingBar.h"
#include "support/GameTest.h"

namespace mg {
namespace {

constexpr const char* kWindow = "Mercenary";

class MercenaryTest : public GameTest {
protected:
    void open(const Profile& profile) {
        launchToMenu(profile);
        reopen();
    }

    void reopen() {
        tap("Menu", "Mercenaries");
        until(kWindow);
        wait(1);
    }

    /// Drags the carousel to the left, and answers the card that then stands in the middle.
    int browse(double distance) {
        drag({700, 350}, {700 - distance, 350});
        wait(1);
        // A card counts only when its slide has ended: x within 0.01 of 568, and full scale. A
        // carousel resting between two cards gives 0.
        for (int id = 1; id <= 5; ++id) {
            const Node& card = node(kWindow, "Card" + std::to_string(id));
            if (std::abs(card.worldPosition().x - 568) < 0.01 && card.scaleX() == 1) return id;
        }
        return 0;
    }

    bool sees(const std::string& path) const { return node(kWindow, path).isShown(); }
};

TEST_F(MercenaryTest, TheCarouselSnapsAndStopsAtItsEnds) {
    open({});
    EXPECT_TRUE(sees("Panel_explain"));
    EXPECT_FALSE(sees("Button_lvup") || sees("Button_rest") || sees("ArrowLeft"));
    // The drags build on each other: from card 1, 160 falls back and 170 moves on to 2, then 1200
    // reaches 4 and 2000 stops at 5.
    for (const auto& [distance, card] :
         {std::pair{-400, 1}, {160, 1}, {170, 2}, {-160, 2}, {1200, 4}, {2000, 5}, {-170, 4}}) {
        EXPECT_EQ(browse(distance), card) << distance;
    }
    back();
    wait(1);
    reopen();
    EXPECT_EQ(browse(0), 4);
}

TEST_F(MercenaryTest, HiringCostsGoldBeforeItsLevelAndUpgradesEndAtFive) {
    // The gold is one short of the second card's price: 74 does not hire it, but once the prompt
    // has added 600, the hire takes 75 and leaves 599.
    open({{"level", 6}, {"Money", 37000}, {"Gold", 74}});
    for (int level = 1; level <= 5; ++level) {
        tap(kWindow, "Button_lvup");
        wait(0.6);
    }
    EXPECT_EQ(storedNumber("Money"), 0);
    EXPECT_TRUE(sees("Image_lv") && !sees("Button_lvup"));
    tap(kWindow, "Button_rest");
    EXPECT_EQ(storedNumber("MercenaryIndex"), 1);

    browse(400);
    EXPECT_THAT(text(kWindow, "Panel_lock/Label"), testing::HasSubstr("7"));
    tap(kWindow, "Button_lvup");
    EXPECT_EQ(storedText("MercenaryData"), "5,0,0,0,0");
    confirmPrompt();
    wait(0.5);
    EXPECT_EQ(text(kWindow, "Gold/Value"), "674");
    tap(kWindow, "Button_lvup");
    wait(0.6);
    tap(kWindow, "Button_rest");
    EXPECT_EQ(storedNumber("Gold"), 599);
    EXPECT_EQ(storedNumber("MercenaryIndex"), 2);
    EXPECT_TRUE(sees("Card2/headTiao") && !sees("Card1/headTiao"));
    tap(kWindow, "Button_rest");
    EXPECT_EQ(storedNumber("MercenaryIndex"), 0);
}

TEST_F(MercenaryTest, SparksNeitherPileUpNorStayOnACardLeftInMidRun) {
    open({});
    const auto& life = dynamic_cast<LoadingBar&>(node(kWindow, "Card1/Sx_Hp/Bar/Current"));
    // A reference to the live list, so its size at the end includes any sparks added since;
    // partCount keeps the size from before.
    const std::vector<NodePtr>& parts = life.parent()->children();
    const std::size_t partCount = parts.size();
    back();
    tap("Menu", "Mercenaries");
    drag({700, 350}, {400, 350}, 3);
    back();
    reopen();
    EXPECT_EQ(parts.size(), partCount);
    EXPECT_FALSE(parts.back()->isVisible());
    EXPECT_EQ(life.percent(), 19);
}

TEST_F(MercenaryTest, LeavingDuringTheSlideLeavesNoButtonOffScreen) {
    open({{"level", 5}});
    // No wait follows the tap, so back() comes while the buttons are still sliding.
    tap(kWindow, "Button_lvup");
    back();
    wait(1);
    reopen();
    EXPECT_TRUE(node(kWindow, "Button_lvup").worldBox().contains({100, 10}));
    EXPECT_TRUE(node(kWindow, "Button_rest").worldBox().contains({700, 10}));
}

}  // namespace
}  // namespace mg
