#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace mg {

/// Whether a point lies inside a polygon, by the even-odd rule. Right and top edges count as inside, left and
/// bottom ones do not.
bool polygonContains(std::span<const Vec2> corners, Vec2 point);

/// A filled polygon, convex or not, whose edges do not cross.
class PolygonNode final : public Node {
public:
    PolygonNode(Engine& engine, std::vector<Vec2> corners, Color fill = kWhite);

private:
    void draw(const Pen& pen) const override;

    std::vector<Vec2> triangles_;
    Color fill_;
};

}  // namespace mg
