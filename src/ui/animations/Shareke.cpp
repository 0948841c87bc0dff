/*
 * Shakes a node by adding a small move to its position on each tick of a timer, then puts it back
 * where it was at the set-up. The timer works on its own copy of the settings, while the node is
 * held weakly, so playing or stopping after it has gone does nothing.
 */
#include "ui/animations/Shareke.h"

namespace mg {
namespace {

constexpr double kTickSeconds = 0.01;

/// The move of one tick. A cycle is four swings out and back, and a tick of rest.
Vec2 jolt(const Shareke::Box& box, std::size_t tick) {
    // With the box 10, -10, -10, 10, places 0 to 3 move y by 10, -10, -10, 10 and places 4 to 7
    // move x by -10, 10, 10, -10. Each odd place undoes the one before it.
    const std::size_t place = tick % 9;
    if (place == 8) return {};
    const double distance = place % 2 == 0 ? box.at(place / 2) : -box.at(place / 2);
    return place < 4 ? Vec2{0, distance} : Vec2{distance, 0};
}

}  // namespace

void Shareke::setAction(Node& shaken, double duration, std::function<void()> onDone, const Box& box) {
    node = shaken.weak_from_this();
    home_ = shaken.position();
    ticks_ = static_cast<int>(std::lround(duration / kTickSeconds));
    ShaderBoundbox = box;
    callfun = std::move(onDone);
}

void Shareke::PlayAction() const {
    Node* shaken = node.lock().get();
    if (shaken == nullptr) return;
    shaken->every(kTickSeconds, [shake = *this, shaken, tick = 0]() mutable {
        shaken->setPosition(shaken->position() + jolt(shake.ShaderBoundbox, tick++));
        if (tick < shake.ticks_) return;
        shaken->stopAllActions();
        if (shake.callfun) shake.callfun();
        // Needed because a shake may end in mid-swing: 50 ticks end on place 4, which leaves the
        // node 10 to the left with that box.
        shaken->setPosition(shake.home_);
    });
}

void Shareke::stopAction() const {
    const NodePtr shaken = node.lock();
    if (!shaken) return;
    shaken->stopAllActions();
    shaken->setPosition(home_);
}

}  // namespace mg
