#include "screens/tutorial/PointingHand.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "data/config/Tutorial.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace mg {
namespace {

constexpr double kBobSeconds = 0.3;
constexpr double kBobDistance = 20;
/// How far the hand slides along a control's edge at a time, while it looks for a clear place, and how near it
/// may come to the edge's end.
constexpr double kSlideStep = 4;
constexpr double kSlideMargin = 12;

/// Where the hand stands on an area, as shares of its width and height; how it is turned; and the way it bobs first.
struct HandPlace {
    Vec2 share;
    double rotation = 0;
    Vec2 firstBob;
};

HandSide opposite(HandSide side) {
    switch (side) {
        case HandSide::Left: return HandSide::Right;
        case HandSide::Right: return HandSide::Left;
        case HandSide::Top: return HandSide::Bottom;
        case HandSide::Bottom: break;
    }
    return HandSide::Top;
}

Rect joined(const Rect& a, const Rect& b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

/// The area that two boxes share, 0 when they do not meet.
double sharedArea(const Rect& a, const Rect& b) {
    const double across = std::min(a.right(), b.right()) - std::max(a.x, b.x);
    const double along = std::min(a.top(), b.top()) - std::max(a.y, b.y);
    return across > 0 && along > 0 ? across * along : 0;
}

/// The area of the sights that the hand would hide as it bobs.
double hiddenBy(const HandSweep& sweep, const std::vector<Rect>& sights) {
    double hidden = 0;
    for (const Rect& part : sweep.parts) {
        for (const Rect& sight : sights) hidden += sharedArea(part, sight);
    }
    return hidden;
}

bool onScreen(const Rect& box) {
    return box.x >= 0 && box.y >= 0 && box.right() <= kScreen.width && box.top() <= kScreen.height;
}

/// How far a box must move to lie wholly on screen.
Vec2 shiftOnScreen(const Rect& box) {
    const auto shift = [](double low, double high, double limit) {
        if (low < 0) return -low;
        return high > limit ? limit - high : 0.0;
    };
    return {shift(box.x, box.right(), kScreen.width), shift(box.y, box.top(), kScreen.height)};
}

/// The sides from which the hand may point at a control: the table's first, then the opposite one, then the
/// other two.
std::array<HandSide, 4> sidesFrom(HandSide side) {
    const HandSide across = side == HandSide::Left || side == HandSide::Right ? HandSide::Top : HandSide::Right;
    return {side, opposite(side), across, opposite(across)};
}

HandPlace placeOf(HandSide side) {
    switch (side) {
        case HandSide::Left: return {{0, 0.5}, 180, {-1, 0}};
        case HandSide::Top: return {{0.5, 1}, 270, {0, -1}};
        case HandSide::Bottom: return {{0.5, 0}, 90, {0, 1}};
        case HandSide::Right: break;
    }
    return {{1, 0.5}, 0, {1, 0}};
}

/// The way from the control's edge to the far end of the hand's bob, which points away from the control.
Vec2 bobSwing(HandSide side) {
    constexpr double kSwing = 2 * kBobDistance;
    switch (side) {
        case HandSide::Left: return {-kSwing, 0};
        case HandSide::Top: return {0, kSwing};
        case HandSide::Bottom: return {0, -kSwing};
        case HandSide::Right: break;
    }
    return {kSwing, 0};
}

}  // namespace

PointingHand::PointingHand(Node& hand) : hand_(hand) {}

double PointingHand::Transform(HandSide side) {
    return placeOf(side).rotation;
}

double PointingHand::TransformX(const Rect& area, HandSide side) {
    return area.x + area.width * placeOf(side).share.x;
}

double PointingHand::TransformY(const Rect& area, HandSide side) {
    return area.y + area.height * placeOf(side).share.y;
}

HandSweep PointingHand::reach(const Rect& area, HandSide side, std::optional<Vec2> point) {
    // Measured in place, and put back where it was, whose bob goes on.
    Node& hand = hand_;
    const Vec2 position = hand.position();
    const double rotation = hand.rotation();
    hand.setPosition(point.value_or(Vec2{TransformX(area, side), TransformY(area, side)}));
    hand.setRotation(Transform(side));
    // The fingertip bobs between the control's edge and a point beyond it.
    const Vec2 swing = bobSwing(side);
    HandSweep sweep;
    for (const NodePtr& part : hand.get("Picture/Footprint").children()) {
        Rect reach = part->worldBox();
        reach.x += std::min(0.0, swing.x);
        reach.y += std::min(0.0, swing.y);
        reach.width += std::abs(swing.x);
        reach.height += std::abs(swing.y);
        sweep.parts.push_back(reach);
        sweep.whole = sweep.parts.size() == 1 ? reach : joined(sweep.whole, reach);
    }
    hand.setPosition(position);
    hand.setRotation(rotation);
    return sweep;
}

std::optional<HandStand> PointingHand::standAlong(const Rect& area, HandSide side, const HandSights& sights) {
    const Vec2 middle{TransformX(area, side), TransformY(area, side)};
    const bool upright = side == HandSide::Left || side == HandSide::Right;
    const double room = std::max(0.0, (upright ? area.height : area.width) / 2 - kSlideMargin);
    std::optional<HandStand> best;
    for (double slide = 0; slide <= room; slide += kSlideStep) {
        for (const double way : {1.0, -1.0}) {
            const Vec2 point = middle + (upright ? Vec2{0, way * slide} : Vec2{way * slide, 0});
            const HandSweep sweep = reach(area, side, point);
            if (!onScreen(sweep.whole)) continue;
            const HandStand stand{side, point, hiddenBy(sweep, sights.kept), hiddenBy(sweep, sights.icons)};
            if (!best || stand.hidesLessThan(*best)) best = stand;
            if (best->hidesNothing()) return best;
        }
    }
    return best;
}

HandStand PointingHand::standFor(const Rect& area, HandSide side, const HandSights& sights) {
    // Where nothing is clear it hides as little as it can, and beside the screen's edge slides into sight.
    std::optional<HandStand> stand;
    for (const HandSide from : sidesFrom(side)) {
        const std::optional<HandStand> along = standAlong(area, from, sights);
        if (along && (!stand || along->hidesLessThan(*stand))) stand = along;
        if (stand && stand->hidesNothing()) return *stand;
    }
    if (stand) return *stand;
    if (shiftOnScreen(reach(area, side).whole) != Vec2{} && shiftOnScreen(reach(area, opposite(side)).whole) == Vec2{})
        side = opposite(side);
    const Vec2 shift = shiftOnScreen(reach(area, side).whole);
    return HandStand{side, Vec2{TransformX(area, side), TransformY(area, side)} + shift};
}

void PointingHand::pointAt(const Rect& area, HandSide side, const HandSights& sights) {
    const HandStand stand = standFor(area, side, sights);
    if (stand_ && stand_->side == stand.side && stand_->point == stand.point) return;
    stand_ = stand;
    bob(stand);
}

void PointingHand::bob(const HandStand& stand) {
    // It never reaches into the control, whose caption it would cover, and it first moves as the table says.
    const Vec2 swing = bobSwing(stand.side);
    const Vec2 firstBob = placeOf(stand.side).firstBob;
    const bool outFirst = firstBob.x * swing.x + firstBob.y * swing.y > 0;
    const Vec2 from = outFirst ? stand.point : stand.point + swing;
    const Vec2 to = outFirst ? stand.point + swing : stand.point;
    hand_.stopAllActions();
    hand_.setPosition(from);
    hand_.setRotation(Transform(stand.side));
    hand_.runAction(act::repeatForever(
        act::sequence(act::moveTo(kBobSeconds, to, ease::sineInOut), act::moveTo(kBobSeconds, from, ease::sineInOut))));
}

}  // namespace mg
