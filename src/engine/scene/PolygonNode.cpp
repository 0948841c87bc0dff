/*
 * Cuts a polygon into triangles once, when the node is made, and sends their corners to the
 * renderer on every draw. The cutting first puts the corners in counter-clockwise order, because
 * its tests take a left turn as positive. The point test works on a plain list of corners and
 * needs no node.
 */
#include "engine/scene/PolygonNode.h"

#include <algorithm>

#include "engine/draw/Pen.h"

namespace mg {
namespace {

/// Positive when the way from a over b to c turns left.
double turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the signed area of the triangle: (0,0), (1,0), (1,1) gives 1, and the same points in
    // reverse give -1.
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Sums signed triangles fanned out from the first corner, so the parts outside a concave shape
// cancel. Fewer than three corners give 0, which counts as not clockwise.
bool runsClockwise(const std::vector<Vec2>& corners) {
    double area = 0;
    for (std::size_t index = 2; index < corners.size(); ++index) {
        area += turn(corners[0], corners[index - 1], corners[index]);
    }
    return area < 0;
}

/// Cuts off one corner after another whose triangle holds no other corner.
std::vector<Vec2> triangulate(std::vector<Vec2> corners) {
    if (runsClockwise(corners)) std::ranges::reverse(corners);
    std::vector<Vec2> triangles;
    for (std::size_t tip = 0; corners.size() >= 3 && tip < corners.size();) {
        const Vec2 a = corners[(tip + corners.size() - 1) % corners.size()];
        const Vec2 b = corners[tip];
        const Vec2 c = corners[(tip + 1) % corners.size()];
        // Corners are compared by value, so a duplicate of a, b or c does not block the cut. A
        // point on an edge does.
        const auto inside = [&](Vec2 p) {
            return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
        };
        if (turn(a, b, c) < 0 || std::ranges::any_of(corners, inside)) {
            ++tip;
            continue;
        }
        triangles.insert(triangles.end(), {a, b, c});
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(tip));
        // A cut gives two corners new neighbours, so tips refused before may now pass. The loop
        // ends after a whole round without a cut, or with two corners left: a square gives two
        // triangles, six points.
        tip = 0;
    }
    return triangles;
}

}  // namespace

bool polygonContains(std::span<const Vec2> corners, Vec2 point) {
    bool inside = false;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Vec2 a = corners[index];
        const Vec2 b = corners[(index + corners.size() - 1) % corners.size()];
        const bool spansHeight = (a.y < point.y) != (b.y < point.y);
        // Counts the edges crossed to the left of the point; an odd number means inside. Level
        // edges never span the height, so the division is never by zero.
        if (spansHeight && a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x) < point.x) inside = !inside;
    }
    return inside;
}

PolygonNode::PolygonNode(Engine& engine, std::vector<Vec2> corners, Color fill)
    : Node(engine), triangles_(triangulate(std::move(corners))), fill_(fill) {}

void PolygonNode::draw(const Pen& pen) const {
    std::vector<Vertex> vertices;
    vertices.reserve(triangles_.size());
    for (const Vec2 point : triangles_) vertices.push_back(pen.vertex(point, {}, fill_));
    pen.renderer.drawTriangles(vertices, {});
}

}  // namespace mg
