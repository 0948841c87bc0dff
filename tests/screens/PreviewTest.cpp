// The monster preview as it is drawn.

#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureNode.h"
#include "host/Bitmap.h"
#include "host/HeadlessDisplay.h"
#include "screens/fight/DlgNewMonster.h"
#include "support/GameTest.h"
#include "support/PatchLight.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

class PreviewTest : public GameTest {
protected:
    PreviewTest() : GameTest({.draws = true}) {}

    void preview(int checkpoint) {
        launchToMenu();
        context().windows.hide_show_window();
        const RaidConfig& raid = context().data.raid(RaidMode::Story, checkpoint);
        context().windows.setshow_window("CNewMonster", PreviewRequest{&raid, RaidMode::Story});
        wait(0.5);
    }

    const ArmatureNode& model() const {
        return dynamic_cast<const ArmatureNode&>(*node("CNewMonster", "Panel/Panel_36").children().front());
    }

    /// The light of a patch, summed over its pixels and channels.
    double light(const Rect& patch) const { return patchLight(display().capture(game().engine()), patch); }
};

/// The rays light the floor under a walker, which stands on a shadow there as it does in a fight.
TEST_F(PreviewTest, AWalkerStandsOnAShadowThatTheRaysDoNotLight) {
    for (const int checkpoint : {1, 10, 27}) {
        preview(checkpoint);
        const Vec2 feet = (model().toWorld() * model().boneTransform("shadow")).apply({});
        const Rect underFeet{feet.x - 4, feet.y - 3, 8, 6};
        const double shaded = light(underFeet);
        for (const char* path : {"Panel/Panel_36", "Panel/Shadow"}) node("CNewMonster", path).setVisible(false);
        const double floor = light(underFeet);
        EXPECT_GT(floor, 60 * underFeet.width * underFeet.height) << checkpoint << ": too dark to tell";
        EXPECT_LT(shaded / floor, 0.35) << checkpoint;
    }
}

}  // namespace
}  // namespace mg
