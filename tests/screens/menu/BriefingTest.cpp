/*
 * Follows a checkpoint from its marker on the menu through the briefing window to the loadout, and
 * back to the menu after a fight. The briefing's texts and pictures are compared with the raid's
 * configuration, and the stored checkpoint list shows which track a win has moved. Ordinary, bonus
 * and endless raids are told apart by the mode, price and progress they lead to.
 */
#include "MenuFixture.h"
#include "data/TotalData.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/widgets/ImageView.h"
#include "profile/GameDataManager.h"
#include "screens/menu/DlgTask.h"

namespace mg {
namespace {

class BriefingTest : public MenuFixture {
protected:
    int freeGun() const { return context().windows.find_window<DlgTask>("CTask")->getFreeGun(); }
    bool briefs(const std::string& path) const { return node("CTask", path).isShown(); }
};

TEST_F(BriefingTest, PresentsTheRaidAndHandsItToTheLoadout) {
    // With all fifteen guns owned there is none to lend, so getFreeGun gives 0. Lock value 2 also
    // puts the gun on its stand at frame 20.
    launchToMenu({{"CheckpointData", "34,35,33"}, {"Lock", "2,2,2,2,2,2,2,2,2,2,2,2,2,2,2"}});
    tap("Menu", "Checkpoint33");
    EXPECT_FALSE(briefs("Accept")) << "not before the marker's animation is over";
    wait(0.7);

    const RaidConfig& raid = context().data.data_raidConfigs.at(33);
    // The configured text is shown in two labels, which joined by a line break must give it back
    // whole.
    EXPECT_EQ(text("CTask", "Story") + "\n" + text("CTask", "Goal"), raid.raidInfo);
    EXPECT_EQ(text("CTask", "Dollars/Amount"), numberText(raid.raidRewardDollar));
    EXPECT_EQ(text("CTask", "Gold/Amount"), numberText(raid.raidRewardGold));
    for (int mark = 1; mark <= 5; ++mark) {
        EXPECT_THAT(dynamic_cast<ImageView&>(node("CTask", "Mark" + numberText(mark))).texturePath(),
                    testing::EndsWith(mark <= raid.difficulty ? "06.png" : "07.png"));
    }
    const auto& gun = dynamic_cast<ArmatureNode&>(*node("CTask", "GunStand").children().front());
    EXPECT_EQ(gun.currentAnimation(), "Animation-" + context().data.data_gunConfigs.at(raid.weaponId).name);
    EXPECT_EQ(gun.currentFrame(), 20);
    EXPECT_EQ(freeGun(), 0);

    const Rect accept = node("CTask", "Accept").worldBox();
    EXPECT_TRUE(accept.contains({690, 85}) && accept.contains({880, 175})) << "the tutorial points there";
    tap("CTask", "Accept");
    // Addresses are compared: the loadout must receive the configured raid itself, not an equal
    // one.
    EXPECT_EQ(context().progress.getGameConfigDate().raid, &raid);
    EXPECT_THAT(windows(), testing::ElementsAre("CGetready"));
}

TEST_F(BriefingTest, ABonusCheckpointIsFoughtAsItsBonusRaid) {
    launchToMenu({{"CheckpointData", "16,17,18"}});
    openBriefing(16);
    // Checkpoint 16 is fought under the id 1016, yet the win moves the ordinary track from 16 to
    // 19.
    EXPECT_EQ(context().progress.getCurrentCheckpoint(), 1016);
    fight(Outcome::Won);
    EXPECT_EQ(context().progress.getGameConfigDate().mode, RaidMode::Bonus);
    EXPECT_EQ(freeGun(), 8);
    returnToMenu();
    EXPECT_EQ(storedText("CheckpointData"), "19,17,18");
}

TEST_F(BriefingTest, TheEndlessRaidOpensAtLevelFourAndMovesNoTrack) {
    launchToMenu({{"level", 3}});
    tap("Menu", "Endless");
    EXPECT_TRUE(promptShows());
    EXPECT_FALSE(shows("CTask"));

    // No runs so far means a free one without a price; three runs make the next cost 8 and five
    // make it 12. The game launched last stays open for the fight below.
    for (const auto& [runs, price] : {std::pair{0, ""}, {3, "8"}, {5, "12"}}) {
        launchToMenu({{"level", 4}, {"EndlessChall", runs}});
        tap("Menu", "Endless");
        wait(0.3);
        EXPECT_EQ(briefs("FreeRun"), runs == 0);
        EXPECT_EQ(briefs("Price") ? text("CTask", "Price") : "", price);
        EXPECT_FALSE(briefs("Title") || briefs("Accept/Caption"));
    }
    EXPECT_EQ(text("CTask", "Dollars/Amount"), "1000/min");
    fight(Outcome::Won);
    returnToMenu();
    // The track list keeps its starting values, so a won endless raid counts for no checkpoint.
    EXPECT_EQ(storedText("CheckpointData"), "1,2,3");
}

TEST_F(BriefingTest, BackShrinksToTheTouchedPointAndFreesTheMenu) {
    launchToMenu();
    // The point lies off the marker's centre, so shrinking to the centre would be noticed.
    const Vec2 touched = node("Menu", "Checkpoint1").worldPosition() + Vec2{20, -10};
    tap(touched);
    // The menu beneath must not react while the briefing is open.
    tap("Menu", "Settings");
    wait(0.7);
    EXPECT_FALSE(isShown("Drawer"));

    tap("CTask", "Back");
    wait(0.25);
    EXPECT_EQ(node("CTask", "Briefing").position(), touched);
    // The same tap works again a quarter of a second after Back, when the briefing has shrunk.
    tap("Menu", "Settings");
    EXPECT_TRUE(isShown("Drawer"));
}

TEST_F(BriefingTest, TheSuggestedGunLeadsToTheWeapons) {
    launchToMenu();
    openBriefing(1);
    tap("CTask", "Gun");
    EXPECT_THAT(windows(), testing::ElementsAre("CWq"));
}

}  // namespace
}  // namespace mg
