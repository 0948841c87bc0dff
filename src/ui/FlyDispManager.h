#pragma once

#include <functional>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace mg {

/// Slides one node from a start point to a target with a little overshoot, and back.
class FlyDispManager final {
public:
    /// Puts the node at `from`. `done` runs after every slide.
    static FlyDispManager createline(Node& node, Vec2 from, Vec2 to, double seconds, double delay = 0,
                                     std::function<void()> done = {}) {
        node.setPosition(from);
        return {node, from, to, seconds, delay, std::move(done)};
    }

    void start() const { slide(DelayTime, to_, ease::backOut); }
    void reverse() const { slide(DelayTime, from_, ease::backIn); }
    /// Back to the start without the delay, fast at first.
    void out() const { slide(0, from_, ease::exponentialOut); }

private:
    FlyDispManager(Node& node, Vec2 from, Vec2 to, double seconds, double delay, std::function<void()> done)
        : disp(&node), from_(from), to_(to), seconds_(seconds), DelayTime(delay), fun(std::move(done)) {}

    void slide(double delay, Vec2 target, Easing easing) const {
        disp->runAction(
            act::sequence(act::delay(delay), act::moveTo(seconds_, target, std::move(easing)), act::call(fun)));
    }

    Node* disp;
    Vec2 from_;
    Vec2 to_;
    double seconds_;
    double DelayTime;
    std::function<void()> fun;
};

}  // namespace mg
