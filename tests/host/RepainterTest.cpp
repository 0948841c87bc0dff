#include <functional>

#include "Pixels.h"
#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/scene/CoarseLayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "harness/TempFolder.h"
#include "host/HeadlessDisplay.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// The pixels in which what is drawn only where it changes differs by more than a level from the frame drawn afresh.
int differingPixels(const Bitmap& partly, const Bitmap& wholly) {
    int count = 0;
    const auto near = [](int a, int b) { return std::abs(a - b) <= 1; };
    for (std::size_t index = 0; index < partly.pixels.size(); ++index) {
        const Color one = partly.pixels[index];
        const Color other = wholly.pixels[index];
        count += !near(one.r, other.r) || !near(one.g, other.g) || !near(one.b, other.b);
    }
    return count;
}

/// A surface that draws only what changes, as a window does, at one and a quarter times the design's density.
class RepainterTest : public testing::Test {
protected:
    /// Draws frames, changing the scene before each, and answers how many of them differ from a whole frame.
    int framesUnlike(int frames, const std::function<void(int frame)>& change) {
        int unlike = 0;
        // The first frames, which bring the pictures in.
        display.capture(engine);
        for (int frame = 0; frame < frames; ++frame) {
            change(frame);
            display.draw(engine);
            const Bitmap partly = display.pixels();
            const int differing = differingPixels(partly, display.captureAfresh(engine));
            if (differing > 0) ADD_FAILURE() << differing << " pixels differ in frame " << frame;
            unlike += differing > 0;
        }
        return unlike;
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    HeadlessDisplay display{assets, log, {1420, 800}, HeadlessDisplay::Drawing::Changes};
    Engine engine{assets, log, &display.renderer()};
    Node& scene = engine.scene();
};

TEST(RepainterCoarseTest, AStillCoarseFieldUnderWhatMovesIsKeptAsTheWindowDrawsIt) {
    // Twice the design's density, where a software rasteriser fills a fight's field coarse.
    const TempFolder folder;
    const AssetFolder assets{folder.path()};
    CapturedLog log;
    HeadlessDisplay display{assets, log, {2272, 1280}, HeadlessDisplay::Drawing::Changes};
    Engine engine{assets, log, &display.renderer()};
    // Lines off the design's pixels, which filled coarse look unlike those filled sharp.
    auto& field = engine.scene().add<CoarseLayer>();
    field.add<ColorLayer>(kPureBlue, Size{1136, 640});
    for (const double x : {300.5, 500.25, 700.75}) field.add<ColorLayer>(kWhite, Size{1, 640}).setPosition({x, 0});
    auto& square = engine.scene().add<ColorLayer>(kPureRed, Size{30, 30});
    display.capture(engine);
    int unlike = 0;
    for (int frame = 0; frame < 60; ++frame) {
        square.setPosition({270.0 + frame, 100});
        display.draw(engine);
        const Bitmap partly = display.pixels();
        unlike += differingPixels(partly, display.captureAfresh(engine)) > 0;
    }
    EXPECT_EQ(unlike, 0);
}

TEST_F(RepainterTest, AShapeThatMovesOverAStillPictureLeavesNoSeamWhereverItsAreaEnds) {
    // Stripes, so that no pixel of the kept picture is like its neighbour.
    Bitmap stripes{1136, 640};
    for (int index = 0; index < 1136 * 640; ++index) stripes.pixels.push_back(index % 3 == 0 ? kPureRed : kPureBlue);
    stripes.savePng(assets.fullPath("ground.png"));
    scene.add<Sprite>("ground.png").setPosition({568, 320});
    scene.add<ColorLayer>(kPureGreen, Size{200, 200}).setPosition({700, 300});
    auto& square = scene.add<ColorLayer>(kWhite, Size{30, 30});
    // At this density a design pixel is a pixel and a quarter, so that the edges of the areas that it changes lie
    // between pixels, on their centres and on their edges by turns; the kept picture comes after some frames.
    EXPECT_EQ(framesUnlike(60, [&](int frame) { square.setPosition({100.0 + frame, 100.0 + frame * 0.5}); }), 0);
}

TEST_F(RepainterTest, APictureThatGainsMipmapsWhereItIsDrawnSmallLooksSoWhereItStands) {
    // Too large for the atlas, and fine enough that its mipmaps look unlike it.
    Bitmap stripes{1024, 1024};
    for (int index = 0; index < 1024 * 1024; ++index) stripes.pixels.push_back(index % 3 == 0 ? kWhite : kBlack);
    stripes.savePng(assets.fullPath("stripes.png"));
    auto& standing = scene.add<Sprite>("stripes.png");
    standing.setScale(0.5);
    standing.setPosition({300, 320});
    auto& shrinking = scene.add<Sprite>("stripes.png");
    shrinking.setPosition({850, 320});
    EXPECT_EQ(framesUnlike(10, [&](int frame) { shrinking.setScale(0.6 - 0.03 * frame); }), 0);
}

}  // namespace
}  // namespace mg
