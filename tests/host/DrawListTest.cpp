/*
 * Checks a list that stands in for a renderer: it records a frame, tells where the frame differs
 * from the last, and replays a part of it onto a target. A frame goes through `begin`, the drawing
 * calls, `changedAreas` and `drawPart`, though tests of a single stage skip the others. Most
 * expectations are exact rectangles in design pixels, at two real pixels each. The target is
 * either a transcript of calls or a model screen, which also keeps backdrops so that frames using
 * them can be compared with frames drawn straight.
 */
#include "host/DrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <chrono>
#include <map>

#include "engine/draw/Texture.h"

namespace mg {
namespace {

using testing::ElementsAre;

/// Writes down every call, with the nesting of clips, as one line each.
class Transcript final : public Renderer {
public:
    // Differs from the density of 2 that the tests pass to `begin`, so a list that merely passed
    // on its target's density would be noticed.
    double pixelDensity() const override { return 3; }
    void prepare(const Texture& /*texture*/) override { lines.emplace_back("prepare"); }
    void drawQuad(const Quad& quad, const Paint& paint) override { lines.push_back(describe("quad", quad, paint)); }
    void drawTriangles(std::span<const Vertex> vertices, const Paint& paint) override {
        lines.push_back(describe("triangles", vertices, paint));
    }
    void clipToRect(const Rect& rect, const Drawing& content) override {
        lines.push_back(fmt::format("clip {} {} {} {} (", rect.x, rect.y, rect.width, rect.height));
        content();
        lines.emplace_back(")");
    }
    void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) override {
        lines.push_back(inverted ? "outside (" : "inside (");
        stencil();
        lines.emplace_back(") show (");
        content();
        lines.emplace_back(")");
    }
    void drawInto(const Texture& /*canvas*/, const Drawing& content) override {
        lines.emplace_back("canvas (");
        content();
        lines.emplace_back(")");
    }
    void drawCoarse(const Drawing& content) override {
        lines.emplace_back("coarse (");
        content();
        lines.emplace_back(")");
    }

    std::vector<std::string> lines;

private:
    // Colour and texture coordinates are left out, and any texture reads as "picture", so two
    // shapes that differ in these alone give the same line.
    static std::string describe(const char* kind, std::span<const Vertex> vertices, const Paint& paint) {
        std::string text = fmt::format("{} {}{}", kind, paint.texture != nullptr ? "picture" : "fill",
                                       paint.blend == Blend::Add ? " added" : "");
        for (const Vertex& vertex : vertices) text += fmt::format(" {},{}", vertex.x, vertex.y);
        return text;
    }
};

// Stands for what a renderer holds of a texture. A texture whose residence is null counts as one
// that the renderer has not seen.
struct Resident final : Texture::Residence {
    explicit Resident(int serial = 0) : serial(serial) {}
    int serial;  ///< Tells apart what different uploads of a texture hold.
};

// The corners run from x, y along the bottom, then up and back. All texture coordinates are 0, so
// a test that cares which part of a picture is shown sets them itself.
Quad square(double x, double y, double side, Color color = kWhite) {
    const auto corner = [&](double cornerX, double cornerY) {
        return Vertex{static_cast<float>(cornerX), static_cast<float>(cornerY), 0, 0, color};
    };
    return {corner(x, y), corner(x + side, y), corner(x + side, y + side), corner(x, y + side)};
}

class DrawListTest : public testing::Test {
protected:
    // Without a residence the picture would count as unseen, and each frame that shows it would
    // report its area as changed.
    DrawListTest() { picture.residence = std::make_unique<Resident>(); }

    /// Draws a frame, and answers where it differs from the one before.
    std::vector<Rect> frame(const std::function<void(Renderer&)>& draw) {
        // The frame listed here also becomes the one that the next call is compared with, so a
        // test sets up its "before" simply by calling this and ignoring the answer.
        list.begin(2);
        draw(list);
        return list.changedAreas();
    }

    // The list draws onto the target, so the target is declared first and outlives it.
    Transcript target;
    // Whether a picture is opaque is decided here by its path, whichever part of it is asked
    // about.
    DrawList list{target, [](const Texture& texture, const Rect& /*part*/) { return texture.path() == "opaque.png"; }};
    Texture picture{"picture.png", {8, 8}, 1};
    Texture canvas{"", {8, 8}, 1};
};

TEST_F(DrawListTest, ReplaysEveryShapeInItsClipsAndPaintsACanvasAtOnce) {
    const Vertex corner{1, 2, 0, 0, kWhite};
    const auto scene = [&](Renderer& renderer) {
        renderer.drawCoarse([&] {
            renderer.drawQuad(square(0, 0, 4), {});
            renderer.clipToRect({0, 0, 2, 2}, [&] { renderer.drawQuad(square(1, 1, 4), {&picture}); });
        });
        renderer.clipToRect({1, 1, 5, 5}, [&] {
            renderer.drawQuad(square(2, 2, 1), {&picture, Blend::Add});
            renderer.clipToStencil(
                [&] {
                    renderer.drawTriangles(std::array{corner, corner, corner}, {});
                },
                true, [&] { renderer.drawQuad(square(3, 3, 1), {&picture}); });
        });
        renderer.drawInto(canvas, [&] { renderer.drawQuad(square(5, 5, 1), {}); });
        renderer.drawQuad(square(6, 6, 1), {&canvas});
    };
    // The same scene drawn without a list is the reference for what the replay must give.
    Transcript direct;
    scene(direct);

    list.begin(2);
    scene(list);
    EXPECT_EQ(list.pixelDensity(), 2);
    // The canvas is painted while the frame is listed, before anything else is drawn.
    EXPECT_THAT(target.lines, ElementsAre("canvas (", "quad fill 5,5 6,5 6,6 5,6", ")"));
    // Drops the canvas lines checked above, so that what follows is the replay alone.
    target.lines.clear();
    list.drawPart(Rect::of(kScreen));
    std::vector<std::string> expected = direct.lines;
    // The last four lines are "canvas (", its quad, ")" and the square that shows the canvas. The
    // first three go, because the list passed them on while the frame was being listed and must
    // not replay them.
    expected.erase(expected.end() - 4, expected.end() - 1);
    EXPECT_EQ(target.lines, expected);
}

TEST_F(DrawListTest, LeavesOutClipsAndCoarseLayersThatHoldNothing) {
    list.begin(2);
    // Emptiness carries outwards: the clip holds nothing, so the coarse layer, which holds just
    // that clip, is left out as well.
    list.drawCoarse([&] { list.clipToRect({0, 0, 2, 2}, [] {}); });
    list.clipToRect({1, 1, 5, 5}, [&] {
        list.drawCoarse([] {});
        list.drawQuad(square(2, 2, 1), {});
    });
    list.drawPart(Rect::of(kScreen));
    EXPECT_THAT(target.lines, ElementsAre("clip 1 1 5 5 (", "quad fill 2,2 3,2 3,3 2,3", ")"));
}

// A changed shape reports its bounds with two design pixels added on each side: a square of side 2
// at 100, 100 gives 98, 98, 6, 6. Whole vectors are compared, so the order of the areas counts
// too.
TEST_F(DrawListTest, AFrameDiffersOnlyWhereAShapeDiffersFromTheLastOne) {
    const Vertex corner{10, 10, 0, 0, kWhite};
    Texture unseen{"unseen.png", {8, 8}, 1};
    const Rect aside{902, 502, 6, 6};  // Where the moving square of each case was drawn last, with a margin.
    struct Case {
        const char* what;
        std::function<void(Renderer&)> change;
        std::vector<Rect> changed;
    };
    const Case cases[] = {
        {"the same square", [](Renderer& renderer) { renderer.drawQuad(square(904, 504, 2), {}); }, {}},
        {"the square gone", [](Renderer&) {}, {aside}},
        {"the one square moved",
         [](Renderer& renderer) { renderer.drawQuad(square(100, 100, 2), {}); },
         {{98, 98, 6, 6}, aside}},
        {"its tint", [](Renderer& renderer) { renderer.drawQuad(square(904, 504, 2, kBlack), {}); }, {aside}},
        {"its paint", [&](Renderer& renderer) { renderer.drawQuad(square(904, 504, 2), {&picture}); }, {aside}},
        {"a picture that the renderer has not seen",
         [&](Renderer& renderer) {
             renderer.drawQuad(square(904, 504, 2), {});
             renderer.drawQuad(square(20, 20, 2), {&unseen});
         },
         {{18, 18, 6, 6}}},
        {"a picture that the renderer has not seen, out of sight",
         [&](Renderer& renderer) {
             renderer.drawQuad(square(904, 504, 2), {});
             // One square lies past the screen's width and the other past its height, so even an
             // unseen picture adds no area there.
             renderer.drawQuad(square(2000, 20, 2), {&unseen});
             renderer.drawQuad(square(20, 700, 2), {&unseen});
         },
         {}},
        {"the one square moved out of sight",
         [](Renderer& renderer) { renderer.drawQuad(square(1200, 100, 2), {}); },
         {aside}},
        {"a painted canvas",
         [&](Renderer& renderer) {
             // The painting is empty and no shape of this frame shows the canvas, yet painting one
             // marks the whole screen as changed.
             renderer.drawInto(canvas, [] {});
             renderer.drawQuad(square(904, 504, 2), {});
         },
         {Rect::of(kScreen)}},
        {"a clip around it",
         [](Renderer& renderer) {
             // The square stays where it was, but the clip around it is new, so the clip's whole
             // rectangle is reported. It takes in the square's own area, 902 to 908 across.
             renderer.clipToRect({900, 500, 50, 50}, [&] { renderer.drawQuad(square(904, 504, 2), {}); });
         },
         {{900, 500, 50, 50}}},
        {"a coarse layer around it",
         [](Renderer& renderer) { renderer.drawCoarse([&] { renderer.drawQuad(square(904, 504, 2), {}); }); },
         {aside}},
        {"a moved square in a coarse layer",
         [](Renderer& renderer) { renderer.drawCoarse([&] { renderer.drawQuad(square(100, 100, 2), {}); }); },
         {{98, 98, 6, 6}, aside}},
        {"triangles in a stencil",
         [&](Renderer& renderer) {
             // The stencil is new but has no rectangle of its own, so the area comes from the
             // content it holds: the unmoved square.
             renderer.clipToStencil([] {}, false, [&] { renderer.drawQuad(square(904, 504, 2), {}); });
             renderer.drawTriangles(std::array{corner, corner, corner}, {});
         },
         {aside, {8, 8, 4, 4}}},
    };
    for (const auto& [what, change, changed] : cases) {
        // Two squares, far apart, of which the second may change; then the same frame with the change.
        const auto draw = [&](Renderer& renderer, bool changes) {
            renderer.drawQuad(square(0, 0, 10, kBlack), {&picture});
            if (changes) {
                change(renderer);
            } else {
                renderer.drawQuad(square(904, 504, 2), {});
            }
            // Comes after the change in drawing order. With a shape more or fewer before it, it
            // must still be matched with itself and not be reported.
            renderer.drawQuad(square(1000, 0, 10), {&picture});
        };
        // Puts the unchanged frame back, so that what the case before drew has no part in the
        // comparison.
        frame([&](Renderer& renderer) { draw(renderer, false); });
        frame([&](Renderer& renderer) { draw(renderer, false); });
        EXPECT_EQ(frame([&](Renderer& renderer) { draw(renderer, true); }), changed) << what;
    }
}

TEST_F(DrawListTest, AShapeMoreOrLessInAClipAroundTheScreenChangesOnlyWhereItIs) {
    const Rect screen = Rect::of(kScreen);
    // Small squares along a line, at these places.
    const auto shapes = [](Renderer& renderer, const std::vector<double>& places) {
        for (const double x : places) renderer.drawQuad(square(x, 100, 4), {});
    };
    const auto inClip = [&](std::vector<double> inside, std::vector<double> after) {
        // The returned function outlives this call, so it holds copies of the places. `shapes`
        // lives as long as the test and is taken by reference.
        return [=, &shapes](Renderer& renderer) {
            renderer.clipToRect(screen, [&] { shapes(renderer, inside); });
            shapes(renderer, after);
        };
    };
    const auto inStencil = [&](std::vector<double> inside, std::vector<double> after) {
        return [=, &shapes](Renderer& renderer) {
            renderer.clipToStencil([&] { shapes(renderer, {0}); }, false, [&] { shapes(renderer, inside); });
            shapes(renderer, after);
        };
    };
    struct Case {
        const char* what;
        std::function<void(Renderer&)> before;
        std::function<void(Renderer&)> after;
        std::vector<Rect> changed;
    };
    // In the last case the squares at 10 and 500 are drawn in the same order before and after, but
    // the second has moved into the clip. That counts as a change of the clip itself, so its whole
    // rectangle, here the screen, is reported.
    const Case cases[] = {
        {"a shape added in the clip", inClip({10, 900}, {}), inClip({10, 500, 900}, {}), {{498, 98, 8, 8}}},
        {"a shape gone from a stencil's content, with a shape after it",
         inStencil({500, 900}, {1000}),
         inStencil({900}, {1000}),
         {{498, 98, 8, 8}}},
        {"a shape added after the clip while the one before it went into it",
         inClip({10}, {500}),
         inClip({10, 500}, {900}),
         {screen}},
    };
    for (const auto& [what, before, after, changed] : cases) {
        frame(before);
        frame(before);
        EXPECT_EQ(frame(after), changed) << what;
        // A shape that goes must report the same area as one that comes, since either way the
        // pixels there have to be drawn again.
        EXPECT_EQ(frame(before), changed) << what << ", and back";
    }
}

TEST_F(DrawListTest, APictureThatTheRendererHasNotSeenDiffersOnlyWhereItsClipShowsIt) {
    Texture unseen{"unseen.png", {8, 8}, 1};
    const auto draw = [&](Renderer& renderer) {
        renderer.clipToRect({0, 0, 100, 100}, [&] {
            // With its margin it spans 97 to 121 across and 48 to 72 up. The clip ends at 100,
            // which leaves 97, 48, 3, 24.
            renderer.drawQuad(square(99, 50, 20), {&unseen});
            // Wholly outside its clip, it is never drawn, and so never seen.
            renderer.drawQuad(square(300, 50, 20), {&unseen});
        });
    };
    frame(draw);
    // Both frames are the same. The picture still counts as changed because the transcript uploads
    // nothing, so its residence stays null.
    EXPECT_EQ(frame(draw), (std::vector<Rect>{{97, 48, 3, 24}}));
}

TEST_F(DrawListTest, WhatMovesUnderAnOpaqueShapeThatHidesItInBothFramesChangesNothing) {
    Texture opaque{"opaque.png", {8, 8}, 1};
    // An unseen picture would itself be reported as changed, whatever moved beneath it.
    opaque.residence = std::make_unique<Resident>();
    const auto draw = [&](double x) {
        // `x` is copied because it ends with the outer call, while the pictures live on in the
        // test.
        return [&, x](Renderer& renderer) {
            renderer.drawQuad(square(x, 100, 10), {});
            renderer.drawQuad(square(50, 50, 200), {&opaque});
        };
    };
    // The opaque square covers 50 to 250 both ways. The places at 100 and 120, with their margins,
    // reach from 98 to 132 and stay under it. When the square then moves to 300, its new place
    // alone is reported, as the old one was hidden.
    frame(draw(100));
    EXPECT_EQ(frame(draw(120)), std::vector<Rect>{});
    // Once out from under it, it shows.
    EXPECT_EQ(frame(draw(300)), (std::vector<Rect>{{298, 98, 14, 14}}));
}

TEST_F(DrawListTest, WhatMovesUnderTheSolidMiddleOfAPictureChangesNothingButAtItsEdgeItShows) {
    Texture framed{"framed.png", {100, 100}, 1};
    framed.residence = std::make_unique<Resident>();
    // Solid but for a border of ten texels.
    DrawList framedList{target, [&](const Texture& texture, const Rect& part) {
                            // The part comes in texture coordinates from 0 to 1, so ten of a
                            // hundred texels on each side leave 0.1 to 0.9 solid.
                            return &texture == &framed && part.x >= 0.1 && part.y >= 0.1 && part.right() <= 0.9 &&
                                   part.top() <= 0.9;
                        }};
    const auto frameWith = [&](double x) {
        framedList.begin(2);
        framedList.drawQuad(square(x, 200, 10), {});
        // 200 design pixels, 400 real ones, for its 100 texels.
        Quad picture = square(100, 100, 200);
        // Each entry is a corner's index with its u and v. v falls as y rises: the bottom corners,
        // 0 and 1, have v 1 and the top ones have 0.
        for (auto& [corner, u, v] : {std::tuple{0, 0, 1}, {1, 1, 1}, {2, 1, 0}, {3, 0, 0}}) {
            picture[corner].u = static_cast<float>(u);
            picture[corner].v = static_cast<float>(v);
        }
        framedList.drawQuad(picture, {&framed});
        return framedList.changedAreas();
    };
    // The picture lies from 100 to 300 with two design pixels to a texel, so its border takes 20
    // and the solid middle runs from 120 to 280. The moves between 150 and 160 touch 148 to 172,
    // well within it.
    frameWith(150);
    EXPECT_EQ(frameWith(160), std::vector<Rect>{});
    // Within the border, and as far as filtering reads from it, it may show through.
    EXPECT_EQ(frameWith(105), (std::vector<Rect>{{103, 198, 14, 14}}));
    // The new place, 116 to 130, reaches into the border by a few pixels and so counts whole.
    // Joined with the old one, 103 to 117, it gives 103 to 130.
    EXPECT_EQ(frameWith(118), (std::vector<Rect>{{103, 198, 27, 14}}));
}

TEST_F(DrawListTest, AChangedAreaStopsWhereAnOpaqueShapeThatLiesRightAcrossItHidesAllUnderIt) {
    Texture opaque{"opaque.png", {8, 8}, 1};
    opaque.residence = std::make_unique<Resident>();
    const auto rectangle = [](const Rect& area, Color color = kWhite) {
        const auto corner = [&](double x, double y) {
            return Vertex{static_cast<float>(x), static_cast<float>(y), 0, 0, color};
        };
        return Quad{corner(area.x, area.y), corner(area.right(), area.y), corner(area.right(), area.top()),
                    corner(area.x, area.top())};
    };
    // What moves changes 98 to 132 across and 98 to 122 up; a bar covers its side from 110 on, or from 120 back.
    struct Case {
        const char* what;
        Quad bar;
        Paint paint;
        Rect changed;
    };
    // A bar cuts the area only if it spans it from side to side. From 110 up it leaves 98 to 110,
    // a height of 12; on the left up to 110 it leaves 110 to 132, a width of 22. The bar that
    // starts at 100 misses the strip from 98, so nothing is cut.
    const Case cases[] = {
        {"along the top", rectangle({0, 110, 400, 100}), {&opaque}, {98, 98, 34, 12}},
        {"along the bottom", rectangle({0, 0, 400, 110}), {&opaque}, {98, 110, 34, 12}},
        {"down the left", rectangle({0, 0, 110, 400}), {&opaque}, {110, 98, 22, 24}},
        {"down the right", rectangle({120, 0, 100, 400}), {&opaque}, {98, 98, 22, 24}},
        {"short of one side", rectangle({100, 110, 300, 100}), {&opaque}, {98, 98, 34, 24}},
        {"translucent", rectangle({0, 110, 400, 100}, kWhite.withAlpha(254)), {&opaque}, {98, 98, 34, 24}},
        {"with holes", rectangle({0, 110, 400, 100}), {&picture}, {98, 98, 34, 24}},
    };
    for (const auto& [what, bar, paint, changed] : cases) {
        for (const double x : {100, 110}) {
            list.begin(2);
            list.drawQuad(square(x, 100, 20), {});
            list.drawQuad(bar, paint);
        }
        // Asked once, after the second frame: `begin` is enough to make the first the one to
        // compare with.
        const std::vector<Rect> areas = list.changedAreas();
        // Stops the test here on any other count, because the lines below read the first area.
        ASSERT_EQ(areas.size(), 1) << what;
        // Found to within a real pixel, half a design pixel here, on the side of drawing more.
        EXPECT_NEAR(areas[0].x, changed.x, 0.5) << what;
        EXPECT_NEAR(areas[0].y, changed.y, 0.5) << what;
        EXPECT_NEAR(areas[0].right(), changed.right(), 0.5) << what;
        EXPECT_NEAR(areas[0].top(), changed.top(), 0.5) << what;
        // An area too large merely costs some drawing, while one too small would leave old pixels
        // on the screen. So the tolerance is allowed outwards and not inwards.
        EXPECT_LE(areas[0].x, changed.x) << what;
        EXPECT_LE(areas[0].y, changed.y) << what;
        EXPECT_GE(areas[0].right(), changed.right()) << what;
        EXPECT_GE(areas[0].top(), changed.top()) << what;
    }
}

TEST_F(DrawListTest, WhatAnOpaqueUprightShapeHidesInAPartIsLeftOut) {
    Texture opaque{"opaque.png", {8, 8}, 1};
    const Rect part{10, 10, 20, 20};
    struct Case {
        const char* what;
        Quad cover;
        Paint paint;
        bool hides;
    };
    // Swaps left and right as a flipped picture does. The outline is the same upright rectangle
    // with its corners in another order, so it must still hide what is under it.
    Quad mirrored = square(5, 5, 30);
    std::swap(mirrored[0].x, mirrored[1].x);
    std::swap(mirrored[2].x, mirrored[3].x);
    // One corner moves from 35 to 36, so the shape is no longer an upright rectangle. It still
    // covers the part, 10 to 30, but a shape that is askew is not taken to hide anything.
    Quad turned = square(5, 5, 30);
    turned[2].x += 1;
    const Case cases[] = {
        {"an opaque picture", square(5, 5, 30), {&opaque}, true},
        {"mirrored", mirrored, {&opaque}, true},
        {"a fill", square(5, 5, 30), {}, true},
        {"exactly the part", square(10, 10, 20), {}, true},
        {"a translucent tint", square(5, 5, 30, kWhite.withAlpha(254)), {&opaque}, false},
        {"a picture with holes", square(5, 5, 30), {&picture}, false},
        {"added light", square(5, 5, 30), {&opaque, Blend::Add}, false},
        {"askew", turned, {&opaque}, false},
        {"short of the part", square(11, 5, 30), {&opaque}, false},
    };
    for (const auto& [what, cover, paint, hides] : cases) {
        list.begin(2);
        list.drawQuad(square(0, 0, 100), {});
        list.drawQuad(cover, paint);
        // A clip above the cover, to show that what is drawn later stays in whether or not the
        // cover hides the ground.
        list.clipToRect(part, [&] { list.drawQuad(square(12, 12, 2), {}); });
        target.lines.clear();
        list.drawPart(part);
        // The clip takes three lines, its opening, its square and its end, and the cover takes
        // one. The ground is the fifth, and is missing when the cover hides it.
        EXPECT_EQ(target.lines.size(), hides ? 4 : 5) << what;
    }
}

TEST_F(DrawListTest, AreasThatLieCloseAreDrawnAsOneManyAsOneThatHoldsThemAllAndWhatTheyShareOnce) {
    const auto squares = [&](int count, double spacing) {
        return [=](Renderer& renderer) {
            for (int index = 0; index < count; ++index) renderer.drawQuad(square(10 + index * spacing, 10, 10), {});
        };
    };
    // Zero squares make an empty frame, so all that the next frame draws is new.
    frame(squares(0, 0));
    // Squares at 10 and 22 give areas from 8 to 22 and from 20 to 34, which join into one 26 wide.
    // A spacing of 100, below, keeps them apart.
    EXPECT_THAT(frame(squares(2, 12)), ElementsAre(Rect{8, 8, 26, 14}));
    frame(squares(0, 0));
    EXPECT_EQ(frame(squares(2, 100)), (std::vector<Rect>{{8, 8, 14, 14}, {108, 8, 14, 14}}));
    frame(squares(0, 0));
    // The last of the hundred starts at 10 + 99 * 11 = 1099, so with margins the area runs from 8
    // to 1111.
    EXPECT_THAT(frame(squares(100, 11)), ElementsAre(Rect{8, 8, 99 * 11 + 14, 14}));
    // Two that overlap too little to be joined share a corner, which only the first of them draws.
    const auto corners = [](Renderer& renderer) {
        renderer.drawQuad(square(10, 10, 100), {});
        renderer.drawQuad(square(70, 70, 100), {});
    };
    frame(squares(0, 0));
    // The areas are 8 to 112 and 68 to 172 both ways, and share 68 to 112. The first stays whole.
    // The second loses the shared corner and is split into the strip above 112 and the piece to
    // the right of it.
    EXPECT_EQ(frame(corners), (std::vector<Rect>{{8, 8, 104, 104}, {68, 112, 104, 60}, {112, 68, 60, 44}}));
}

TEST_F(DrawListTest, ACrowdOfChangedShapesIsDrawnAsOneAreaAtOnce) {
    // As in a fight: hundreds of moving parts that overlap here and there.
    const auto crowd = [](double shift) {
        return [shift](Renderer& renderer) {
            // The remainders scatter the squares in the same way on every run: number 28 stands at
            // 36, 364 with a side of 68. The shift then moves each of them, so that all 600 differ
            // between the frames.
            for (int index = 0; index < 600; ++index) {
                renderer.drawQuad(square(index * 37 % 1000 + shift, index * 53 % 560, 40 + index % 30), {});
            }
        };
    };
    frame(crowd(0));
    const auto started = std::chrono::steady_clock::now();
    // The measured time covers listing the second frame and finding its areas, not drawing them.
    const std::vector<Rect> areas = frame(crowd(1));
    const auto spent = std::chrono::steady_clock::now() - started;
    ASSERT_EQ(areas.size(), 1U);
    // The square at 0 would reach to -2 with its margin, but an area ends at the edge of the
    // screen.
    EXPECT_EQ(areas[0].x, 0);
    EXPECT_GT(areas[0].right(), 1000);
    // Well under two frames' time, even under the sanitizers on a busy machine.
    EXPECT_LT(spent, std::chrono::milliseconds(30));
}

/// A screen that shows shapes, each written down with the clips that hold it and the pixels of its texture, and that
/// keeps a backdrop as such a list. So what it shows can be compared with what drawing the frame straight would show.
class Screen final : public Renderer {
public:
    double pixelDensity() const override { return density; }
    void prepare(const Texture& /*texture*/) override {}
    void drawQuad(const Quad& quad, const Paint& paint) override { show("quad", quad, paint); }
    void drawTriangles(std::span<const Vertex> vertices, const Paint& paint) override {
        show("triangles", vertices, paint);
    }
    void clipToRect(const Rect& rect, const Drawing& content) override {
        within(fmt::format("clip {} {} {} {}", rect.x, rect.y, rect.width, rect.height), content);
    }
    void clipToStencil(const Drawing& stencil, bool inverted, const Drawing& content) override {
        std::vector<std::string> shape;
        // Lends the current list to the stencil, so that its shapes are collected apart. They then
        // become part of the clip's name, and a mask moved from 20 to 30 changes the line of each
        // shape shown through it.
        std::swap(shape, *into_);
        stencil();
        std::swap(shape, *into_);
        within(fmt::format("{} [{}]", inverted ? "outside" : "inside", fmt::join(shape, ", ")), content);
    }
    void drawInto(const Texture& canvas, const Drawing& content) override {
        // The count is written into each shape that shows the canvas, so a backdrop kept before
        // the canvas was painted anew gives different lines from a straight drawing.
        ++paintings_[&canvas];
        std::vector<std::string> ignored;
        // The content runs, but its lines go into a list that is thrown away, because painting a
        // canvas shows nothing on the screen.
        std::swap(ignored, *into_);
        content();
        std::swap(ignored, *into_);
    }

    /// What drawing straight shows.
    std::vector<std::string> straight(const std::function<void(Renderer&)>& draw) {
        std::vector<std::string> lines;
        // Sets aside what is already shown and puts it back afterwards. Uploads and painting
        // counts are shared with the list's drawing, so this has to run after it: uploading an
        // unseen picture first would hide from the list that it was unseen.
        std::swap(lines, shown);
        draw(*this);
        std::swap(lines, shown);
        return lines;
    }

    DrawList::Backdrop backdrop() {
        // The first function keeps a backdrop by drawing the content into `kept`, and answers
        // whether it is complete. The second shows the kept one, or answers false if it no longer
        // fits the window.
        return {[this](const Drawing& content) {
                    ++keptFrames;
                    // A newly kept backdrop has the window's present size, which ends the misfit
                    // that a resize caused.
                    fits = true;
                    kept.clear();
                    into_ = &kept;
                    content();
                    into_ = &shown;
                    // A picture that had to wait is missing from it.
                    if (!holdsAll && !kept.empty()) kept.pop_back();
                    return holdsAll;
                },
                [this] {
                    if (!fits) return false;
                    ++backdropsShown;
                    // The lines are copied as they were when kept, with their old density, uploads
                    // and painting counts. A backdrop shown after any of these changed therefore
                    // fails the comparison.
                    shown.insert(shown.end(), kept.begin(), kept.end());
                    return true;
                }};
    }

    double density = 2;
    bool holdsAll = true;  ///< Whether a backdrop holds all that is drawn into it.
    bool fits = true;      ///< Whether a backdrop fits the window, as it does once kept.
    std::vector<std::string> shown;
    std::vector<std::string> kept;
    int keptFrames = 0;
    int backdropsShown = 0;

private:
    void show(const char* kind, std::span<const Vertex> vertices, const Paint& paint) {
        std::string text = fmt::format("{}{} at {}", clips_, kind, density);
        if (const Texture* texture = paint.texture) {
            // Drawing uploads what the renderer has not seen.
            if (texture->residence == nullptr) texture->residence = std::make_unique<Resident>(++uploads_);
            text += fmt::format(" {} {} {}", texture->path(), static_cast<const Resident&>(*texture->residence).serial,
                                paintings_[texture]);
        }
        for (const Vertex& vertex : vertices) text += fmt::format(" {},{} {}", vertex.x, vertex.y, vertex.color.a);
        into_->push_back(text);
    }
    // Clips nest by adding to a prefix that each shape's line starts with, as in "clip 50 50 800
    // 500 / quad". The outer prefix is put back afterwards, so that the next shape does not
    // inherit this clip.
    void within(const std::string& clip, const Drawing& content) {
        const std::string outer = clips_;
        clips_ += clip + " / ";
        content();
        clips_ = outer;
    }

    // Points at the list being written: `shown`, or `kept` while a backdrop is drawn. It points
    // into this very object, so a copied screen would write into the first one's lists.
    std::vector<std::string>* into_ = &shown;
    std::string clips_;
    std::map<const Texture*, int> paintings_;
    int uploads_ = 0;
};

TEST_F(DrawListTest, ABackdropShowsOnlyWhatItsFrameWouldDrawUnderWhatMoves) {
    // The ground, in which a stencil and a clip hold a still shape and one that moves, under a translucent cover.
    struct Ground {
        std::uint8_t tint = 255;
        double x = 100;
        bool square = true;
        bool inClip = false;
        double mask = 20;
        bool paintsCanvas = false;
        bool forgetsPicture = false;
        double density = 2;
        bool holdsAll = true;
        bool resizes = false;
        bool coarse = false;
    };
    const auto ground = [&](Renderer& renderer, const Ground& ground, int frame) {
        renderer.drawQuad(square(0, 0, 1136), {&picture});
        if (ground.square) renderer.drawQuad(square(ground.x, 100, 300, kWhite.withAlpha(ground.tint)), {});
        renderer.drawQuad(square(700, 100, 20), {&canvas});
        renderer.clipToStencil([&] { renderer.drawQuad(square(ground.mask, 20, 1000), {&picture}); }, false,
                               [&] {
                                   renderer.clipToRect({50, 50, 800, 500}, [&] {
                                       if (ground.inClip) renderer.drawQuad(square(70, 70, 50), {});
                                       renderer.drawQuad(square(60, 60, 50), {&picture});
                                       // The one shape that moves by itself, a pixel each frame
                                       // from 400 to 439. What is drawn before it can go into a
                                       // backdrop, while the square after it and the cover over
                                       // everything come later in the order.
                                       renderer.drawQuad(square(400 + frame, 300, 40), {&picture});
                                       renderer.drawQuad(square(200, 200, 10), {});
                                   });
                               });
    };
    const auto scene = [&](Renderer& renderer, const Ground& changed, int frame) {
        if (changed.coarse) {
            renderer.drawCoarse([&] { ground(renderer, changed, frame); });
        } else {
            ground(renderer, changed, frame);
        }
        renderer.drawQuad(square(0, 0, 1136, kBlack.withAlpha(90)), {&picture});
    };
    struct Case {
        const char* what;
        Ground changed;
        bool keptAgain;  ///< Whether, with the change kept, a backdrop is kept again.
    };
    const Case cases[] = {
        {"a tint under it", {.tint = 200}, true},
        {"a shape moved under it", {.x = 120}, true},
        {"a shape gone from under it", {.square = false}, true},
        {"a shape added in its clip, under it", {.inClip = true}, true},
        {"the shape of its stencil", {.mask = 30}, true},
        {"a canvas painted anew", {.paintsCanvas = true}, true},
        {"a picture that the renderer has let go", {.forgetsPicture = true}, true},
        {"another density", {.density = 3}, true},
        {"a tint under it, and a backdrop that lacks a picture", {.tint = 200, .holdsAll = false}, false},
        {"a window of another size", {.resizes = true}, true},
        {"all of it in a coarse layer", {.coarse = true}, true},
    };
    for (const auto& [what, changed, keptAgain] : cases) {
        Screen screen;
        // No picture counts as opaque here, so the large pictures leave nothing out and the lines
        // can be compared one for one.
        DrawList moving{screen, [](const Texture&, const Rect&) { return false; }, screen.backdrop()};
        for (int frame = 0; frame < 40; ++frame) {
            const bool changes = frame >= 5;
            // Five frames of the plain ground let a backdrop be kept first. From the sixth on the
            // change stays, so the old backdrop has to be given up and a new one may follow.
            const Ground ground = changes ? changed : Ground{};
            screen.holdsAll = ground.holdsAll;
            if (frame == 5 && ground.resizes) screen.fits = false;
            screen.density = ground.density;
            // Done before the frame is listed, so that the list meets the picture without a
            // residence. Showing it uploads it again under a new number.
            if (frame == 5 && ground.forgetsPicture) picture.residence.reset();
            const auto draw = [&](Renderer& renderer) {
                // Painted here and not in `scene`, because the straight drawing below repeats
                // `scene` and would otherwise raise the canvas's count a second time.
                if (frame == 5 && ground.paintsCanvas) renderer.drawInto(canvas, [] {});
                scene(renderer, ground, frame);
            };
            screen.shown.clear();
            moving.begin(ground.density);
            draw(moving);
            moving.changedAreas();
            moving.drawPart(Rect::of(kScreen));
            EXPECT_EQ(screen.shown, screen.straight([&](Renderer& renderer) { scene(renderer, ground, frame); }))
                << what << ", frame " << frame;
            if (frame == 4) {
                // Kept in the third frame in which the same shape moved, and shown since.
                EXPECT_EQ(screen.keptFrames, 1) << what;
                // Counting from frame 0, the third frame is number 2, so the backdrop was shown in
                // frames 2, 3 and 4.
                EXPECT_EQ(screen.backdropsShown, 3) << what;
            }
        }
        // An attempt that reports a missing picture still raises `keptFrames`, but the list does
        // not count it as kept. So the case with `holdsAll` false also reaches two attempts, while
        // `kept()` is not above zero.
        EXPECT_EQ(moving.kept() > 0, keptAgain) << what;
        // Half a second after the last.
        EXPECT_EQ(screen.keptFrames, 2) << what;
    }
}

}  // namespace
}  // namespace mg
