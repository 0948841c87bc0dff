#include "battle/shooting/HeldGun.h"
#include "core/GameWorld.h"
#include "engine/armature/ArmatureNode.h"
#include "harness/RaidShortcut.h"
#include "screens/common/WeaponLook.h"
#include "support/GameTest.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// Every picture of a gun outside the detail view: an owned gun at its owned level, another in its first look.
class GunLooksTest : public GameTest {
protected:
    /// The M92F at level 2 and the MP5 at level 3 in the two slots, the DE at level 2 beside them, and the rest not
    /// owned.
    void launchOwner(Profile more = {}) {
        more.insert(more.begin(), {{"level", 3},
                                   {"Lock", "2,3,2,0,0,0,0,0,0,0,0,0,0,0,0"},
                                   {"sendLock", "1,2"},
                                   {"bulletNum", "900,900,900,0,0,0,0,0,0,0,0,0,0,0,0"}});
        launchToMenu(more);
    }

    int frameOf(const std::string& window, const std::string& path) const {
        return dynamic_cast<const ArmatureNode&>(node(window, path + "/Weapon")).currentFrame();
    }

    /// The gun in the hands, from the parts of the upgrades that it shows.
    int levelInTheHands(const std::string& model) const {
        for (const NodePtr& child : context().world.layers.get_layer_model()->children()) {
            const auto* gun = dynamic_cast<const ArmatureNode*>(child.get());
            if (gun == nullptr || gun->armatureName() != model) continue;
            int level = 1;
            while (gun->hasBone(upgradeBone(level + 1)) && gun->showsBone(upgradeBone(level + 1))) ++level;
            return level;
        }
        return 0;
    }

    void open(const std::string& window) {
        context().windows.show_window(window);
        wait(1);
    }
};

TEST_F(GunLooksTest, EachWindowShowsAnOwnedGunAtItsLevelAndAnotherInItsFirstLook) {
    launchOwner();
    open("CWq");
    EXPECT_EQ(frameOf("CWq", "Gun1/Model"), lookFrame(2));
    EXPECT_EQ(frameOf("CWq", "Gun2/Model"), lookFrame(3));
    EXPECT_EQ(frameOf("CWq", "Gun4/Model"), lookFrame(0));

    open("CJAchievement");
    EXPECT_EQ(frameOf("CJAchievement", "Row2/Stand"), lookFrame(3));
    EXPECT_EQ(frameOf("CJAchievement", "Row4/Stand"), lookFrame(0));

    open("CShare");
    EXPECT_EQ(frameOf("CShare", "Image_2"), lookFrame(2));

    open("CSCPrompt");
    EXPECT_EQ(frameOf("CSCPrompt", "Stand"), lookFrame(0));

    // The level-up reward shows the gun that the new level brings, or the next one.
    set("level", 2);
    open("CSJPrompt");
    EXPECT_EQ(frameOf("CSJPrompt", "Stand"), lookFrame(3));
    set("level", 4);
    open("CSJPrompt");
    EXPECT_EQ(frameOf("CSJPrompt", "Stand"), lookFrame(0));

    launchOwner();
    open("CGetready");
    tap("CGetready", "Button_31");
    wait(1);
    EXPECT_EQ(frameOf("CGetready", "Card3/Model"), lookFrame(2));

    launchOwner();
    enterRaid(*this, 1);
    EXPECT_EQ(frameOf("CGame", "Button_9/Gun"), lookFrame(2));
    EXPECT_EQ(levelInTheHands("M92F"), 2);
    tap("CGame", "Button_gun");
    wait(1);
    EXPECT_EQ(frameOf("CGame", "Button_9/Gun"), lookFrame(3));
    EXPECT_EQ(levelInTheHands("MP5"), 3);
}

}  // namespace
}  // namespace mg
