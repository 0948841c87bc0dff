// The monster preview as it is drawn.

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/armature/ArmatureNode.h"
#include "host/Bitmap.h"
#include "host/HeadlessDisplay.h"
#include "screens/fight/DlgNewMonster.h"
#include "support/GameTest.h"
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
    double light(const Rect& patch) const {
        const Bitmap frame = display().capture(game().engine());
        double sum = 0;
        for (int y = static_cast<int>(patch.y); y < patch.top(); ++y) {
            for (int x = static_cast<int>(patch.x); x < patch.right(); ++x) {
                const Color pixel = frame.at(x, y);
                sum += pixel.r + pixel.g + pixel.b;
            }
        }
        return sum;
    }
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

/// A tint alone leaves every pixel of a strongly tinted kind at full saturation, so that the figure reads as one flat
/// colour and shows its form by brightness alone.
TEST_F(PreviewTest, ATintedWalkerKeepsItsShading) {
    for (const int checkpoint : {27, 28}) {
        preview(checkpoint);
        const Bitmap shown = display().capture(game().engine());
        node("CNewMonster", "Panel/Panel_36").setVisible(false);
        const Bitmap bare = display().capture(game().engine());
        std::vector<double> saturations;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const Color pixel = shown.at(x, y);
                const Color floor = bare.at(x, y);
                if (std::abs(pixel.r - floor.r) + std::abs(pixel.g - floor.g) + std::abs(pixel.b - floor.b) < 60)
                    continue;
                const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
                if (most > 40) saturations.push_back(1.0 - 1.0 * least / most);
            }
        }
        ASSERT_GT(saturations.size(), 5000U) << checkpoint;
        std::ranges::nth_element(saturations, saturations.begin() + saturations.size() / 2);
        EXPECT_LT(saturations[saturations.size() / 2], 0.85) << checkpoint;
    }
}

}  // namespace
}  // namespace mg
