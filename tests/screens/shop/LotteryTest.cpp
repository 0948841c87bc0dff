/*
 * Spins the three lottery reels and compares what the pay line shows with what the player's
 * holdings gain. The prize is credited as soon as the spin starts, whereas the top bar and the
 * mission count follow only when the reel stops, so the tests sample both moments. holdings() and
 * prizeOnPayLine() use the same item ids, which lets a prize read off the screen be added straight
 * to an expected balance.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "StoreFixture.h"
#include "core/AudioManager.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"

namespace mg {
namespace {

using testing::ElementsAre;

class LotteryTest : public StoreFixture {
protected:
    /// How much of each item the player holds, by the item's id.
    using Holdings = std::map<int, std::int64_t>;

    // Seconds to wait before a reel is sure to rest; a shorter wait could read the pay line while
    // cells still move.
    static constexpr double kLongestRoll = 4.5;

    void open(const Profile& profile) {
        launchToMenu(profile);
        leaveFor("Lottery", "Menu", "Lottery");
    }

    void spin(int reel) { tap("Lottery", "Spin" + std::to_string(reel)); }
    bool isRolling() const { return node("Lottery", "Rolling").isShown(); }
    int missionCount() const { return user().getDayTask().at(mission::kLotteryDraws); }

    Holdings holdings() const {
        Holdings held{{item::kDollars, user().getMoney()},
                      {item::kGold, user().getGold()},
                      {item::kMedkit, user().getkit()},
                      {item::kGrenade, user().getGrenade()}};
        // Props are stored by slot but prizes name item ids, so the slot is translated before it
        // becomes a key.
        for (int slot = 1; slot <= prop_slot::kCount; ++slot) held[item::propOfSlot(slot)] = user().getProps().at(slot);
        return held;
    }

    /// What a player reads off a reel's pay line: the picture and the amount.
    ItemAmount prizeOnPayLine(int reel) const {
        const Vec2 line = node("Lottery", "PayLine" + std::to_string(reel)).worldPosition();
        for (const NodePtr& cell : node("Lottery", "Reels").children()) {
            const Vec2 away = cell->worldPosition() - line;
            // A resting cell may be up to 9 units off the line. With no visible cell that close,
            // the result is an empty ItemAmount.
            if (!cell->isVisible() || std::hypot(away.x, away.y) > 9) continue;
            // The amount follows a one-character prefix, so a label "x10" reads as 10.
            return {itemPictured(*cell), std::stoi(cell->get<Label>("Label").text().substr(1))};
        }
        return {};
    }

    int itemPictured(const Node& cell) const {
        const std::string path = cell.get<ImageView>("Icon").texturePath();
        if (path.find("/cash") != std::string::npos) return item::kDollars;
        if (path.find("/gold") != std::string::npos) return item::kGold;
        for (int id = item::kMedkit; id <= item::kLastProp; ++id) {
            // The slash makes the whole file name match, so an icon whose name merely ends like
            // another's is not mistaken for it. An unknown picture gives 0.
            if (path.ends_with("/" + tables().data_itemConfigs.at(id).iconPng)) return id;
        }
        return 0;
    }
};

TEST_F(LotteryTest, EverySpinPaysThePrizeThatStopsOnThePayLine) {
    open({{"Gold", 5000}});
    for (int round = 0; round < 120; ++round) {
        const int reel = round % 3 + 1;
        Holdings expected = holdings();
        spin(reel);
        const Holdings atTheDraw = holdings();
        wait(kLongestRoll);

        const ItemAmount shown = prizeOnPayLine(reel);
        expected[shown.item] += shown.amount;
        // Rounds 0 to 2 use up the free spin of each reel; from round 3 on a spin costs 10 gold.
        // Taken at the draw, the holdings must already include the prize that is read only after
        // the stop.
        if (round >= 3) expected[item::kGold] -= 10;
        ASSERT_EQ(atTheDraw, expected) << "round " << round;
        ASSERT_EQ(holdings(), expected) << "round " << round;
    }
    EXPECT_EQ(missionCount(), 120);
}

TEST_F(LotteryTest, EvenTheRarestPrizesHaveTheirOwnPicture) {
    open({});
    // One iterator runs on across all reels, so the cells must lie in the order of the table: reel
    // by reel, prize by prize.
    auto cell = node("Lottery", "Reels").children().begin();
    for (const LuckConfig& reel : tables().data_luckConfigs) {
        for (const LuckPrize& prize : reel.rewardProbability) EXPECT_EQ(itemPictured(**cell++), prize.item);
    }
}

TEST_F(LotteryTest, TheFreeSpinGivesWayToAPriceThatMustBeMet) {
    open({{"Gold", 9}});
    EXPECT_EQ(text("Lottery", "Spin3/Caption"), "Free Spin");
    EXPECT_FALSE(node("Lottery", "Spin3/Price").isShown());
    spin(3);
    EXPECT_EQ(text("Lottery", "Spin3/Caption"), "Spin Now");
    EXPECT_TRUE(node("Lottery", "Spin3/Price").isShown());
    EXPECT_EQ(user().getLockmout(3), 0);
    EXPECT_EQ(user().getLockmout(2), 1);
    // The reel is still rolling, so this spin is ignored and does not even ask for more gold.
    spin(3);
    EXPECT_FALSE(promptShows());
    wait(kLongestRoll);

    const Holdings before = holdings();
    spin(3);
    EXPECT_FALSE(isRolling());
    EXPECT_EQ(holdings(), before);
    confirmPrompt();
    wait(2);
    // The offer adds 600 to the 9 in hand and does not spin. The sum also relies on reel 3 having
    // paid no gold.
    EXPECT_EQ(text("Lottery", "Gold/Value"), "609");
}

TEST_F(LotteryTest, TheTopBarShowsTheChargeAtOnceAndThePrizeAtTheStop) {
    open({{"Gold", 50}, {"Luckmout2", 0}});
    spin(2);
    EXPECT_EQ(text("Lottery", "Gold/Value"), "40");
    wait(kLongestRoll);
    // Reel 2's amount is counted as gold here, so the test relies on that reel paying gold.
    EXPECT_EQ(text("Lottery", "Gold/Value"), std::to_string(40 + prizeOnPayLine(2).amount));
}

TEST_F(LotteryTest, ThreeReelsRollTogetherAndNoBurstStaysBehind) {
    open({{"Gold", 100}});
    const auto spinAll = [this] {
        for (int reel = 1; reel <= 3; ++reel) spin(reel);
        until([this] { return !isRolling(); });
    };
    spinAll();
    EXPECT_EQ(missionCount(), 3);
    EXPECT_EQ(std::ranges::count(audio.takeStarted(), "sounds/LuckReward.mp3"), 3);
    EXPECT_FALSE(context().audio.isEffectPlaying("sounds/LuckRoll.mp3"));
    wait(4);
    EXPECT_EQ(emittersIn("Lottery"), 0);

    // This round leaves while bursts are still alive, so closing the window has to remove them
    // rather than let them run out.
    spinAll();
    EXPECT_GT(emittersIn("Lottery"), 0);
    tap("Lottery", "Back");
    EXPECT_EQ(emittersIn("Lottery"), 0);
}

TEST_F(LotteryTest, LeavingDuringARollKeepsThePrizeAndTheReelWorksAgain) {
    open({{"Gold", 100}, {"topup", topup::kBought}});
    spin(2);
    wait(1);
    back();
    EXPECT_THAT(windows(), ElementsAre("Menu"));
    EXPECT_GT(user().getGold(), 100);
    wait(kLongestRoll);

    leaveFor("Lottery", "Menu", "Lottery");
    spin(2);
    leaveFor("CShop", "Lottery", "Shop");
    EXPECT_FALSE(context().audio.isEffectPlaying("sounds/LuckRoll.mp3"));
    wait(kLongestRoll);
    // Both rolls were left before the stop, so neither counts for the mission, although the prize
    // of the first was kept.
    EXPECT_EQ(missionCount(), 0);

    leaveFor("Menu", "CShop", "Back");
    leaveFor("Lottery", "Menu", "Lottery");
    EXPECT_FALSE(isRolling());
    const std::int64_t gold = user().getGold();
    spin(2);
    wait(kLongestRoll);
    EXPECT_EQ(user().getGold(), gold - 10 + prizeOnPayLine(2).amount);
    EXPECT_EQ(missionCount(), 1);
}

}  // namespace
}  // namespace mg
