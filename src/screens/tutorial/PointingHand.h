#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.h"

namespace mg {

class Node;
enum class HandSide;

/// The boxes that the hand's finger and palm sweep as it bobs, and the box round both.
struct HandSweep {
    std::vector<Rect> parts;
    Rect whole;
};

/// What the hand leaves in sight: first of all the controls, the captions and the lesson's text, and then, where it
/// can, the icons that stand for things.
struct HandSights {
    std::vector<Rect> kept;
    std::vector<Rect> icons;
};

/// Where the hand points from, and how much it hides there of what it must leave in sight, and of the icons.
struct HandStand {
    HandSide side;
    Vec2 point;
    double hidden = 0;
    double iconsHidden = 0;

    /// Whether it hides less than another: above all less of what it must leave in sight.
    bool hidesLessThan(const HandStand& other) const {
        return hidden < other.hidden || (hidden == other.hidden && iconsHidden < other.iconsHidden);
    }
    bool hidesNothing() const { return hidden == 0 && iconsHidden == 0; }
};

/// The lesson's pointing hand and its geometry: where it stands beside a control, how it is turned and how it bobs.
/// It stands wholly on screen and hides nothing that it is told to leave in sight: it points from the side that it is
/// given if it can, else from another, and slides along the control's edge as far as it needs. Its reach is
/// measured on its own picture, whose footprint is its finger and its palm, so a new picture needs no new numbers.
class PointingHand final {
public:
    explicit PointingHand(Node& hand);

    /// Puts the hand on one side of the area, clear of the sights where it can be, and makes it bob. A hand that
    /// stands there already bobs on undisturbed.
    void pointAt(const Rect& area, HandSide side, const HandSights& sights);
    /// Lets the next `pointAt` place the hand afresh.
    void forget() { stand_.reset(); }

    /// What the hand sweeps as it bobs on one side of the area, from the middle of that side or from another point.
    HandSweep reach(const Rect& area, HandSide side, std::optional<Vec2> point = {});

    /// The hand's turn in degrees, and its point on one side of an area.
    static double Transform(HandSide side);
    static double TransformX(const Rect& area, HandSide side);
    static double TransformY(const Rect& area, HandSide side);

private:
    /// The place along one side of the area from which the hand hides least, the nearest to the middle first.
    std::optional<HandStand> standAlong(const Rect& area, HandSide side, const HandSights& sights);
    /// The best place round the area; where none is on screen, the table's side slid into sight.
    HandStand standFor(const Rect& area, HandSide side, const HandSights& sights);
    void bob(const HandStand& stand);

    Node& hand_;
    std::optional<HandStand> stand_;
};

}  // namespace mg
