/*
 * Scrolls by moving one inner node, whose position setOffset derives from a clamped offset.
 * Touches come in through react, or through intercept, which takes a finger over from a child once
 * it has moved far enough. Both gather the movement that onStep turns into a velocity while the
 * finger is down and spends as coasting afterwards. A glide drives the same offset through an
 * action, so halt has to end it before a drag or another glide begins.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>
#include <utility>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"

namespace mg {
namespace {

constexpr double kDragThreshold = 10;  // Less than this is still a tap on a child.
// From 10 pixels a step, coasting drops below the resting speed on its 43rd step.
constexpr double kFriction = 0.92;
constexpr double kRestingSpeed = 0.3;
constexpr double kEndTolerance = 0.01;

}  // namespace

ScrollView::ScrollView(Engine& engine) : Panel(engine), inner_(std::make_shared<Node>(engine)) {
    setClips(true);
    setTouchEnabled(true);
    // Calls the base version because this class's own addChild would put the inner node into
    // itself.
    Node::addChild(inner_);
}

// A clone gets an inner node of its own, starts at offset 0 and has no handler. Its children
// follow through cloneChildrenInto.
ScrollView::ScrollView(const ScrollView& other)
    : Panel(other), inner_(std::make_shared<Node>(other.engine())), direction_(other.direction_) {
    Node::addChild(inner_);
    setInnerSize(other.inner_->contentSize());
}

void ScrollView::cloneChildrenInto(Node& copy) const {
    for (const NodePtr& child : inner_->children()) copy.addChild(child->clone());
}

void ScrollView::setInnerSize(Size size) {
    inner_->setContentSize({std::max(size.width, contentSize().width), std::max(size.height, contentSize().height)});
    // The range may have shrunk, so the offset is clamped again and the node placed anew.
    setOffset(offset_);
}

Vec2 ScrollView::percent() const {
    const auto share = [](double part, double whole) { return whole > 0 ? part / whole * 100 : 0; };
    return {share(offset_.x, range().x), share(offset_.y, range().y)};
}

void ScrollView::scrollToPercentVertical(double percent, double seconds) {
    glideTo({offset_.x, range().y * std::clamp(percent, 0.0, 100.0) / 100}, seconds);
}

void ScrollView::scrollToPercentHorizontal(double percent, double seconds) {
    glideTo({range().x * std::clamp(percent, 0.0, 100.0) / 100, offset_.y}, seconds);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, double seconds) {
    const auto share = [](double value) { return std::clamp(value, 0.0, 100.0) / 100; };
    glideTo({range().x * share(percent.x), range().y * share(percent.y)}, seconds);
}

Vec2 ScrollView::range() const {
    const Size inner = inner_->contentSize();
    return {std::max(0.0, inner.width - contentSize().width), std::max(0.0, inner.height - contentSize().height)};
}

void ScrollView::setOffset(Vec2 offset) {
    const Vec2 limit = range();
    offset_ = {std::clamp(offset.x, 0.0, limit.x), std::clamp(offset.y, 0.0, limit.y)};
    // The y axis grows upwards: content 300 high in a view of 100 sits at -200 when the offset is
    // 0, and at 0 when the offset is 200.
    inner_->setPosition({-offset_.x, offset_.y - limit.y});
}

void ScrollView::glideTo(Vec2 offset, double seconds) {
    halt();
    if (seconds <= 0) return setOffset(offset);
    const auto move = [this, from = offset_, offset](double share) { setOffset(from + (offset - from) * share); };
    // The curve starts fast and slows down: after half the time, 1 - 0.125 = 0.875 of the way is
    // done.
    glide_ = inner_->runAction(act::valueFromTo(seconds, 0, 1, move, [](double t) { return 1 - std::pow(1 - t, 3); }));
}

void ScrollView::halt() {
    inner_->stopAction(glide_);
    velocity_ = {};
    pulledThisStep_ = {};
}

Vec2 ScrollView::pull(Vec2 from, Vec2 to) const {
    const Vec2 moved = fromWorld(to) - fromWorld(from);
    // The content follows the finger, so a move to the left raises the x offset and a move upwards
    // the y offset. The axis that does not scroll stays at 0.
    return {direction_ == Direction::Vertical ? 0 : -moved.x, direction_ == Direction::Horizontal ? 0 : moved.y};
}

void ScrollView::react(TouchPhase phase, const Touch& touch) {
    // The first finger keeps the drag until it is released; others are ignored meanwhile.
    if (phase == TouchPhase::Began && !draggingFinger_) {
        halt();
        draggingFinger_ = touch.finger;
        setStepping(true);
    }
    if (draggingFinger_ != touch.finger || phase == TouchPhase::Began) return;
    if (phase == TouchPhase::Moved) {
        const Vec2 pulled = pull(touch.previous, touch.position);
        pulledThisStep_ += pulled;
        setOffset(offset_ + pulled);
    } else {
        draggingFinger_.reset();
    }
    report();
}

bool ScrollView::intercept(TouchPhase phase, const Touch& touch) {
    const bool wasDragging = draggingFinger_ == touch.finger;
    if (!wasDragging) {
        if (phase == TouchPhase::Began && !draggingFinger_) velocity_ = {};  // A press catches coasting content.
        const bool scrolls = isTouchEnabled() && range() != Vec2();
        if (phase == TouchPhase::Began || !scrolls) return false;
        // The finger was released before it became a drag. The release is reported, but the touch
        // stays with the child.
        if (phase != TouchPhase::Moved) {
            report();
            return false;
        }
        // Measured from the start of the touch, so that a slow movement adds up to the threshold
        // too.
        if (pull(touch.start, touch.position).length() < kDragThreshold) return false;
        react(TouchPhase::Began, touch);
    }
    react(phase, touch);
    return true;
}

void ScrollView::onStep() {
    // A drag that began on a child is not told of its release once that child has been removed.
    if (draggingFinger_ && !engine().touches().isDown(*draggingFinger_)) {
        draggingFinger_.reset();
        report();
    }
    if (draggingFinger_) {
        // Averages the old velocity with this step's pull, so a finger held still halves it each
        // step: 8, 4, 2. Emptying the sum keeps a pull from counting twice.
        velocity_ = (velocity_ + std::exchange(pulledThisStep_, {})) / 2;
        return;
    }
    velocity_ = velocity_ * kFriction;
    const Vec2 before = offset_;
    if (velocity_.length() > kRestingSpeed) setOffset(offset_ + velocity_);
    // An unchanged offset means that the content is too slow or stands at an end, so stepping
    // stops until the next drag.
    if (offset_ == before) return setStepping(false);
    report();
}

void ScrollView::report() {
    // A copy, since the handler may replace itself through onScroll between these calls.
    const ScrollHandler handler = handler_;
    if (!handler) return;
    handler(Event::Scrolling);
    if (direction_ != Direction::Horizontal) {
        if (offset_.y <= kEndTolerance) handler(Event::ReachedTop);
        if (offset_.y >= range().y - kEndTolerance) handler(Event::ReachedBottom);
    }
    if (direction_ != Direction::Vertical) {
        if (offset_.x <= kEndTolerance) handler(Event::ReachedLeft);
        if (offset_.x >= range().x - kEndTolerance) handler(Event::ReachedRight);
    }
}

}  // namespace mg
