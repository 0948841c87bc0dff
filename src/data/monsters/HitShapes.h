#pragma once

#include <span>
#include <string_view>

namespace mg {

/// A point in a model's own unscaled coordinates: the origin at its feet, x to the right, y up.
struct ShapePoint {
    int x = 0;
    int y = 0;

    bool operator==(const ShapePoint&) const = default;
};

/// Where a pose's head is. The radius is only ever squared, so 0 and -1 are valid.
struct HeadCircle {
    ShapePoint centre;
    int radius = 0;

    /// Whether a point in model coordinates is a head hit. The circle's edge belongs to it.
    bool contains(double x, double y) const;

    bool operator==(const HeadCircle&) const = default;
};

/// The outline of a pose. The last point joins the first.
using BodyPolygon = std::span<const ShapePoint>;

/// A model's `_hurt` table: the outlines of its poses, pose 1 first.
using HurtTable = std::span<const BodyPolygon>;

/// A model's `_head` table: the head circles of its poses, pose 1 first.
using HeadTable = std::span<const HeadCircle>;

/// Where a shot hits one model, for each pose that its armature announces with a numbered frame event.
/// The tables are views of constant data, so they are cheap to copy and never dangle.
struct HitShapes {
    std::string_view model;  ///< The armature's name, such as "pelterno_monster1".
    HurtTable hurt;
    HeadTable head;
};

/// The shapes of all twelve models.
std::span<const HitShapes> allHitShapes();

/// The shapes of the model with this armature name. Throws std::out_of_range for any other name.
const HitShapes& hitShapesOf(std::string_view model);

/// The outline of a pose, counted from 1. Throws std::out_of_range for a number that the table lacks.
BodyPolygon bodyOfPose(HurtTable hurt, int pose);

/// The head circle of a pose, counted from 1. Throws std::out_of_range for a number that the table lacks.
const HeadCircle& headOfPose(HeadTable head, int pose);

/// The even-odd test of a point in model coordinates. Of the outline itself, the upper and right sides are inside.
bool polygonContains(BodyPolygon polygon, double x, double y);

}  // namespace mg
