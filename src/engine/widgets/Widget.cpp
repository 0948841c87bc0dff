/*
 * Turns the raw touches on a node into the phases that a widget reacts to. Both constructors
 * register the touch listener; begin claims one finger, and follow carries that finger until it
 * lifts or is cancelled. Both offer a phase to the ancestors before they report it, and share
 * finger_, pressed_ and takenOver_ as the state of the one touch.
 */
#include "engine/widgets/Widget.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace mg {

Widget::Widget(Engine& engine) : Node(engine) {
    setAnchor({0.5, 0.5});
    passTintToChildren();
    listen();
}

// The copy registers a listener of its own, as the lambdas hold the address of the widget that
// made them. The handler and a touch in progress are not copied.
Widget::Widget(const Widget& other) : Node(other), touchEnabled_(other.touchEnabled_) {
    listen();
}

bool Widget::hitTest(Vec2 point) const {
    const auto covers = [point](const Node& node) {
        return Rect::of(node.contentSize()).contains(node.fromWorld(point));
    };
    if (!covers(*this)) return false;
    for (const Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(ancestor);
        if (widget != nullptr && widget->clipsChildren() && !covers(*widget)) return false;
    }
    return true;
}

void Widget::listen() {
    addTouchListener({
        .began = [this](const Touch& touch) { return begin(touch); },
        .moved = [this](const Touch& touch) { follow(TouchPhase::Moved, touch); },
        .ended = [this](const Touch& touch) { follow(TouchPhase::Ended, touch); },
        .cancelled = [this](const Touch& touch) { follow(TouchPhase::Cancelled, touch); },
        .swallows = true,
    });
}

bool Widget::begin(const Touch& touch) {
    if (!touchEnabled_ || !isShown() || !hitTest(touch.position)) return false;
    if (finger_) return true;  // A second finger is swallowed, and otherwise ignored.
    finger_ = touch.finger;
    pressed_ = true;
    takenOver_ = false;
    offerToAncestors(TouchPhase::Began, touch);
    report(TouchPhase::Began, touch);
    return true;
}

void Widget::follow(TouchPhase phase, const Touch& touch) {
    if (finger_ != touch.finger) return;
    const bool lifted = phase != TouchPhase::Moved;
    // Let go before anything is called, so that code which runs on the release finds the widget
    // free for a new finger.
    if (lifted) finger_.reset();

    // Asked even after a takeover, so that the ancestor keeps seeing the drag. The widget itself
    // reports one Cancelled and then nothing more.
    const bool claimedAbove = offerToAncestors(phase, touch);
    if (takenOver_) return;
    takenOver_ = claimedAbove;

    const bool onWidget = !takenOver_ && touchEnabled_ && isShown() && hitTest(touch.position);
    pressed_ = onWidget && !lifted;
    report(takenOver_ || (lifted && !onWidget) ? TouchPhase::Cancelled : phase, touch);
}

bool Widget::offerToAncestors(TouchPhase phase, const Touch& touch) const {
    bool taken = false;
    // There is no early stop: each ancestor widget sees the phase, even when a nearer one has
    // taken it.
    for (Node* ancestor = parent(); ancestor != nullptr; ancestor = ancestor->parent()) {
        auto* widget = dynamic_cast<Widget*>(ancestor);
        if (widget != nullptr && widget->intercept(phase, touch)) taken = true;
    }
    return taken;
}

void Widget::report(TouchPhase phase, const Touch& touch) {
    engine().log().guard([&] {
        react(phase, touch);
        // A copy, since the handler may replace itself.
        if (const TouchHandler handler = handler_) handler(phase, touch);
    });
}

}  // namespace mg
