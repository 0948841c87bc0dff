/*
 * Tests the hit shapes of the monster models, which are a body outline and a head circle for each
 * pose. Small helpers grade a single shot, measure the bounds of a table and look for outlines
 * that cross themselves. The tests then compare graded shots, table sizes and bounds with fixed
 * values, and check which poses and models share their shapes.
 */
#include "data/monsters/HitShapes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

namespace mg {
namespace {

using testing::ElementsAreArray;

enum class Hit { Miss, Body, Head };

const HitShapes& shapesOf(const std::string& shortName) {
    return hitShapesOf("pelterno_" + shortName);
}

// The outline decides first, so a point in the head circle but outside the body is still a miss.
// The circle merely turns a body hit into a head hit.
Hit bullet(const std::string& model, int pose, double x, double y) {
    const HitShapes& shapes = shapesOf(model);
    if (!polygonContains(bodyOfPose(shapes.hurt, pose), x, y)) return Hit::Miss;
    return headOfPose(shapes.head, pose).contains(x, y) ? Hit::Head : Hit::Body;
}

/// Left, right, bottom, top.
std::array<int, 4> boundsOf(HurtTable polygons) {
    // The limits start inside out, so the first point replaces all four. This works for
    // coordinates within 1000 of the origin; an empty table returns the starting values.
    std::array<int, 4> bounds{1000, -1000, 1000, -1000};
    for (const BodyPolygon polygon : polygons) {
        for (const auto [x, y] : polygon) {
            bounds = {std::min(bounds[0], x), std::max(bounds[1], x), std::min(bounds[2], y), std::max(bounds[3], y)};
        }
    }
    return bounds;
}

// Two edges cross when each one's ends lie strictly on opposite sides of the other. Touching or
// collinear edges give a product of 0 and do not count.
bool crossesItself(BodyPolygon polygon) {
    const auto turn = [](ShapePoint a, ShapePoint b, ShapePoint c) {
        // The sign tells on which side of the line from a to b the point c lies. The factor 1.0
        // makes the result a double, because callers multiply two of them: 100000 * 100000 would
        // overflow an int.
        return 1.0 * (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        // Starting at i + 2 skips the neighbouring edge, which shares a corner. The closing edge
        // also meets edge 0, but there d equals a, so the turn is 0 and no crossing is reported.
        for (std::size_t j = i + 2; j < polygon.size(); ++j) {
            const ShapePoint a = polygon[i], b = polygon[i + 1], c = polygon[j], d = polygon[(j + 1) % polygon.size()];
            if (turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0) return true;
        }
    }
    return false;
}

TEST(HitShapes, GradeABulletByTheOutlineAndThenTheHeadCircle) {
    const struct {
        const char* model;
        int pose;
        double x, y;
        Hit hit;
    } shots[] = {
        {"monster1", 1, -20, 190, Hit::Head},
        {"monster1", 1, 0, 100, Hit::Body},
        {"monster1", 1, 100, 100, Hit::Miss},
        {"monster1", 2, -20, 190, Hit::Miss},
        // On the outline itself.
        {"monster1", 1, -11, 217, Hit::Miss},
        {"monster1", 1, -2, 201, Hit::Head},
        // Radii of -1 and 0.
        {"monster2", 2, -40, 147, Hit::Head},
        {"monster2", 2, -39, 147, Hit::Body},
        {"monster2", 2, -40, 148, Hit::Body},
        {"monster4", 12, 44, 138, Hit::Head},
        {"monster4", 12, 44, 139, Hit::Body},
        // The whole of a mid-stride docker can be hit, and a rearing dog is above the ground.
        {"monster1", 8, 0, 100, Hit::Body},
        {"monster1", 8, 20, 100, Hit::Body},
        {"dog1", 3, 0, 100, Hit::Body},
        {"dog1", 3, 16, 163, Hit::Head},
        {"dog1", 3, 0, -100, Hit::Miss},
        // What a monster at scale 0 maps every shot to.
        {"monster1", 1, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN(), Hit::Miss},
    };
    for (const auto& shot : shots) {
        EXPECT_EQ(bullet(shot.model, shot.pose, shot.x, shot.y), shot.hit)
            << shot.model << " pose " << shot.pose << " at " << shot.x << ", " << shot.y;
    }
}

TEST(HitShapes, EveryTableHasItsPosesAsSimpleOutlinesThatFillTheModelsBounds) {
    const struct {
        const char* model;
        std::size_t outlines, points, heads;
        std::array<int, 4> bounds;
    } tables[] = {
        {"monster1", 28, 30, 28, {-132, 118, -2, 254}}, {"monster2", 14, 30, 14, {-90, 87, -7, 221}},
        {"monster3", 14, 30, 14, {-129, 79, -23, 239}}, {"monster4", 14, 30, 14, {-80, 58, -42, 207}},
        {"dog1", 14, 30, 14, {-40, 48, -9, 190}},       {"boss1", 14, 30, 14, {-100, 89, -5, 280}},
        {"boss2", 14, 30, 14, {-100, 155, -9, 233}},    {"monster10", 8, 15, 28, {-48, 42, -4, 87}},
        {"monster11", 8, 15, 14, {-240, 39, -2, 280}},
    };
    for (const auto& table : tables) {
        SCOPED_TRACE(table.model);
        const HitShapes& shapes = shapesOf(table.model);
        // Outlines and heads are counted separately because the numbers can differ: monster10 has
        // 8 outlines for 28 heads.
        EXPECT_EQ(shapes.hurt.size(), table.outlines);
        EXPECT_EQ(shapes.head.size(), table.heads);
        EXPECT_EQ(boundsOf(shapes.hurt), table.bounds);
        for (const BodyPolygon& outline : shapes.hurt) {
            EXPECT_EQ(outline.size(), table.points);
            // The last outline of monster11 is exempt from the crossing check. It is recognised by
            // address, so the loop variable must stay a reference; a copy would never match.
            const bool wedges = &outline == &shapesOf("monster11").hurt.back();
            EXPECT_TRUE(wedges || !crossesItself(outline));
        }
    }
    // The full model name is needed: without the prefix that shapesOf() adds, the lookup throws.
    EXPECT_THROW(hitShapesOf("monster1"), std::out_of_range);
}

TEST(HitShapes, RepeatedPosesAndSpareModelsShareTheirShapes) {
    EXPECT_THAT(bodyOfPose(shapesOf("monster3").hurt, 6), ElementsAreArray(bodyOfPose(shapesOf("monster3").hurt, 5)));
    const HurtTable dog = shapesOf("dog1").hurt;
    // Poses 11 to 14 repeat 7 to 10.
    for (int pose = 7; pose <= 10; ++pose)
        EXPECT_THAT(bodyOfPose(dog, pose + 4), ElementsAreArray(bodyOfPose(dog, pose)));

    for (const auto& [spare, source] :
         {std::pair{"monster12", "monster3"}, {"monster13", "monster4"}, {"monster14", "monster4"}}) {
        // Equal addresses show that the outlines are the same table, not a copy. The heads are
        // compared by content, so they may be stored twice.
        EXPECT_EQ(shapesOf(spare).hurt.data(), shapesOf(source).hurt.data()) << spare;
        EXPECT_THAT(shapesOf(spare).head, ElementsAreArray(shapesOf(source).head)) << spare;
    }
    EXPECT_THAT(shapesOf("monster11").head, ElementsAreArray(shapesOf("monster2").head));
}

}  // namespace
}  // namespace mg
