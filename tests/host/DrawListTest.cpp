#include "host/DrawList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/core.h>

#include "engine/draw/Texture.h"

namespace mg {
namespace {

using testing::ElementsAre;

/// Writes down every call, with the nesting of clips, as one line each.
class Transcript final : public Renderer {
public:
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

    std::vector<std::string> lines;

private:
    static std::string describe(const char* kind, std::span<const Vertex> vertices, const Paint& paint) {
        std::string text = fmt::format("{} {}{}", kind, paint.texture != nullptr ? "picture" : "fill",
                                       paint.blend == Blend::Add ? " added" : "");
        for (const Vertex& vertex : vertices) text += fmt::format(" {},{}", vertex.x, vertex.y);
        return text;
    }
};

struct Resident final : Texture::Residence {};

Quad square(double x, double y, double side, Color color = kWhite) {
    const auto corner = [&](double cornerX, double cornerY) {
        return Vertex{static_cast<float>(cornerX), static_cast<float>(cornerY), 0, 0, color};
    };
    return {corner(x, y), corner(x + side, y), corner(x + side, y + side), corner(x, y + side)};
}

class DrawListTest : public testing::Test {
protected:
    DrawListTest() { picture.residence = std::make_unique<Resident>(); }

    /// Draws a frame, and answers where it differs from the one before.
    std::vector<Rect> frame(const std::function<void(Renderer&)>& draw) {
        list.begin(2);
        draw(list);
        return list.changedAreas();
    }

    Transcript target;
    DrawList list{target, [](const Texture& texture) { return texture.path() == "opaque.png"; }};
    Texture picture{"picture.png", {8, 8}, 1};
    Texture canvas{"", {8, 8}, 1};
};

TEST_F(DrawListTest, ReplaysEveryShapeInItsClipsAndPaintsACanvasAtOnce) {
    const Vertex corner{1, 2, 0, 0, kWhite};
    const auto scene = [&](Renderer& renderer) {
        renderer.drawQuad(square(0, 0, 4), {});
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
    Transcript direct;
    scene(direct);

    list.begin(2);
    scene(list);
    EXPECT_EQ(list.pixelDensity(), 2);
    // The canvas is painted while the frame is listed, before anything else is drawn.
    EXPECT_THAT(target.lines, ElementsAre("canvas (", "quad fill 5,5 6,5 6,6 5,6", ")"));
    target.lines.clear();
    list.replay(Rect::of(kScreen));
    std::vector<std::string> expected = direct.lines;
    expected.erase(expected.end() - 4, expected.end() - 1);
    EXPECT_EQ(target.lines, expected);
}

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
        {"a painted canvas",
         [&](Renderer& renderer) {
             renderer.drawInto(canvas, [] {});
             renderer.drawQuad(square(904, 504, 2), {});
         },
         {Rect::of(kScreen)}},
        {"a clip around it",
         [](Renderer& renderer) {
             renderer.clipToRect({900, 500, 50, 50}, [&] { renderer.drawQuad(square(904, 504, 2), {}); });
         },
         {{900, 500, 50, 50}}},
        {"triangles in a stencil",
         [&](Renderer& renderer) {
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
            renderer.drawQuad(square(1000, 0, 10), {&picture});
        };
        frame([&](Renderer& renderer) { draw(renderer, false); });
        frame([&](Renderer& renderer) { draw(renderer, false); });
        EXPECT_EQ(frame([&](Renderer& renderer) { draw(renderer, true); }), changed) << what;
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
    Quad mirrored = square(5, 5, 30);
    std::swap(mirrored[0].x, mirrored[1].x);
    std::swap(mirrored[2].x, mirrored[3].x);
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
        list.clipToRect(part, [&] { list.drawQuad(square(12, 12, 2), {}); });
        target.lines.clear();
        list.replay(part);
        EXPECT_EQ(target.lines.size(), hides ? 4 : 5) << what;
    }
}

TEST_F(DrawListTest, AreasThatLieCloseAreDrawnAsOneAndManyAsOneThatHoldsThemAll) {
    const auto squares = [&](int count, double spacing) {
        return [=](Renderer& renderer) {
            for (int index = 0; index < count; ++index) renderer.drawQuad(square(index * spacing, 0, 10), {});
        };
    };
    frame(squares(0, 0));
    EXPECT_THAT(frame(squares(2, 12)), ElementsAre(Rect{-2, -2, 26, 14}));
    frame(squares(0, 0));
    EXPECT_EQ(frame(squares(2, 100)), (std::vector<Rect>{{-2, -2, 14, 14}, {98, -2, 14, 14}}));
    frame(squares(0, 0));
    EXPECT_THAT(frame(squares(100, 11.5)), ElementsAre(Rect{-2, -2, 99 * 11.5 + 14, 14}));
}

}  // namespace
}  // namespace mg
