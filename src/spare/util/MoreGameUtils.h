#pragma once

#include "core/GameUtils.h"

/// The plane geometry that no fight needs. Angles are radians unless they are called degrees.
namespace mg::gameutils {

/// y = a x² + b x + c.
struct Parabola {
    double a = 0;
    double b = 0;
    double c = 0;
};

constexpr double radian_to_angle(double radians) {
    return radians * 180 / kPi;
}
constexpr double angle_to_radian(double degrees) {
    return toRadians(degrees);
}

/// The direction from the first point to the second, anticlockwise from the right.
double get_radian(double x1, double y1, double x2, double y2);
/// The point at that distance from the first point toward the second.
Vec2 get_point_by_dist(double x1, double y1, double x2, double y2, double distance);
/// The second point turned clockwise about the first.
Vec2 get_angle_pos(double x1, double y1, double x2, double y2, double degrees);

/// Whether a point lies in a fan about a centre. A fan's direction is measured clockwise.
bool is_point_infan(double px, double py, double cx, double cy, double radius, double direction, double spread);
/// The middle of that fan's arc.
Vec2 get_fan_center_pos(double cx, double cy, double radius, double direction);

/// The arc between two points that passes, halfway, `rise` above the lower. Points with one x are an Error.
Parabola calc_hit_fly_abc(Vec2 from, Vec2 to, double rise);
constexpr double get_hit_flyY(const Parabola& arc, double x) {
    return (arc.a * x + arc.b) * x + arc.c;
}

}  // namespace mg::gameutils
