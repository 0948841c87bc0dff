/*
 * Finds the hit shapes of a model by its armature name, picks the body polygon or head circle of
 * one pose, and tests whether a point lies inside. An unknown model or pose throws instead of
 * counting as a miss.
 */
#include "data/monsters/HitShapes.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/monsters/FixedShapes.h"
#include "data/monsters/TracedShapes.h"
#include "engine/scene/PolygonNode.h"

namespace mg {
namespace {

using namespace shapes;

// Some models borrow shapes: the eleventh monster has its own body but the second one's head, so a
// change to a shared table reaches each model that names it.
constexpr HitShapes kModels[] = {
    {"pelterno_monster1", kMonster1Hurt, kMonster1Head},
    {"pelterno_monster2", kMonster2Hurt, kMonster2Head},
    {"pelterno_monster3", kMonster3Hurt, kMonster3Head},
    {"pelterno_monster4", kMonster4Hurt, kMonster4Head},
    {"pelterno_dog1", kDog1Hurt, kDog1Head},
    {"pelterno_boss1", kBoss1Hurt, kBoss1Head},
    // No shot tests the rest: flying models are hit by a fixed circle, and no monster uses the others.
    {"pelterno_boss2", kBoss2Hurt, kBoss2Head},
    {"pelterno_monster10", kMonster10Hurt, kMonster10Head},
    {"pelterno_monster11", kMonster11Hurt, kMonster2Head},
    {"pelterno_monster12", kMonster3Hurt, kMonster3Head},
    {"pelterno_monster13", kMonster4Hurt, kMonster4Head},
    {"pelterno_monster14", kMonster4Hurt, kMonster4Head},
};

template <typename Shape>
const Shape& entryOfPose(std::span<const Shape> table, int pose) {
    // Poses count from 1, so pose 1 reads index 0, and 0 or a negative pose throws.
    if (pose < 1 || pose > std::ssize(table)) throw std::out_of_range("No hit shape for pose " + std::to_string(pose));
    return table[static_cast<std::size_t>(pose - 1)];
}

}  // namespace

bool HeadCircle::contains(double x, double y) const {
    const double dx = x - centre.x;
    const double dy = y - centre.y;
    // Comparing squares spares a square root, and a point exactly on the rim counts as a hit.
    return dx * dx + dy * dy <= radius * radius;
}

std::span<const HitShapes> allHitShapes() {
    return kModels;
}

const HitShapes& hitShapesOf(std::string_view model) {
    const auto found = std::ranges::find(kModels, model, &HitShapes::model);
    if (found == std::end(kModels)) throw std::out_of_range("No hit shapes for the model " + std::string(model));
    return *found;
}

BodyPolygon bodyOfPose(HurtTable hurt, int pose) {
    return entryOfPose(hurt, pose);
}

const HeadCircle& headOfPose(HeadTable head, int pose) {
    return entryOfPose(head, pose);
}

bool polygonContains(BodyPolygon polygon, double x, double y) {
    std::vector<Vec2> corners;
    corners.reserve(polygon.size());
    // Multiplying by 1.0 makes each coordinate a double for the corner list that the other
    // overload takes.
    for (const ShapePoint point : polygon) corners.push_back({1.0 * point.x, 1.0 * point.y});
    return polygonContains(corners, {x, y});
}

}  // namespace mg
