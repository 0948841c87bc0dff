#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace mg {

/// A node of a layout. While its touch is enabled and it is shown, it takes and swallows the touches that begin
/// inside it, one finger at a time.
class Widget : public Node {
public:
    /// A release outside the widget, or a drag that a scrolling ancestor takes over, is `Cancelled`.
    using TouchHandler = std::function<void(TouchPhase, const Touch&)>;

    explicit Widget(Engine& engine);

    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

    /// Replaces the handler.
    void onTouch(TouchHandler handler) { handler_ = std::move(handler); }

    /// Whether a finger that came down on the widget is still on it.
    bool isPressed() const { return pressed_; }

    /// Whether a screen point lies on the widget and is not clipped away by an ancestor.
    bool hitTest(Vec2 point) const;

protected:
    Widget(const Widget& other);

    /// The widget's own response to a touch, before the handler's.
    virtual void react(TouchPhase /*phase*/, const Touch& /*touch*/) {}

    /// Sees the touches that a descendant holds, and answers true to take one over.
    virtual bool intercept(TouchPhase /*phase*/, const Touch& /*touch*/) { return false; }

    virtual bool clipsChildren() const { return false; }

private:
    void listen();
    bool begin(const Touch& touch);
    void follow(TouchPhase phase, const Touch& touch);
    bool offerToAncestors(TouchPhase phase, const Touch& touch) const;
    void report(TouchPhase phase, const Touch& touch);

    TouchHandler handler_;
    std::optional<int> finger_;
    bool touchEnabled_ = false;
    bool pressed_ = false;
    bool takenOver_ = false;
};

}  // namespace mg
