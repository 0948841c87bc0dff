#pragma once

#include <optional>

#include "engine/widgets/Panel.h"

namespace mg {

/// A clipped window onto a larger inner container, which holds the children. The content follows a drag,
/// coasts after it and stops at its ends without bouncing.
///
/// It reports what the player's drag and the coasting do, and once more after every release. A scroll or a jump
/// from code reports nothing, so a handler may start one without being called back.
class ScrollView : public Panel {
public:
    enum class Direction { Vertical, Horizontal, Both };
    /// `Scrolling` comes first; the ends at which the content then stands follow it.
    enum class Event { Scrolling, ReachedTop, ReachedBottom, ReachedLeft, ReachedRight };
    using ScrollHandler = std::function<void(Event)>;

    explicit ScrollView(Engine& engine);

    /// These two act on the inner container.
    void addChild(NodePtr child) override { inner_->addChild(std::move(child)); }
    void removeAllChildren() override { inner_->removeAllChildren(); }
    using Panel::addChild;

    Node& inner() const { return *inner_; }
    /// Never smaller than the view. The content keeps its distance from the top and the left where it can.
    void setInnerSize(Size size);
    Direction direction() const { return direction_; }
    void setDirection(Direction direction) { direction_ = direction; }

    /// How far the content has been scrolled, from 0 at the left and the top to 100.
    Vec2 percent() const;
    /// Glides there, slowing to a stop; in 0 seconds it jumps. Percentages are clamped.
    void scrollToPercentVertical(double percent, double seconds);
    void scrollToPercentHorizontal(double percent, double seconds);
    void scrollToPercentBothDirection(Vec2 percent, double seconds);

    /// Replaces the handler.
    void onScroll(ScrollHandler handler) { handler_ = std::move(handler); }

protected:
    ScrollView(const ScrollView& other);
    NodePtr cloneSelf() const override { return NodePtr(new ScrollView(*this)); }
    void cloneChildrenInto(Node& copy) const override;

private:
    void react(TouchPhase phase, const Touch& touch) override;
    bool intercept(TouchPhase phase, const Touch& touch) override;
    void onStep() override;

    /// The offset is how far the content has moved from its start, along both axes.
    Vec2 range() const;
    void setOffset(Vec2 offset);
    void glideTo(Vec2 offset, double seconds);
    void halt();
    /// A finger's movement as a change of the offset.
    Vec2 pull(Vec2 from, Vec2 to) const;
    void report();

    NodePtr inner_;
    Direction direction_ = Direction::Vertical;
    ScrollHandler handler_;
    Vec2 offset_;
    Vec2 pulledThisStep_;
    Vec2 velocity_;  ///< Pixels a step.
    std::optional<int> draggingFinger_;
    ActionId glide_ = 0;
};

}  // namespace mg
