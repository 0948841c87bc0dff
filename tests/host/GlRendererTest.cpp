#include <GLES2/gl2.h>
#include <unistd.h>

#include <array>
#include <fstream>
#include <functional>
#include <numbers>
#include <ranges>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "Pixels.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/AssetFolder.h"
#include "engine/draw/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/CoarseLayer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FlatLayer.h"
#include "engine/scene/PolygonNode.h"
#include "engine/scene/RadialProgress.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SteadyLayer.h"
#include "engine/text/Label.h"
#include "engine/widgets/Vignette.h"
#include "harness/TempFolder.h"
#include "host/HeadlessDisplay.h"
#include "host/gl/GlRenderer.h"
#include "support/CapturedLog.h"

namespace mg {
namespace {

double residentBytes() {
    std::ifstream status("/proc/self/statm");
    double pages = 0;
    status >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE));
}

class GlRendererTest : public testing::Test {
protected:
    /// Writes a square picture, one colour above another, and adds it with its lower left corner at a point.
    Sprite& addPicture(Node& parent, Vec2 corner, int side, Color top, Color bottom) {
        const std::string path = std::to_string(++pictureCount) + ".png";
        Bitmap bitmap{side, side, std::vector(side * side / 2, top)};
        bitmap.pixels.resize(side * side, bottom);
        bitmap.savePng(assets.fullPath(path));
        auto& sprite = parent.add<Sprite>(path);
        sprite.setAnchor({0, 0});
        sprite.setPosition(corner);
        return sprite;
    }

    /// Adds two squares of 100 that overlap: a red and blue one, and over it a green one whose lower half lets half
    /// through, as a layer that is drawn as one picture has to show them.
    void addOverlappingPair(Node& parent) {
        addPicture(parent, {0, 0}, 100, kPureRed, kPureBlue);
        addPicture(parent, {20, 10}, 100, kPureGreen, kWhite.withAlpha(128));
    }

    NodePtr box(const Rect& area) {
        const auto layer = std::make_shared<ColorLayer>(engine, kWhite, area.size());
        layer->setPosition({area.x, area.y});
        return layer;
    }

    TempFolder folder;
    AssetFolder assets{folder.path()};
    CapturedLog log;
    HeadlessDisplay display{assets, log};
    Engine engine{assets, log, &display.renderer()};
    Node& scene = engine.scene();
    int pictureCount = 0;
};

TEST_F(GlRendererTest, PicturesLightFillsAndTextBlendInTreeOrderInOneDrawCall) {
    addPicture(scene, {0, 0}, 40, kPureRed, kPureBlue);
    addPicture(scene, {10, 0}, 10, kPureGreen, kPureGreen).setBlend(Blend::Add);
    Sprite& tinted = addPicture(scene, {20, 0}, 10, kWhite, kWhite.withAlpha(128));
    tinted.setColor(kPureGreen);
    tinted.setGlobalZOrder(-100);  // Stored only: it still lies over the red and blue square.
    scene.add<ColorLayer>(kPureRed.withAlpha(128), Size{10, 10}).setPosition({50, 0});
    scene.add<Label>("Text").setPosition({200, 200});

    const Bitmap shot = display.capture(engine, kTransparent);
    EXPECT_THAT(shot.at(0, 39), LooksLike(kPureRed));
    EXPECT_THAT(shot.at(39, 0), LooksLike(kPureBlue));
    EXPECT_THAT(shot.at(40, 0), LooksLike(kTransparent));
    EXPECT_THAT(shot.at(15, 2), LooksLike(Color{0, 255, 255}));
    EXPECT_THAT(shot.at(25, 2), LooksLike(Color{0, 128, 127}));
    EXPECT_THAT(shot.at(55, 2), LooksLike(kPureRed.withAlpha(128)));
    EXPECT_EQ(display.drawCalls(), 1);
}

TEST_F(GlRendererTest, APictureShowsItsTexelsTimesItsTintWhetherWhiteOrNotSmallOrLarge) {
    const Color texel{200, 100, 50};
    struct Case {
        Color tint;
        int opacity;
        Color shown;
    };
    for (const int side : {40, 600}) {
        Sprite& sprite = addPicture(scene, {0, 0}, side, texel, texel);
        for (const auto& [tint, opacity, shown] :
             {Case{kWhite, 255, texel}, Case{kPureGreen, 255, {0, 100, 0}}, Case{kWhite, 128, {100, 50, 25}}}) {
            sprite.setColor(tint);
            sprite.setOpacity(opacity);
            EXPECT_THAT(display.capture(engine).at(20, 20), LooksLike(shown)) << side << ", " << opacity;
        }
        sprite.removeFromParent();
    }
}

TEST_F(GlRendererTest, GreyDropsTheTintAndALargeOpaquePictureStillFades) {
    addPicture(scene, {0, 0}, 600, kPureRed, kPureRed).setOpacity(128);
    Sprite& grey = addPicture(scene, {700, 0}, 10, {200, 100, 0}, kWhite);
    grey.setColor(kPureBlue);
    grey.setGrey(true);
    const Bitmap shot = display.capture(engine, kPureBlue);
    EXPECT_THAT(shot.at(300, 300), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(shot.at(705, 8), LooksLike(Color{120, 120, 120}));
    EXPECT_THAT(shot.at(705, 2), LooksLike(kWhite));
}

TEST_F(GlRendererTest, StencilsNestAndFollowAPicturesAlpha) {
    Node unseen(engine);
    const NodePtr upperHalf = addPicture(unseen, {0, 0}, 100, kWhite, kTransparent).shared_from_this();
    upperHalf->detach();
    auto& outer = scene.add<ClippingNode>(box({20, 0, 20, 100}), true);
    outer.add<ClippingNode>(upperHalf, false).add<ColorLayer>(kPureRed);
    outer.add<ClippingNode>(box({0, 0, 100, 10}), false).add<ColorLayer>(kPureGreen);

    const Bitmap shot = display.capture(engine);
    EXPECT_THAT(shot.at(10, 80), LooksLike(kPureRed));
    EXPECT_THAT(shot.at(10, 5), LooksLike(kPureGreen));
    for (const auto& [x, y] : {std::pair{30, 80}, {30, 5}, {10, 30}, {150, 80}}) {
        EXPECT_THAT(shot.at(x, y), LooksLike(kBlack)) << x << ", " << y;
    }
}

TEST_F(GlRendererTest, RadialProgressGradientsAndConcavePolygonsFillWhatTheySay) {
    Node unseen(engine);
    addPicture(unseen, {0, 0}, 40, kWhite, kWhite);
    for (const auto& [x, reversed] : {std::pair{50.0, false}, {150.0, true}}) {
        auto& quarter = scene.add<RadialProgress>("1.png");
        quarter.setPosition({x, 50});
        quarter.setReversed(reversed);
        quarter.runAction(quarter.progressTo(0.1, 25));
    }
    auto& gradient = scene.add<ColorLayer>(kWhite, Size{20, 100});
    gradient.setPosition({200, 0});
    gradient.setGradient(kPureRed, kPureBlue);
    scene.add<PolygonNode>(std::vector<Vec2>{{300, 0}, {340, 0}, {340, 10}, {310, 10}, {310, 40}, {300, 40}});
    for (int step = 0; step < 10; ++step) engine.step();

    const Bitmap shot = display.capture(engine);
    const std::pair<Vec2, Color> expectations[] = {
        {{60, 60}, kWhite},      {{40, 60}, kBlack},  {{60, 40}, kBlack},       {{40, 40}, kBlack},
        {{140, 60}, kWhite},     {{160, 60}, kBlack}, {{210, 98}, {250, 0, 5}}, {{210, 50}, {128, 0, 127}},
        {{210, 1}, {5, 0, 250}}, {{305, 35}, kWhite}, {{335, 5}, kWhite},       {{330, 30}, kBlack}};
    for (const auto& [point, color] : expectations) {
        EXPECT_THAT(shot.at(static_cast<int>(point.x), static_cast<int>(point.y)), LooksLike(color))
            << point.x << ", " << point.y;
    }
}

TEST_F(GlRendererTest, ACanvasKeepsItsPictureUprightAndClipped) {
    const auto content = std::make_shared<ClippingNode>(engine, box({0, 0, 20, 40}), true);
    addPicture(*content, {0, 0}, 40, kPureRed, kPureBlue);
    auto& canvas = scene.add<RenderTexture>(Size{40, 40});
    canvas.setAnchor({0, 0});
    canvas.paint(content);
    display.draw(engine);

    const Bitmap shot = display.capture(engine);
    EXPECT_THAT(shot.at(30, 35), LooksLike(kPureRed));
    EXPECT_THAT(shot.at(30, 5), LooksLike(kPureBlue));
    EXPECT_THAT(shot.at(10, 35), LooksLike(kBlack));
}

TEST_F(GlRendererTest, AFinePatternDrawnSmallAveragesOut) {
    Bitmap stripes{800, 800};
    for (int index = 0; index < 800 * 800; ++index) stripes.pixels.push_back(index % 4 == 0 ? kWhite : kBlack);
    stripes.savePng(assets.fullPath("stripes.png"));
    auto& sprite = scene.add<Sprite>("stripes.png");
    display.draw(engine);
    sprite.setScale(0.125);
    EXPECT_THAT(display.capture(engine).at(20, 20), LooksLike(Color{64, 64, 64}));
}

/// How many of a picture's mipmaps a drawing of it shows to have been halved: the picture is a chequer of a texel in
/// red, of two texels in green and of four in blue, and each halving leaves the smallest of them an even grey.
int halvingsShown(const Bitmap& shot, const Rect& area) {
    std::array<std::pair<int, int>, 3> spans;
    spans.fill({255, 0});
    countPixels(shot, area, [&](Color pixel) {
        const std::array channels{pixel.r, pixel.g, pixel.b};
        for (std::size_t index = 0; index < spans.size(); ++index) {
            spans[index] = {std::min<int>(spans[index].first, channels[index]),
                            std::max<int>(spans[index].second, channels[index])};
        }
        return true;
    });
    constexpr int kEven = 8;
    return static_cast<int>(std::ranges::count_if(spans, [](auto span) { return span.second - span.first <= kEven; }));
}

TEST_F(GlRendererTest, APictureDrawnSmallReadsTheMipmapThatSuitsItThoughNoTextureAsksTheRasteriserForOne) {
    constexpr int kSide = 1024;
    Bitmap chequers{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const auto on = [&](int size) { return static_cast<std::uint8_t>((x / size + y / size) % 2 * 255); };
            chequers.pixels.push_back({on(1), on(2), on(4)});
        }
    }
    chequers.savePng(assets.fullPath("chequers.png"));
    auto& sprite = scene.add<Sprite>("chequers.png");
    sprite.setPosition(kScreen.center());
    struct Case {
        double texelsAcross;  ///< Per pixel, before the turn.
        double texelsUp;
        double degrees;
        int halvings;
    };
    // The mipmap follows the longer of the steps through the texels that a pixel across and a pixel up take, and
    // changes halfway between powers of two, at the square root of two.
    for (const auto& [across, up, degrees, halvings] : {
             Case{6, 6, 0, 3},
             Case{1.38, 1.38, 0, 0},
             Case{1.45, 1.45, 0, 1},
             Case{1.45, 1.45, 45, 1},
             Case{1.2, 1.45, 0, 1},
             Case{2.7, 2.7, 30, 1},
             Case{2.9, 2.9, 0, 2},
             Case{5.5, 5.5, 0, 2},
         }) {
        sprite.setScaleX(1 / across);
        sprite.setScaleY(1 / up);
        sprite.setRotation(degrees);
        EXPECT_EQ(halvingsShown(display.capture(engine), {548, 300, 40, 40}), halvings)
            << across << " x " << up << " at " << degrees;
    }
    // A level found for every few pixels would cost a good share of a crowd's frame where the processor fills them.
    for (GLuint name = 1; name < 1000; ++name) {
        if (glIsTexture(name) == GL_FALSE) continue;
        glBindTexture(GL_TEXTURE_2D, name);
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_THAT(filter, testing::AnyOf(GL_LINEAR, GL_NEAREST)) << name;
    }
}

TEST_F(GlRendererTest, APictureDrawnSmallKeepsItsColourUpToItsEdgesInEveryMipmap) {
    // So narrow that its mipmaps lie beside it as well as under it.
    constexpr int kWidth = 20;
    constexpr int kHeight = 1100;
    Bitmap(kWidth, kHeight, std::vector(kWidth * kHeight, kPureRed)).savePng(assets.fullPath("narrow.png"));
    auto& sprite = scene.add<Sprite>("narrow.png");
    sprite.setAnchor({0, 0});
    // The pixels whose centres lie within a span, from the first.
    const auto within = [](double from, double to) {
        const double first = std::ceil(from - 0.5);
        return std::pair{first, std::floor(to - 0.5) - first + 1};
    };
    for (const double scale : {0.2, 1.0, 0.6, 0.3}) {
        const double width = kWidth * scale;
        const double height = std::min(kHeight * scale, 600.0);
        // Its edges just beyond the centres of pixels, where filtering reads half a texel beyond them.
        for (const Vec2 corner : {Vec2{100.45, 20.45}, Vec2{120.55 - width, 620.55 - height}}) {
            sprite.setScale(scale);
            sprite.setPosition(corner);
            const auto [left, across] = within(corner.x, corner.x + width);
            const auto [bottom, up] = within(corner.y, corner.y + height);
            EXPECT_EQ(countPixels(display.capture(engine), {left, bottom, across, up},
                                  [](Color pixel) { return !areAlike(pixel, kPureRed); }),
                      0)
                << scale << " at " << corner.x << ", " << corner.y;
        }
    }
}

TEST_F(GlRendererTest, ALargePictureShowsItsTexelsAsTheyAreOnlyWhereTheyFallOnPixelsOneToOne) {
    // White and black columns a texel wide.
    Bitmap stripes{400, 400};
    for (int index = 0; index < 400 * 400; ++index) stripes.pixels.push_back(index % 2 == 0 ? kWhite : kBlack);
    stripes.savePng(assets.fullPath("stripes.png"));
    auto& sprite = scene.add<Sprite>("stripes.png");
    sprite.setAnchor({0, 0});
    struct Case {
        double left;
        double scale;
        std::array<int, 3> columns4To6;
    };
    for (const auto& [left, scale, columns] :
         {Case{100, 1, {255, 0, 255}}, Case{100.5, 1, {128, 128, 128}}, Case{100, 2, {191, 191, 64}}}) {
        sprite.setPosition({left, 100});
        sprite.setScale(scale);
        const Bitmap shot = display.capture(engine);
        for (int column = 0; column < 3; ++column) {
            const auto level = static_cast<std::uint8_t>(columns.at(column));
            EXPECT_THAT(shot.at(104 + column, 200), LooksLike(Color{level, level, level}))
                << left << ", " << scale << ", " << column;
        }
    }
}

/// A picture too large for the atlas, clear but for a red block in its middle and some white texels, in the middle
/// of the screen.
Sprite& addBlockPicture(Node& parent, AssetFolder& assets, const std::string& path,
                        const std::vector<std::pair<int, int>>& shown) {
    constexpr int kSide = 600;
    Bitmap bitmap{kSide, kSide, std::vector(kSide * kSide, kTransparent)};
    for (int y = 250; y < 350; ++y) std::fill_n(bitmap.pixels.begin() + y * kSide + 250, 100, kPureRed);
    for (const auto& [x, y] : shown) bitmap.pixels[y * kSide + x] = kWhite;
    bitmap.savePng(assets.fullPath(path));
    auto& sprite = parent.add<Sprite>(path);
    sprite.setPosition({568, 320});
    return sprite;
}

TEST_F(GlRendererTest, ALargePictureFillsLittleMoreThanTheOctagonAroundWhatShowsOfIt) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> shown;  ///< White texels from the top left.
        double mostFilled;                       ///< Of the picture's area.
    };
    const Case cases[] = {
        {"a block", {}, 0.1},
        {"and a texel at the right edge", {{599, 300}}, 0.3},
        {"and a texel along a diagonal", {{500, 100}}, 0.3},
        {"and texels in two corners", {{0, 0}, {599, 599}}, 1},
    };
    for (const auto& [name, shown, mostFilled] : cases) {
        SCOPED_TRACE(name);
        Sprite& sprite = addBlockPicture(scene, assets, std::string(name) + ".png", shown);
        display.draw(engine);
        const Bitmap shot = display.capture(engine, kPureBlue);
        EXPECT_LE(display.filledPixels(), mostFilled * 600 * 600);
        // The picture's top left lies at (268, 619).
        const auto at = [&](std::pair<int, int> texel) { return shot.at(268 + texel.first, 619 - texel.second); };
        EXPECT_THAT(at({300, 300}), LooksLike(kPureRed));
        EXPECT_THAT(at({200, 300}), LooksLike(kPureBlue));
        for (const auto& texel : shown) EXPECT_THAT(at(texel), LooksLike(kWhite));
        sprite.removeFromParent();
    }
}

TEST_F(GlRendererTest, ALargePictureWithAClearMiddleFillsLittleMoreThanTheFrameAroundIt) {
    // Red but for a clear rectangle of 480 x 400 texels whose top left corner is at (60, 100).
    constexpr int kSide = 600;
    Bitmap bitmap{kSide, kSide, std::vector(kSide * kSide, kPureRed)};
    for (int y = 100; y < 500; ++y) std::fill_n(bitmap.pixels.begin() + y * kSide + 60, 480, kTransparent);
    bitmap.savePng(assets.fullPath("vignette.png"));
    scene.add<Sprite>("vignette.png").setPosition({568, 320});
    display.draw(engine);
    const Bitmap shot = display.capture(engine, kPureBlue);
    constexpr double kMargin = 5;
    EXPECT_LE(display.filledPixels(), kSide * kSide - (480 - 2 * kMargin) * (400 - 2 * kMargin));
    // The picture's top left lies at (268, 619).
    const auto at = [&](int x, int y) { return shot.at(268 + x, 619 - y); };
    for (const auto& [x, y] : {std::pair{59, 300}, {540, 300}, {300, 99}, {300, 500}, {0, 0}, {599, 599}}) {
        EXPECT_THAT(at(x, y), LooksLike(kPureRed)) << x << ", " << y;
    }
    for (const auto& [x, y] : {std::pair{60, 300}, {539, 300}, {300, 100}, {300, 499}, {300, 300}}) {
        EXPECT_THAT(at(x, y), LooksLike(kPureBlue)) << x << ", " << y;
    }
}

TEST_F(GlRendererTest, AVignetteKeepsWithinTwoLevelsOfItsCurveAndLeavesItsClearMiddleUnfilled) {
    auto& vignette = scene.add<Vignette>(kBlack);
    vignette.setContentSize(kScreen);
    vignette.setPosition(kScreen.center());
    display.draw(engine);
    const Bitmap shot = display.capture(engine, kWhite);
    EXPECT_LE(display.filledPixels(), 0.9 * kScreen.width * kScreen.height);
    double worst = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const double across = (x + 0.5) / shot.width * 2 - 1;
            const double up = (y + 0.5) / shot.height * 2 - 1;
            worst = std::max(worst, std::abs(shot.at(x, y).r - 255 * (1 - Vignette::shadeAt(across, up))));
        }
    }
    EXPECT_LE(worst, 2);
    EXPECT_THAT(shot.at(568, 320), LooksLike(kWhite));
    EXPECT_THAT(shot.at(0, 0), LooksLike(Color{1, 1, 1}));
}

TEST_F(GlRendererTest, APartOfALargePictureIsOpaqueWhereNoTexelInItLetsAnythingThrough) {
    // Solid but for a translucent border of ten texels and a clear corner.
    constexpr int kSide = 400;
    Bitmap bitmap{kSide, kSide, std::vector(kSide * kSide, kPureRed.withAlpha(128))};
    for (int y = 10; y < kSide - 10; ++y) std::fill_n(bitmap.pixels.begin() + y * kSide + 10, kSide - 20, kPureRed);
    bitmap.pixels[0] = kTransparent;
    bitmap.savePng(assets.fullPath("framed.png"));
    scene.add<Sprite>("framed.png").setPosition({568, 320});
    display.draw(engine);
    const TexturePtr framed = engine.textures().get("framed.png");
    const double texel = 1.0 / kSide;
    EXPECT_TRUE(GlRenderer::isOpaque(*framed, {10 * texel, 10 * texel, 380 * texel, 380 * texel}));
    EXPECT_FALSE(GlRenderer::isOpaque(*framed, {9 * texel, 10 * texel, 380 * texel, 380 * texel}));
    EXPECT_FALSE(GlRenderer::isOpaque(*framed, {0, 0, 1, 1}));
    EXPECT_FALSE(GlRenderer::isOpaque(*framed, {0.5, 0.5, 0.6, 0.2}));
}

TEST_F(GlRendererTest, APictureWithAPageOfItsOwnIsOpaqueBeyondItsEdgesWhereTheTexelsAtTheEdgeAre) {
    // Solid but for a clear column down its middle.
    constexpr int kSide = 400;
    Bitmap bitmap{kSide, kSide, std::vector(kSide * kSide, kPureRed)};
    for (int y = 0; y < kSide; ++y) bitmap.pixels[y * kSide + kSide / 2] = kTransparent;
    bitmap.savePng(assets.fullPath("parted.png"));
    scene.add<Sprite>("parted.png").setPosition({568, 320});
    display.draw(engine);
    const TexturePtr parted = engine.textures().get("parted.png");
    struct Case {
        Rect part;
        bool opaque;
    };
    for (const auto& [part, opaque] : {Case{{-0.1, -0.1, 0.3, 1.2}, true}, Case{{0.9, 0.5, 0.2, 0.6}, true},
                                       Case{{-0.1, 0, 0.7, 1}, false}, Case{{1.1, 0, 0.2, 1}, false}}) {
        EXPECT_EQ(GlRenderer::isOpaque(*parted, part), opaque) << part.x << ", " << part.y;
    }
}

TEST_F(GlRendererTest, APartOfTheWindowIsClearedOnlyWhereItsFirstShapeLeavesSomethingOfTheClearToShow) {
    HeadlessDisplay changes(assets, log, kScreen, HeadlessDisplay::Drawing::Changes);
    Engine changing(assets, log, &changes.renderer());
    auto& ground = changing.scene().add<ColorLayer>(kPureGreen, kScreen);
    auto& mover = changing.scene().add<ColorLayer>(kPureRed, Size{10, 10});
    for (const auto& [width, clears] : {std::pair{1136.0, false}, {1135.0, true}}) {
        ground.setContentSize({width, kScreen.height});
        mover.setPosition({100, 100});
        changes.draw(changing);
        mover.setPosition({120, 100});
        const Bitmap shot = changes.capture(changing);
        EXPECT_EQ(changes.clearedPixels() > 0, clears) << width;
        EXPECT_THAT(shot.at(105, 105), LooksLike(kPureGreen)) << width;
        EXPECT_THAT(shot.at(125, 105), LooksLike(kPureRed)) << width;
    }
}

TEST_F(GlRendererTest, APictureIsDecodedOnlyInSightAndATruncatedOneIsReportedOnce) {
    Sprite& sprite = addPicture(scene, {-100, 0}, 40, kPureRed, kPureRed);
    folder.write("1.png", assets.read("1.png", 60));
    display.draw(engine);
    EXPECT_EQ(log.errorText, "");

    sprite.setPosition({0, 0});
    display.draw(engine);
    EXPECT_THAT(display.capture(engine).at(5, 5), LooksLike(kBlack));
    EXPECT_EQ(log.reportCount(), 1);
    EXPECT_THAT(log.errorText, testing::HasSubstr("1.png"));
}

TEST_F(GlRendererTest, TheAtlasUsesFreedPlacesAgain) {
    addPicture(scene, {0, 0}, 10, kPureGreen, kPureGreen);
    for (int round = 0; round < 40; ++round) {
        const Color color{static_cast<std::uint8_t>(round * 6), 0, 0};
        Sprite& passing = addPicture(scene, {100, 0}, 280, color, color);
        passing.setScale(0.5);
        const Bitmap shot = display.capture(engine);
        ASSERT_THAT(shot.at(100, 0), LooksLike(color));
        ASSERT_THAT(shot.at(9, 9), LooksLike(kPureGreen));
        ASSERT_EQ(display.drawCalls(), 1) << round;
        passing.removeFromParent();
        engine.step();
        engine.textures().removeUnused();
    }
}

TEST_F(GlRendererTest, LargePicturesMakeRoomOldestFirstUnlessKeptAndComeBackWhenDrawn) {
    constexpr int kSide = 1900;  // Three fit the budget.
    std::vector<Sprite*> pictures;
    for (const Color color : {kPureRed, kPureGreen, kPureBlue, kWhite, kWhite}) {
        pictures.push_back(&addPicture(scene, {0, 0}, kSide, color, color));
    }
    pictures[0]->frame().texture->kept = true;
    std::string decoded;
    assets.onRead = [&](const std::string& path) { decoded += path.front(); };
    const auto show = [&](int number) {
        for (Sprite* picture : pictures) picture->setVisible(picture == pictures[number - 1]);
        return display.capture(engine).at(5, 5);
    };

    for (const int number : {1, 2, 3, 4, 2, 5, 1, 2}) show(number);
    EXPECT_EQ(decoded, "12345");
    EXPECT_THAT(show(3), LooksLike(kPureBlue));
    EXPECT_EQ(decoded, "123453");
}

TEST_F(GlRendererTest, PicturesThatHaveEndedGiveTheirMemoryBackThoughSmallerThingsOutlastThem) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator holds freed memory in quarantine and keeps no heap of its own";
#endif
    // Each is too large for the atlas and far smaller than a scene. After each comes something small that lasts, as
    // a window's labels do, which a heap could not give back from under.
    constexpr int kSide = 600;
    constexpr int kCount = 16;
    std::vector<Sprite*> pictures;
    std::vector<std::vector<char>> lasting;
    for (int number = 0; number < kCount; ++number) {
        pictures.push_back(&addPicture(scene, {0, 0}, kSide, kPureRed, kPureGreen));
        display.capture(engine);
        lasting.emplace_back(4096, 'x');
    }
    const double held = residentBytes();
    for (Sprite* picture : pictures) picture->removeFromParent();
    engine.step();
    engine.textures().removeUnused();
    display.draw(engine);
    EXPECT_LT(residentBytes(), held - 0.75 * kCount * kSide * kSide * sizeof(Color));
}

TEST_F(GlRendererTest, ManyNewPicturesComeOverSeveralFramesButACaptureHasThemAll) {
    for (const double x : {0, 100, 200}) addPicture(scene, {x, 0}, 900, kPureRed, x < 200 ? kPureRed : kPureGreen);
    int decoded = 0;
    assets.onRead = [&](const std::string&) { ++decoded; };
    display.draw(engine);
    EXPECT_EQ(decoded, 1);
    EXPECT_THAT(display.capture(engine).at(300, 5), LooksLike(kPureGreen));
}

TEST_F(GlRendererTest, APictureLargerThanAFramesShareWaitsForAFrameWithLittleNewText) {
    addPicture(scene, {0, 0}, 900, kPureRed, kPureGreen);
    auto& label = scene.add<Label>("The quick brown fox jumps over the lazy dog, 0123456789");
    label.setStyle({.face = Face::Display, .size = 60});
    label.setPosition({568, 320});
    int decoded = 0;
    assets.onRead = [&](const std::string&) { ++decoded; };

    display.draw(engine);
    EXPECT_EQ(decoded, 0) << "the new window's text had the frame";
    display.draw(engine);
    EXPECT_EQ(decoded, 1);

    // Text that is new in every frame holds a large picture back for a few frames, not for ever.
    addPicture(scene, {200, 0}, 900, kPureBlue, kPureBlue);
    decoded = 0;
    const std::vector<std::string> texts{"Sphinx of black quartz", "Judge my vow", "Waltz, bad nymph",
                                         "For quick jigs vex"};
    for (const std::string& text : texts) {
        label.setStyle({.face = Face::Display, .size = 60 + static_cast<double>(text.size())});
        label.setText(text);
        display.draw(engine);
        if (&text == &texts.front()) {
            EXPECT_EQ(decoded, 0);
        }
    }
    EXPECT_EQ(decoded, 1);
}

TEST_F(GlRendererTest, TextIsCentredOnItsCapitalsAndSharpInALetterboxedWindow) {
    HeadlessDisplay dense(assets, log, {2472, 1280});
    Engine denseEngine(assets, log, &dense.renderer());
    denseEngine.scene().add<ColorLayer>(kPureBlue, Size{2000, 2000});
    auto& label = denseEngine.scene().add<Label>("H");
    label.setStyle({.face = Face::Display, .size = 40});
    label.setScale(1.5);
    label.setPosition({100, 100.3});

    const Bitmap shot = dense.capture(denseEngine);
    EXPECT_THAT(shot.at(2371, 0), LooksLike(kPureBlue));
    EXPECT_THAT(shot.at(2372, 0), LooksLike(kBlack));
    const auto inked = [](Color pixel) { return pixel.r > 10; };
    const Rect leftStem{286, 100, 1, 200};
    EXPECT_NEAR(countPixels(shot, {286, 200, 1, 100}, inked), 42, 1);
    EXPECT_NEAR(countPixels(shot, leftStem, inked), 84, 1);
    EXPECT_EQ(countPixels(shot, leftStem, [](Color pixel) { return pixel.r > 10 && pixel.r < 245; }), 0);
}

TEST_F(GlRendererTest, AFlatLayerFillsOneLayerAndAtRestShowsItsChildrenAsTheyWouldShow) {
    // Three real pixels to two design pixels each way.
    HeadlessDisplay dense(assets, log, {1704, 960});
    Engine denseEngine(assets, log, &dense.renderer());
    auto& flat = denseEngine.scene().add<FlatLayer>(Size{120, 110});
    addOverlappingPair(flat);
    const double canvasPixels = (120 * 1.5 + 2) * (110 * 1.5 + 2);
    // While it moves, by parts of a pixel, it is drawn once and then only shown.
    for (int frame = 0; frame < 4; ++frame) {
        flat.setPosition({100 + frame * 0.3, 100 - frame * 0.2});
        dense.draw(denseEngine);
        if (frame > 0) {
            EXPECT_LE(dense.filledPixels(), canvasPixels) << frame;
        }
    }
    // At rest it is drawn again for the part of a pixel where it stands.
    const Bitmap flattened = dense.capture(denseEngine);
    flat.setVisible(false);
    auto& plain = denseEngine.scene().add<Node>();
    addOverlappingPair(plain);
    plain.setPosition(flat.position());
    const Bitmap direct = dense.capture(denseEngine);
    EXPECT_DOUBLE_EQ(shareAlike(direct, flattened), 1);
    EXPECT_GT(dense.filledPixels(), 1.5 * (120 * 1.5) * (110 * 1.5));

    // What the children look like is drawn anew when the layer is told.
    plain.setVisible(false);
    flat.setVisible(true);
    flat.children().front()->setVisible(false);
    // Red, left of the green picture.
    const auto redCorner = [&] { return dense.capture(denseEngine).at(110 * 3 / 2, 190 * 3 / 2); };
    EXPECT_THAT(redCorner(), LooksLike(kPureRed));
    flat.repaint();
    EXPECT_THAT(redCorner(), LooksLike(kBlack));
}

TEST_F(GlRendererTest, AFlatLayersPictureIsFilledAsWhatItsChildrenDrewIntoItLetsThrough) {
    // Three real pixels to two design pixels each way, as the map's page under a drag.
    HeadlessDisplay dense(assets, log, {1704, 960});
    Engine denseEngine(assets, log, &dense.renderer());
    struct Case {
        const char* what;
        Size layer;
        Rect child;
        double mostFilled;
        double mostCleared;
    };
    const double screen = 1704.0 * 960;
    const Case cases[] = {
        // Over the screen and solid there, it hides what lies under it and needs no clear.
        {"solid over the screen", {1200, 700}, {0, 0, 1200, 700}, screen, 0},
        // It fills little more than the octagon around what shows.
        {"a small middle", {600, 600}, {250, 250, 100, 100}, 2 * 150 * 150, screen},
    };
    for (const auto& [what, layer, child, mostFilled, mostCleared] : cases) {
        SCOPED_TRACE(what);
        denseEngine.scene().removeAllChildren();
        auto& flat = denseEngine.scene().add<FlatLayer>(layer);
        flat.add<ColorLayer>(kPureBlue, child.size()).setPosition({child.x, child.y});
        flat.setPosition({-20.2, -10.4});
        dense.draw(denseEngine);
        flat.setPosition({-30.6, -20.2});
        dense.draw(denseEngine);
        EXPECT_LE(dense.filledPixels(), mostFilled);
        EXPECT_LE(dense.clearedPixels(), mostCleared);
    }
}

TEST_F(GlRendererTest, ASteadyLayerOnceSettledFillsOneLayerAndShowsEveryChangeOfItsChildrenAtOnce) {
    // Three real pixels to two design pixels each way.
    HeadlessDisplay dense(assets, log, {1704, 960});
    Engine denseEngine(assets, log, &dense.renderer());
    const auto group = [&](Node& parent) {
        addOverlappingPair(parent);
        parent.setPosition({100.3, 99.8});
    };
    auto& steady = denseEngine.scene().add<SteadyLayer>();
    group(steady);
    auto& plain = denseEngine.scene().add<Node>();
    group(plain);
    const auto shots = [&] {
        plain.setVisible(false);
        steady.setVisible(true);
        const Bitmap flattened = dense.capture(denseEngine);
        const double filled = dense.filledPixels();
        plain.setVisible(true);
        steady.setVisible(false);
        const Bitmap direct = dense.capture(denseEngine);
        steady.setVisible(true);
        return std::tuple{flattened, direct, filled};
    };
    const auto differing = [](const Bitmap& one, const Bitmap& other) {
        return std::ranges::count_if(std::views::iota(std::size_t{0}, one.pixels.size()),
                                     [&](std::size_t index) { return one.pixels[index] != other.pixels[index]; });
    };
    // The picture, a pixel larger each way than what the children cover, is filled once, where they fill two
    // layers in part: a third more.
    const double picturePixels = (120 * 1.5 + 1) * (110 * 1.5 + 1);
    for (int frame = 0; frame <= SteadyLayer::kSteadyFrames; ++frame) dense.draw(denseEngine);
    auto [flattened, direct, filled] = shots();
    EXPECT_LT(filled, 1.01 * picturePixels);
    EXPECT_EQ(differing(flattened, direct), 0);

    // A change shows in the frame that makes it, though no one tells the layer, and in the picture once it has
    // settled. Under an opacity, which fades each child on its own, the layer draws them as they are.
    const std::vector<std::function<void(Node&)>> changes{
        [](Node& parent) { parent.setOpacity(128); },
        [](Node& parent) { parent.setOpacity(255); },
        [](Node& parent) {
            parent.children().back()->setPosition({30, 10});
        },
        [](Node& parent) { parent.children().front()->setVisible(false); },
    };
    for (std::size_t index = 0; index < changes.size(); ++index) {
        changes[index](steady);
        changes[index](plain);
        std::tie(flattened, direct, filled) = shots();
        EXPECT_EQ(differing(flattened, direct), 0) << index;
        for (int frame = 0; frame <= SteadyLayer::kSteadyFrames; ++frame) dense.draw(denseEngine);
        std::tie(flattened, direct, filled) = shots();
        EXPECT_EQ(differing(flattened, direct), 0) << index;
    }
}

TEST_F(GlRendererTest, ASteadyLayerKeepsItsPictureWhileOnlyItsTextOrWhatItDrawsLastChanges) {
    HeadlessDisplay dense(assets, log, {1704, 960});
    Engine denseEngine(assets, log, &dense.renderer());
    struct Group {
        Node* root;
        ColorLayer* gauge;
        Label* count;
    };
    const auto group = [&](Node& parent) {
        addOverlappingPair(parent);
        auto& count = parent.add<Label>("0");
        count.setStyle({.face = Face::Display, .size = 30});
        count.setPosition({60, 130});
        // Drawn last, over the pair, as a gauge over its panel.
        auto& gauge = parent.add<ColorLayer>(kPureRed, Size{10, 8});
        gauge.setPosition({5, 5});
        parent.setPosition({100.3, 99.8});
        return Group{&parent, &gauge, &count};
    };
    const std::array groups{group(denseEngine.scene().add<SteadyLayer>()), group(denseEngine.scene().add<Node>())};
    const auto& [steady, plain] = groups;
    const auto drawOnly = [&](const Group& shown) {
        for (const Group& each : groups) each.root->setVisible(&each == &shown);
        return dense.capture(denseEngine);
    };
    const auto differing = [](const Bitmap& one, const Bitmap& other) {
        return std::ranges::count_if(std::views::iota(std::size_t{0}, one.pixels.size()),
                                     [&](std::size_t index) { return one.pixels[index] != other.pixels[index]; });
    };
    // Its picture, a pixel larger each way than what the pair covers, is filled once where the pair fills two
    // layers in part, a third more.
    const double picturePixels = (120 * 1.5 + 1) * (110 * 1.5 + 1);
    const double mostLive = 100 * 8 * 1.5 * 1.5 + 60 * 40 * 1.5 * 1.5;
    struct Case {
        const char* what;
        std::function<void(const Group&, int)> change;
    };
    const Case cases[] = {
        {"a number", [](const Group& each, int frame) { each.count->setText(std::to_string(frame * 7)); }},
        {"a gauge",
         [](const Group& each, int frame) {
             each.gauge->setContentSize({10.0 + frame * 8, 8});
         }},
    };
    for (const auto& [what, change] : cases) {
        SCOPED_TRACE(what);
        for (int frame = 0; frame < 3 * SteadyLayer::kSteadyFrames; ++frame) {
            for (const Group& each : groups) change(each, frame);
            const Bitmap direct = drawOnly(plain);
            const Bitmap flattened = drawOnly(steady);
            EXPECT_EQ(differing(flattened, direct), 0) << frame;
            if (frame > SteadyLayer::kSteadyFrames) {
                EXPECT_LT(dense.filledPixels(), picturePixels + mostLive) << frame;
            }
        }
    }
}

TEST_F(GlRendererTest, ASteadyLayersPictureHoldsThePixelsOfItsChildrenWhereverTheyAreFilteredHalfwayBetweenTexels) {
    // Five real pixels to four design pixels, as in a window of 1420 x 800.
    HeadlessDisplay dense(assets, log, {1420, 800});
    Engine denseEngine(assets, log, &dense.renderer());
    // Rows of one texel, light and dark, which filtering mixes wherever a pixel falls between two.
    Bitmap stripes{16, 16};
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 16; ++column) stripes.pixels.push_back(row % 2 == 0 ? kWhite : Color{40, 60, 80});
    }
    stripes.savePng(assets.fullPath("stripes.png"));
    const auto group = [&](Node& parent, double x) {
        for (int step = 0; step < 8; ++step) {
            auto& sprite = parent.add<Sprite>("stripes.png");
            sprite.setAnchor({0, 0});
            sprite.setScale(1 + step * 0.1);
            sprite.setPosition({x + step * 30, 100 + step * 0.2});
        }
    };
    auto& steady = denseEngine.scene().add<SteadyLayer>();
    group(steady, 0);
    auto& plain = denseEngine.scene().add<Node>();
    group(plain, 300);
    for (int frame = 0; frame <= SteadyLayer::kSteadyFrames; ++frame) dense.draw(denseEngine);
    const Bitmap shot = dense.capture(denseEngine);
    int differing = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < 300 * 5 / 4; ++x) differing += shot.at(x, y) != shot.at(x + 300 * 5 / 4, y);
    }
    EXPECT_EQ(differing, 0);
}

TEST_F(GlRendererTest, ACoarseLayerIsFilledAtTheDesignsDensityUnderSharpControlsAndOverWhatIsBeforeIt) {
    // Two design pixels to a real one each way, on a processor that fills every pixel.
    HeadlessDisplay dense(assets, log, {2272, 1280});
    Engine denseEngine(assets, log, &dense.renderer());
    Node& denseScene = denseEngine.scene();
    denseScene.add<ColorLayer>(kPureGreen, Size{100, 640});
    auto& field = denseScene.add<CoarseLayer>();
    field.add<ColorLayer>(kPureBlue, Size{1036, 640}).setPosition({100, 0});
    field.add<ColorLayer>(kWhite, Size{1, 640}).setPosition({200, 0});
    // Text in the layer is drawn after it, over what comes later in it, and sharp.
    auto& label = field.add<Label>("H");
    label.setStyle({.face = Face::Display, .size = 40});
    label.setPosition({700, 300});
    field.add<ColorLayer>(kPureRed, Size{100, 100}).setPosition({650, 250});
    denseScene.add<ColorLayer>(kWhite, Size{1, 640}).setPosition({300, 0});

    const Bitmap shot = dense.capture(denseEngine);
    const auto row = [&](int from, int to) {
        std::vector<int> reds;
        for (int x = from; x < to; ++x) reds.push_back(shot.at(x, 500).r);
        return reds;
    };
    // The line in the layer is spread over twice as many pixels, at half the strength; the one after it is not.
    EXPECT_THAT(row(398, 404), testing::ElementsAre(0, 64, 191, 191, 64, 0));
    EXPECT_THAT(row(598, 604), testing::ElementsAre(0, 0, 255, 255, 0, 0));
    const Rect letter{1300, 500, 200, 200};
    const auto inked = [](Color pixel) { return pixel.g > 10; };
    EXPECT_GT(countPixels(shot, letter, inked), 1000);
    EXPECT_LT(countPixels(shot, letter, [](Color pixel) { return pixel.g > 10 && pixel.g < 245; }),
              countPixels(shot, letter, inked) / 8);
    // What lay under the layer shows where it draws nothing.
    EXPECT_THAT(shot.at(100, 500), LooksLike(kPureGreen));
    EXPECT_THAT(shot.at(1000, 500), LooksLike(kPureBlue));
    // The green strip and the white line at full density, the layer's fill at a quarter and the layer once.
    const double screen = 2272 * 1280;
    EXPECT_LT(dense.filledPixels(), screen * (100.0 / 1136 + 1.0 / 4 + 1 + 0.03));
}

TEST_F(GlRendererTest, ACoarseFieldLooksTheSameWithWhatItsSolidShapesHideLeftOut) {
    // A picture large enough for a page of its own: solid in the middle, fading out over its outer 16 texels, with
    // a solid bar a texel wide beside a clear gap, too narrow for anything to be read from it alone.
    constexpr int kSide = 300;
    constexpr int kFade = 16;
    constexpr int kBar = 40;
    Bitmap soft{kSide, kSide};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int edge = std::min({x, y, kSide - 1 - x, kSide - 1 - y});
            const bool gap = x >= kFade && x < kBar + 4 && x != kBar;
            const auto alpha = static_cast<std::uint8_t>(gap ? 0 : std::min(255, edge * 255 / kFade));
            soft.pixels.push_back(Color{static_cast<std::uint8_t>(x * 255 / kSide), 80,
                                        static_cast<std::uint8_t>(y * 255 / kSide), alpha});
        }
    }
    soft.savePng(assets.fullPath("soft.png"));
    struct Placed {
        Vec2 at;
        double degrees;
        double scale;
        Color tint;
        Blend blend = Blend::Normal;
    };
    // From the back to the front: overlapping, turned and tinted, one lit onto the rest, one inside a stencil.
    const Placed crowd[] = {
        {{300, 300}, 0, 1, kWhite},       {{420, 320}, 30, 1.4, kWhite}, {{520, 260}, -15, 0.8, kPureRed},
        {{380, 250}, 75, 0.6, kWhite},    {{600, 360}, 0, 0.3, kWhite},  {{460, 300}, 10, 0.7, kWhite, Blend::Add},
        {{700, 300}, 45, 1.2, kPureBlue}, {{760, 330}, -30, 1, kWhite},
    };
    const auto capture = [&](int opacity) {
        HeadlessDisplay dense(assets, log, {2272, 1280});
        Engine denseEngine(assets, log, &dense.renderer());
        auto& field = denseEngine.scene().add<CoarseLayer>();
        field.add<ColorLayer>(kPureGreen, kScreen);
        for (const auto& [at, degrees, scale, tint, blend] : crowd) {
            auto& figure = field.add<Sprite>("soft.png");
            figure.setPosition(at);
            figure.setRotation(degrees);
            figure.setScale(scale);
            figure.setColor(tint);
            figure.setBlend(blend);
            figure.setOpacity(opacity);
        }
        const auto stencil = std::make_shared<ColorLayer>(denseEngine, kWhite, Size{200, 100});
        stencil->setPosition({650, 250});
        field.add<ClippingNode>(stencil, false).add<Sprite>("soft.png").setPosition({700, 300});
        field.add<Sprite>("soft.png").setPosition({740, 280});
        // A tint over the right half, in front of every middle, as the red rim over a struck player is.
        field.add<ColorLayer>(Color{200, 0, 0, 90}, Size{568, 640}).setPosition({568, 0});
        return dense.capture(denseEngine);
    };
    // A shape that lets a little through everywhere hides nothing, so nothing is left out of the field.
    const Bitmap cut = capture(255);
    const Bitmap whole = capture(254);
    ASSERT_EQ(cut.pixels.size(), whole.pixels.size());
    int differing = 0;
    for (std::size_t index = 0; index < cut.pixels.size(); ++index) {
        const Color one = cut.pixels[index];
        const Color other = whole.pixels[index];
        constexpr int kRounding = 3;
        const auto near = [](int a, int b) { return std::abs(a - b) <= kRounding; };
        if (!near(one.r, other.r) || !near(one.g, other.g) || !near(one.b, other.b)) ++differing;
    }
    EXPECT_EQ(differing, 0);
    // The solid figures do hide the green ground where they stand.
    EXPECT_THAT(cut.at(600, 1280 - 600), testing::Not(LooksLike(kPureGreen)));
}

TEST_F(GlRendererTest, ASolidMiddleHidesNothingThatShowsAtAnySizeOfItsPictureThatItsShapeReads) {
    // Solid but for clear bands that end the solid rectangles next to clear texels, at other places in each halving
    // of it; and odd in size, so that a halving's texels lie further apart in it than in the picture.
    constexpr int kWidth = 303;
    constexpr int kHeight = 299;
    Bitmap banded{kWidth, kHeight};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool clear = x < 3 || y < 5 || (x >= 285 && x < 290) || (y >= 150 && y < 152) || x == kWidth - 1;
            banded.pixels.push_back(clear ? Color{0, 0, 0, 0} : Color{200, 120, 40, 255});
        }
    }
    banded.savePng(assets.fullPath("banded.png"));
    HeadlessDisplay dense(assets, log, {2272, 1280});
    Engine denseEngine(assets, log, &dense.renderer());
    // Drawn small once, the picture has its halvings from then on.
    denseEngine.scene().add<Sprite>("banded.png").setScale(0.2);
    dense.draw(denseEngine);
    struct Case {
        const char* what;
        double scale;
        double degrees;
    };
    // One pixel of the field is a design pixel, so a texel of the picture is 1 / scale of them.
    const Case cases[] = {
        {"the picture itself, magnified", 1.7, 0},
        {"the picture itself", 1, 10},
        {"halved once", 0.6, 0},
        {"halved twice, turned", 0.3, 35},
        {"halved three times", 0.16, 0},
        // Where rounding has some of the triangles of its outline read the one and some the other.
        {"between the picture and its first halving", std::numbers::sqrt2 / 2, 33},
        {"between the first and second halvings", std::numbers::sqrt2 / 4, 0},
        {"between the first and second halvings, turned", std::numbers::sqrt2 / 4, 45},
    };
    const auto capture = [&](const Case& shown, bool stencilled) {
        denseEngine.scene().removeAllChildren();
        Node* field = &denseEngine.scene().add<CoarseLayer>();
        // A stencil that lets everything through leaves every shape within it without a middle.
        if (stencilled) field = &field->add<ClippingNode>(box(Rect::of(kScreen)), false);
        field->add<ColorLayer>(kPureGreen, kScreen);
        auto& figure = field->add<Sprite>("banded.png");
        figure.setPosition({500.3, 320.6});
        figure.setScale(shown.scale);
        figure.setRotation(shown.degrees);
        return dense.capture(denseEngine);
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        const Bitmap whole = capture(shown, true);
        const Bitmap hiding = capture(shown, false);
        EXPECT_GT(dense.depthPixels(), 0);
        ASSERT_EQ(hiding.pixels.size(), whole.pixels.size());
        std::size_t differing = 0;
        for (std::size_t index = 0; index < whole.pixels.size(); ++index) {
            differing += whole.pixels[index] == hiding.pixels[index] ? 0 : 1;
        }
        EXPECT_EQ(differing, 0U);
    }
}

TEST_F(GlRendererTest, AnOutlineLeavesOutNothingThatShowsAtAnySizeOfItsPictureThatItsShapeReads) {
    // Clear but for a block, a texel that juts out along a diagonal and a half-clear edge; odd in size, so that a
    // halving's texels lie further apart in it than in the picture. The same picture with faint texels in its
    // corners shows the same around the block, drawn whole.
    constexpr int kWidth = 303;
    constexpr int kHeight = 299;
    constexpr std::array<int, 4> kBlock{101, 93, 201, 213};  // Left, top, right, bottom.
    const auto picture = [&](const std::string& path, bool faintCorners) {
        Bitmap bitmap{kWidth, kHeight, std::vector(kWidth * kHeight, kTransparent)};
        const auto at = [&](int x, int y) -> Color& { return bitmap.pixels[y * kWidth + x]; };
        for (int y = kBlock[1]; y < kBlock[3]; ++y) {
            for (int x = kBlock[0]; x < kBlock[2]; ++x) at(x, y) = y == kBlock[1] ? Color{255, 255, 255, 128} : kWhite;
        }
        at(215, 226) = kWhite;
        if (faintCorners) {
            for (const auto& [x, y] : {std::pair{0, 0}, {kWidth - 1, 0}, {0, kHeight - 1}, {kWidth - 1, kHeight - 1}}) {
                at(x, y) = {255, 255, 255, 1};
            }
        }
        bitmap.savePng(assets.fullPath(path));
    };
    picture("cut.png", false);
    picture("whole.png", true);
    // Drawn small once, each picture has its halvings from then on.
    for (const char* path : {"cut.png", "whole.png"}) scene.add<Sprite>(path).setScale(0.2);
    display.draw(engine);
    struct Case {
        const char* what;
        double scale;
        double degrees;
        double mostFilled;  ///< Of the area around the texels that show, where it is upright.
        /// Where some of the triangles of a shape read the one size and some the other, drawn whole and cut they
        /// read each where others do, and so filter further in other places.
        bool betweenSizes = false;
    };
    const Case cases[] = {
        {"the picture itself, magnified", 1.7, 0, 1.1},
        {"the picture itself", 1, 10, 0},
        {"halved once", 0.6, 0, 1.22},
        {"halved twice, turned", 0.3, 35, 0},
        {"halved three times", 0.16, 0, 0},
        // Where rounding has some of the triangles of its outline read the one and some the other.
        {"between the picture and its first halving", std::numbers::sqrt2 / 2, 33, 0, true},
        {"between the first and second halvings", std::numbers::sqrt2 / 4, 0, 0, true},
        {"between the first and second halvings, turned", std::numbers::sqrt2 / 4, 45, 0, true},
    };
    const Vec2 place{568.3, 320.6};
    const auto capture = [&](const char* path, const Case& shown) {
        scene.removeAllChildren();
        auto& figure = scene.add<Sprite>(path);
        figure.setPosition(place);
        figure.setScale(shown.scale);
        figure.setRotation(shown.degrees);
        const Bitmap shot = display.capture(engine, kPureBlue);
        return std::pair{shot, display.filledPixels()};
    };
    for (const Case& shown : cases) {
        SCOPED_TRACE(shown.what);
        const auto [cut, cutFilled] = capture("cut.png", shown);
        const auto [whole, wholeFilled] = capture("whole.png", shown);
        EXPECT_LT(cutFilled, 0.6 * wholeFilled);
        EXPECT_THAT(cut.at(static_cast<int>(place.x), static_cast<int>(place.y)), LooksLike(kWhite));
        // From the block's top left to the far corner of the texel that juts out.
        const double showingArea = (216 - kBlock[0]) * (227 - kBlock[1]) * shown.scale * shown.scale;
        if (shown.mostFilled > 0) {
            EXPECT_LE(cutFilled, shown.mostFilled * showingArea);
        }
        // Around the block, well away from the faint corners, whatever shows drawn whole shows cut too; only the
        // rounding of the other triangles' texture points may colour it a level apart.
        std::size_t leftOut = 0;
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x) {
                if ((Vec2{static_cast<double>(x), static_cast<double>(y)} - place).length() > 120 * shown.scale + 8) {
                    continue;
                }
                const Color shownWhole = whole.at(x, y);
                const int fromBackground =
                    std::max({std::abs(shownWhole.r - kPureBlue.r), std::abs(shownWhole.g - kPureBlue.g),
                              std::abs(shownWhole.b - kPureBlue.b)});
                leftOut += fromBackground > 1 && cut.at(x, y) == kPureBlue ? 1 : 0;
            }
        }
        if (!shown.betweenSizes) {
            EXPECT_EQ(leftOut, 0U);
        }
    }
}

TEST_F(GlRendererTest, ACoarseFieldWritesTheDepthsOfASolidMiddleOnlyWhereAShapeBeforeItLiesBehindIt) {
    HeadlessDisplay dense(assets, log, {2272, 1280});
    Engine denseEngine(assets, log, &dense.renderer());
    struct Case {
        const char* what;
        std::vector<Rect> boxes;  ///< Solid fills, from the back to the front.
        double depths;            ///< In the field's pixels, one a design pixel.
    };
    const Case cases[] = {
        {"a box over the ground", {Rect::of(kScreen), {500, 300, 100, 100}}, 100 * 100},
        {"a box alone", {{500, 300, 100, 100}}, 0},
        {"two boxes apart", {{100, 100, 100, 100}, {300, 100, 50, 50}}, 0},
        {"one box over another", {{100, 100, 100, 100}, {150, 150, 100, 40}}, 100 * 40},
        {"a box over one of two", {{100, 100, 100, 100}, {700, 100, 80, 80}, {120, 120, 20, 30}}, 20 * 30},
    };
    for (const auto& [what, boxes, depths] : cases) {
        SCOPED_TRACE(what);
        denseEngine.scene().removeAllChildren();
        auto& field = denseEngine.scene().add<CoarseLayer>();
        for (const Rect& area : boxes) field.add<ColorLayer>(kPureRed, area.size()).setPosition({area.x, area.y});
        const Bitmap shot = dense.capture(denseEngine);
        EXPECT_DOUBLE_EQ(dense.depthPixels(), depths);
        // What is drawn does not change, since a middle hides only what lies behind it.
        for (const Rect& area : boxes) {
            const Vec2 centre = area.center();
            EXPECT_THAT(shot.at(static_cast<int>(centre.x * 2), static_cast<int>(centre.y * 2)), LooksLike(kPureRed));
        }
    }
}

TEST_F(GlRendererTest, ACoarseFieldDrawsNoShapeThatASolidMiddleInFrontOfItHidesWholly) {
    HeadlessDisplay dense(assets, log, {2272, 1280});
    Engine denseEngine(assets, log, &dense.renderer());
    struct Case {
        const char* what;
        Vec2 behind;  ///< Where the figure behind the solid picture stands.
        int calls;    ///< More than with no figure behind.
        bool shows;
    };
    // The picture hides what lies under it from half a texel within its edges, where filtering stops reading what
    // lies around it, and a little further in for the rasteriser's rounding: from two pixels and a third.
    const Case cases[] = {
        {"wholly behind it", {420, 220}, 0, false},
        {"just within its middle", {402.5, 202.5}, 0, false},
        {"reaching beyond its middle but not its edge", {401.5, 202.5}, 1, false},
        {"reaching beyond its edge", {380, 220}, 1, true},
    };
    const auto capture = [&](std::optional<Vec2> behind) {
        denseEngine.scene().removeAllChildren();
        auto& field = denseEngine.scene().add<CoarseLayer>();
        field.add<ColorLayer>(kPureGreen, kScreen);
        // A picture of a page of its own, drawn apart from the others.
        if (behind) addPicture(field, *behind, 300, kPureRed, kWhite.withAlpha(128)).setScale(0.4);
        addPicture(field, {400, 200}, 64, kPureBlue, kPureBlue).setScale(4);
        return std::pair{dense.capture(denseEngine), dense.drawCalls()};
    };
    const auto [alone, callsAlone] = capture(std::nullopt);
    for (const auto& [what, behind, calls, shows] : cases) {
        SCOPED_TRACE(what);
        const auto [shot, callsWith] = capture(behind);
        EXPECT_EQ(callsWith - callsAlone, calls);
        EXPECT_EQ(shot.pixels != alone.pixels, shows);
    }
}

TEST_F(GlRendererTest, ACrowdedFieldIsDrawnCoarserTillItThinsAndEachChangeIsDrawnWhole) {
    HeadlessDisplay dense(assets, log, {2272, 1280}, HeadlessDisplay::Drawing::Changes);
    Engine denseEngine(assets, log, &dense.renderer());
    auto& field = denseEngine.scene().add<CoarseLayer>();
    // Layers that each fill the field once more, over pictures whose edges a coarser field draws softer.
    for (int index = 0; index < 4; ++index) {
        addPicture(field, {100.0 + 230 * index, 150.0 + 40 * index}, 120, kPureRed, kPureBlue).setRotation(20);
    }
    // They leave a strip at the right, where a box that moves alone fills the field about once.
    std::vector<ColorLayer*> layers;
    for (int index = 0; index < 10; ++index) {
        layers.push_back(&field.add<ColorLayer>(kWhite.withAlpha(12), Size{1000, kScreen.height}));
    }
    auto& box = field.add<ColorLayer>(kPureGreen, Size{20, 20});
    struct Step {
        const char* what;
        std::size_t layers;
        double density;  ///< Of the frame, chosen from how often the last one filled its field.
    };
    constexpr double kCrowded = GlRenderer::kCrowdedDensity;
    constexpr double kFine = GlRenderer::kCoarseDensity;
    const Step steps[] = {
        {"the first frame of a crowd", 10, kFine},
        {"after it", 10, kCrowded},
        {"thinned", 3, kCrowded},
        {"after it", 3, kFine},
        // Between the marks, it stays as it was.
        {"almost crowded", 7, kFine},
        {"after it", 7, kFine},
        {"crowded again", 10, kFine},
        {"after it", 10, kCrowded},
        {"almost calm", 7, kCrowded},
        {"after it", 7, kCrowded},
        // A small part of the field, drawn alone, tells too little of it.
        {"the box alone moves", 7, kCrowded},
        {"after it", 7, kCrowded},
    };
    for (std::size_t index = 0; index < std::size(steps); ++index) {
        const Step& step = steps[index];
        SCOPED_TRACE(fmt::format("{}: {}", index, step.what));
        for (std::size_t layer = 0; layer < layers.size(); ++layer) layers[layer]->setVisible(layer < step.layers);
        // The box moves a little in every frame, which alone would be drawn as a small part.
        box.setPosition({1010.0 + 8 * static_cast<double>(index), 500});
        dense.draw(denseEngine);
        EXPECT_DOUBLE_EQ(dense.fieldDensity(), step.density);
        // Drawn afresh, as a frame, where that keeps the density: a frame that changes it is drawn whole, and so
        // shows what drawing it afresh does.
        if (index + 1 < std::size(steps) && steps[index + 1].density != step.density) continue;
        const Bitmap shown = dense.pixels();
        EXPECT_TRUE(shown.pixels == dense.captureAfresh(denseEngine).pixels);
    }
}

TEST_F(GlRendererTest, AFrameIsClearedOnlyWhereItsFirstShapeLeavesSomethingOfTheClearToShow) {
    // At twice the design's density, with ten rows of margin above the screen and below it.
    HeadlessDisplay dense(assets, log, {2272, 1300});
    Engine denseEngine(assets, log, &dense.renderer());
    auto& before = denseEngine.scene().add<ColorLayer>(kPureBlue, Size{10, 10});
    auto& field = denseEngine.scene().add<CoarseLayer>();
    auto& ground = field.add<ColorLayer>(kPureGreen, kScreen);
    field.add<ColorLayer>(kPureRed, Size{100, 100}).setPosition({500, 300});
    struct Case {
        Rect ground;
        int opacity;
        bool afterAnother;  ///< Whether the field is drawn over something, and so scaled up with blending.
        bool clearsField;
        bool clearsScreen;
    };
    const Case cases[] = {
        {Rect::of(kScreen), 255, false, false, false}, {{-30, -20, 1200, 700}, 255, false, false, false},
        {{1, 0, 1135, 640}, 255, false, true, false},  {{0, 0, 1136, 639}, 255, false, true, false},
        {Rect::of(kScreen), 254, false, true, false},  {Rect::of(kScreen), 255, true, false, true},
        {{1, 0, 1135, 640}, 255, true, true, true},
    };
    const double margins = 2272.0 * 20;
    const double screen = 2272.0 * 1280;
    const double fieldPixels = 1136.0 * 640;
    for (const auto& [area, opacity, afterAnother, clearsField, clearsScreen] : cases) {
        // After a frame that covered all, whose green would stay where a frame neither clears nor draws.
        before.setVisible(false);
        ground.setContentSize(kScreen);
        ground.setPosition({0, 0});
        ground.setOpacity(255);
        dense.draw(denseEngine);
        before.setVisible(afterAnother);
        ground.setContentSize(area.size());
        ground.setPosition({area.x, area.y});
        ground.setOpacity(opacity);
        const Bitmap shot = dense.capture(denseEngine);
        SCOPED_TRACE(testing::Message() << area.x << ", " << area.y << ", " << area.width << " x " << area.height
                                        << ", opacity " << opacity << (afterAnother ? ", after another" : ""));
        EXPECT_EQ(dense.clearedPixels(), margins + (clearsScreen ? screen : 0) + (clearsField ? fieldPixels : 0));
        const Color groundColor = shot.at(200, 650);
        EXPECT_THAT(shot.at(0, 650), LooksLike(area.x > 0 ? kBlack : groundColor));
        EXPECT_THAT(shot.at(1000, 1289), LooksLike(area.top() < kScreen.height ? kBlack : groundColor));
        EXPECT_THAT(shot.at(1100, 710), LooksLike(kPureRed));
        EXPECT_THAT(shot.at(1000, 1299), LooksLike(kBlack));
    }
}

/// A canvas of the screen's size at twice the design's density, painted with a node in every frame.
class DenseCanvas final : public Node {
public:
    DenseCanvas(Engine& engine, NodePtr content)
        : Node(engine, kScreen),
          canvas_("", {kScreen.width * 2, kScreen.height * 2}, 2),
          content_(std::move(content)) {}

private:
    void draw(const Pen& pen) const override {
        pen.renderer.drawInto(canvas_, [&] { content_->visit(Pen{pen.renderer}); });
        pen.stamp(canvas_, Rect::of(canvas_.pixelSize()), Rect::of(contentSize()));
    }

    Texture canvas_;
    NodePtr content_;
};

TEST_F(GlRendererTest, ACoarseLayerStaysSharpWhereFillingItCoarseGainsLittleOrCannotBeDone) {
    struct Case {
        const char* name;
        Size window;
        /// Puts the layer into the scene, and answers the node that shows it.
        std::function<Node&(Node& scene, const NodePtr& layer)> place;
    };
    const auto inStencil = [](Node& scene, const NodePtr& layer) -> Node& {
        auto stencil = std::make_shared<ColorLayer>(scene.engine(), kWhite, Size{1136, 640});
        auto& clip = scene.add<ClippingNode>(stencil, false);
        clip.addChild(layer);
        return clip;
    };
    const auto inCanvas = [](Node& scene, const NodePtr& layer) -> Node& { return scene.add<DenseCanvas>(layer); };
    const Case cases[] = {
        {"the default window, at one and a quarter times the design's density",
         {1420, 800},
         [](Node& scene, const NodePtr& layer) -> Node& {
             scene.addChild(layer);
             return *layer;
         }},
        {"in a stencil", {2272, 1280}, inStencil},
        {"in a canvas", {2272, 1280}, inCanvas},
    };
    for (const auto& [name, window, place] : cases) {
        SCOPED_TRACE(name);
        HeadlessDisplay dense(assets, log, window);
        Engine denseEngine(assets, log, &dense.renderer());
        const auto layer = std::make_shared<CoarseLayer>(denseEngine);
        layer->add<ColorLayer>(kWhite, Size{1, 640}).setPosition({200, 0});
        place(denseEngine.scene(), layer);
        dense.draw(denseEngine);
        const Bitmap shot = dense.capture(denseEngine);
        // A line a design pixel wide, drawn at the window's own density: no pixel of it is spread out half lit.
        const double density = window.width / 1136;
        const Rect around{std::floor(196 * density), 300, std::ceil(8 * density), 1};
        EXPECT_EQ(countPixels(shot, around, [](Color pixel) { return pixel.r > 10 && pixel.r < 245; }), 0);
        EXPECT_EQ(countPixels(shot, around, [](Color pixel) { return pixel.r >= 245; }), std::round(density));
    }
}

TEST_F(GlRendererTest, AnOutlineRingsTheFillAndStaysUnderIt) {
    auto& label = scene.add<Label>("I");
    label.setStyle(
        {.face = Face::Display, .size = 60, .top = kWhite, .bottom = kWhite, .outline = 3, .outlineColor = kPureRed});
    label.setPosition({100, 100});
    const Bitmap shot = display.capture(engine);
    std::string row;  // One letter for each run of a colour across the stem.
    for (int x = 60; x < 140; ++x) {
        const Color pixel = shot.at(x, 100);
        const char kind = areAlike(pixel, kWhite)     ? 'w'
                          : areAlike(pixel, kPureRed) ? 'r'
                          : areAlike(pixel, kBlack)   ? 'b'
                                                      : '~';
        if (kind != '~' && (row.empty() || row.back() != kind)) row += kind;
    }
    EXPECT_EQ(row, "brwrb");
    EXPECT_GE(countPixels(shot, {60, 100, 80, 1}, [](Color pixel) { return areAlike(pixel, kPureRed); }), 4);
}

}  // namespace
}  // namespace mg
