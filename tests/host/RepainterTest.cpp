#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <random>

#include "Pixels.h"
#include "engine/Engine.h"
#include "engine/base/AssetFolder.h"
#include "engine/scene/CoarseLayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "harness/TempFolder.h"
#include "host/HeadlessDisplay.h"
#include "host/Letterbox.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

/// The pixels whose colour differs between what is drawn only where it changes and the frame drawn afresh.
int differingPixels(const Bitmap& partly, const Bitmap& wholly) {
    int count = 0;
    for (std::size_t index = 0; index < partly.pixels.size(); ++index) {
        const Color one = partly.pixels[index];
        const Color other = wholly.pixels[index];
        count += one.r != other.r || one.g != other.g || one.b != other.b;
    }
    return count;
}

/// Draws frames, changing the scene before each, and answers how many of them differ from a whole frame.
int framesUnlike(HeadlessDisplay& display, const Engine& engine, int frames,
                 const std::function<void(int frame)>& change) {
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

/// Noise, which filtering mixes with shares of each texel's neighbours, so that a pixel whose texture point is
/// computed a little apart from the whole frame's may come out a level apart.
void saveNoise(const AssetFolder& assets, const std::string& name, std::uint8_t alpha = 255) {
    constexpr Size kSize{300, 200};
    Bitmap noise{static_cast<int>(kSize.width), static_cast<int>(kSize.height)};
    std::minstd_rand random(1);
    const auto level = [&] { return static_cast<std::uint8_t>(random() % 256); };
    for (int index = 0; index < kSize.width * kSize.height; ++index) {
        noise.pixels.push_back({level(), level(), level(), alpha});
    }
    noise.savePng(assets.fullPath(name));
}

/// A surface that draws only what changes, as a window does, at one and a quarter times the design's density.
class RepainterTest : public testing::Test {
protected:
    int framesUnlike(int frames, const std::function<void(int frame)>& change) {
        return mg::framesUnlike(display, engine, frames, change);
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    HeadlessDisplay display{assets, log, {1420, 800}, HeadlessDisplay::Drawing::Changes};
    Engine engine{assets, log, &display.renderer()};
    Node& scene = engine.scene();
};

/// The same at twice the design's density, where a software rasteriser fills a fight's field coarse.
class RepainterCoarseTest : public testing::Test {
protected:
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    HeadlessDisplay display{assets, log, {2272, 1280}, HeadlessDisplay::Drawing::Changes};
    Engine engine{assets, log, &display.renderer()};
};

TEST_F(RepainterCoarseTest, AStillCoarseFieldUnderWhatMovesIsKeptAsTheWindowDrawsIt) {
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

TEST_F(RepainterCoarseTest, WhatACoarseFieldHoldsOverWhatMovesInItIsScaledUpWithAllThatLiesUnderIt) {
    saveNoise(assets, "ground.png");
    // Soft glows over a square that moves under them, all in the field: filtered up apart from the still ground
    // under the square, their edges would blend with it otherwise than in the whole field scaled up at once.
    Bitmap glow{64, 64};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const int alpha = std::clamp(255 - std::abs(x - 32) * 8 - std::abs(y - 32) * 3, 0, 255);
            glow.pixels.push_back({255, 200, 0, static_cast<std::uint8_t>(alpha)});
        }
    }
    glow.savePng(assets.fullPath("glow.png"));
    auto& field = engine.scene().add<CoarseLayer>();
    auto& ground = field.add<Sprite>("ground.png");
    ground.setScale(3.37);
    ground.setPosition({568, 320});
    field.add<ColorLayer>(kPureBlue, Size{100, 100}).setPosition({400, 400});
    auto& square = field.add<ColorLayer>(kWhite, Size{30, 30});
    for (int index = 0; index < 5; ++index) {
        auto& lamp = field.add<Sprite>("glow.png");
        lamp.setScale(2.3);
        lamp.setPosition({200.0 + index * 90, 200.0 + index * 20});
    }
    EXPECT_EQ(framesUnlike(display, engine, 20,
                           [&](int frame) {
                               square.setPosition({150.0 + frame * 7.3, 180.0 + frame * 1.1});
                           }),
              0);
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

/// A surface of a shape of its own, whose kept picture must show what the window would, pixel for pixel.
class RepainterShapeTest : public testing::TestWithParam<Size> {
protected:
    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    HeadlessDisplay display{assets, log, GetParam(), HeadlessDisplay::Drawing::Changes};
    Engine engine{assets, log, &display.renderer()};
    Node& scene = engine.scene();
};

TEST_P(RepainterShapeTest, AStillPictureUnderWhatMovesIsKeptAsTheWindowDrawsIt) {
    // Noise turned a little, and translucent bars whose edges lie on pixels' centres: a kept picture drawn the
    // other way up would round some of the noise to the next level, or take another row along an edge.
    saveNoise(assets, "ground.png", 200);
    auto& ground = scene.add<Sprite>("ground.png");
    ground.setScale(3.37);
    ground.setRotation(3);
    ground.setPosition({568, 320});
    const double density = Letterbox(GetParam()).density;
    for (int bar = 0; bar < 20; ++bar) {
        const auto shade = static_cast<std::uint8_t>(bar * 12);
        auto& upright = scene.add<ColorLayer>(Color{shade, 200, 100, 160}, Size{(bar + 3) / density, 300});
        upright.setAnchor({0, 0});
        upright.setPosition({(20 + bar * 50 + 0.5) / density, (40 + bar + 0.5) / density});
        auto& across = scene.add<ColorLayer>(Color{100, shade, 200, 160}, Size{700, (bar + 2) / density});
        across.setAnchor({0, 0});
        across.setPosition({(300 + bar + 0.5) / density, (20 + bar * 28 + 0.5) / density});
    }
    auto& square = scene.add<ColorLayer>(kWhite, Size{30, 30});
    EXPECT_EQ(framesUnlike(display, engine, 30,
                           [&](int frame) {
                               square.setPosition({100.0 + frame * 7.3, 100.0 + frame * 3.1});
                           }),
              0);
}

// Bars above and below the screen an odd number of pixels high, and at the sides.
INSTANTIATE_TEST_SUITE_P(Shapes, RepainterShapeTest,
                         testing::Values(Size{1420, 800}, Size{1420, 821}, Size{1917, 1080}),
                         [](const auto& row) { return fmt::format("{}x{}", row.param.width, row.param.height); });

}  // namespace
}  // namespace mg
