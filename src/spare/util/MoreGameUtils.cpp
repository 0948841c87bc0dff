/*
 * Computes directions, points at a distance, fan tests and flight arcs in a plane whose y axis
 * points up. Most of the point functions turn a direction into a position through `along`, which
 * measures anticlockwise; the fan functions take clockwise directions and so flip the sign.
 */
#include "spare/util/MoreGameUtils.h"

#include <algorithm>

#include "engine/base/Error.h"

namespace mg::gameutils {
namespace {

Vec2 along(Vec2 start, double direction, double distance) {
    return start + Vec2{std::cos(direction), std::sin(direction)} * distance;
}

}  // namespace

double get_radian(double x1, double y1, double x2, double y2) {
    // Lies between -pi and pi; two equal points give 0, that is, to the right.
    return std::atan2(y2 - y1, x2 - x1);
}

Vec2 get_point_by_dist(double x1, double y1, double x2, double y2, double distance) {
    return along({x1, y1}, get_radian(x1, y1, x2, y2), distance);
}

Vec2 get_angle_pos(double x1, double y1, double x2, double y2, double degrees) {
    return along({x1, y1}, get_radian(x1, y1, x2, y2) - toRadians(degrees), position_distance(x1, y1, x2, y2));
}

bool is_point_infan(double px, double py, double cx, double cy, double radius, double direction, double spread) {
    constexpr double kHub = 5;  // So near the centre a point has no direction worth testing.
    if (!is_point_in_circle(px, py, cx, cy, radius)) return false;
    const double distance = position_distance(cx, cy, px, py);
    if (distance < kHub) return true;
    // The dot product with the fan's direction, over the distance, is the cosine of the angle
    // between them. With direction 0 and a spread of pi/2, a point straight to the right gives 1 >
    // 0.707 and is inside.
    return ((px - cx) * std::cos(direction) - (py - cy) * std::sin(direction)) / distance > std::cos(spread / 2);
}

Vec2 get_fan_center_pos(double cx, double cy, double radius, double direction) {
    return along({cx, cy}, -direction, radius);
}

Parabola calc_hit_fly_abc(Vec2 from, Vec2 to, double rise) {
    if (from.x == to.x) throw Error("an arc needs two points that differ in x");
    const Vec2 middle{(from.x + to.x) / 2, std::min(from.y, to.y) + rise};
    // By divided differences, which also hold where two of the points lie opposite each other about x = 0.
    const double firstSlope = (middle.y - from.y) / (middle.x - from.x);
    const double secondSlope = (to.y - middle.y) / (to.x - middle.x);
    // From (0, 0) to (10, 0) with a rise of 5 the middle is (5, 5), the slopes are 1 and -1, and a
    // = -0.2, b = 2, c = 0.
    const double a = (secondSlope - firstSlope) / (to.x - from.x);
    const double b = firstSlope - a * (from.x + middle.x);
    return {a, b, from.y - (a * from.x + b) * from.x};
}

}  // namespace mg::gameutils
