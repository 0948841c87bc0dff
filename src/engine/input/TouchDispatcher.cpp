/*
 * Gives a finger's touch to the listeners that claimed it as it came down, and to no others until
 * it is lifted or cancelled. down gathers the candidates from front to back and asks them in turn;
 * the later phases go through deliver to the stored claims. Handlers may call back into the
 * dispatcher, so up and cancel take the finger out of the map before they deliver.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace mg {

bool TouchDispatcher::Target::isListening() const {
    return node->receivesTouches() && std::ranges::count(node->listeners_, listener) > 0;
}

void TouchDispatcher::down(int finger, Vec2 point) {
    // A finger that comes down twice without a lift first ends its earlier claims.
    cancel(finger);
    std::vector<Target> targets;
    collect(engine_.scene(), targets);

    Finger pressed{{finger, point, point, point}, {}};
    for (const Target& target : targets) {
        // Asked anew for each target, since a began before it may have removed or disabled this
        // one.
        if (!target.listener->began || !target.isListening()) continue;
        bool claimed = false;
        engine_.log().guard([&] { claimed = target.listener->began(pressed.touch); });
        if (!claimed) continue;
        pressed.claims.push_back(target);
        if (target.listener->swallows) break;
    }
    // Entered last, so the finger does not yet count as down while the began handlers run.
    fingers_[finger] = std::move(pressed);
}

void TouchDispatcher::move(int finger, Vec2 point) {
    const auto found = fingers_.find(finger);
    if (found == fingers_.end()) return;
    Touch& touch = found->second.touch;
    touch.previous = std::exchange(touch.position, point);
    // A copy, because a handler may cancel the finger and so destroy the map's entry during the
    // loop.
    deliver(Finger(found->second), TouchPhase::Moved);
}

void TouchDispatcher::up(int finger, Vec2 point) {
    auto lifted = fingers_.extract(finger);
    if (lifted.empty()) return;
    Touch& touch = lifted.mapped().touch;
    touch.previous = std::exchange(touch.position, point);
    deliver(lifted.mapped(), TouchPhase::Ended);
}

void TouchDispatcher::cancel(int finger) {
    const auto lifted = fingers_.extract(finger);
    if (!lifted.empty()) deliver(lifted.mapped(), TouchPhase::Cancelled);
}

void TouchDispatcher::cancelAll() {
    while (!fingers_.empty()) cancel(fingers_.begin()->first);
}

// Relies on the children standing in ascending z-order: for -1, 0 and 2 the order is 2, 0, the
// node's own listeners, then -1.
void TouchDispatcher::collect(Node& node, std::vector<Target>& frontToBack) {
    const auto& children = node.children();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child) collect(**child, frontToBack);
    for (const auto& listener : node.listeners_) frontToBack.push_back({node.shared_from_this(), listener});
    for (; child != children.rend(); ++child) collect(**child, frontToBack);
}

void TouchDispatcher::deliver(const Finger& finger, TouchPhase phase) {
    for (const Target& claim : finger.claims) {
        // An earlier handler may have cancelled the finger, and nothing follows a cancel.
        if (phase == TouchPhase::Moved && !isDown(finger.touch.finger)) return;
        // A listener that went away with a finger on it must not act on it, but still learns that it is over.
        const bool listening = claim.isListening();
        if (phase == TouchPhase::Moved && !listening) continue;
        const TouchListener& listener = *claim.listener;
        const auto& handler = phase == TouchPhase::Moved                ? listener.moved
                              : phase == TouchPhase::Ended && listening ? listener.ended
                                                                        : listener.cancelled;
        if (handler) engine_.log().guard([&] { handler(finger.touch); });
    }
}

}  // namespace mg
