#pragma once

#include <functional>
#include <map>

#include "engine/scene/Node.h"

namespace mg {

/// The base of the older widgets: an object that stands for a node, its `view`, with a call-back for each kind of
/// touch. Whoever makes one adds the view to the scene and keeps the object; once it ends, the view is deaf.
class AbstractNode {
public:
    using TouchCallback = std::function<void(AbstractNode&, Vec2 point)>;
    using ClickCallback = std::function<void(AbstractNode&)>;

    explicit AbstractNode(NodePtr node) : view(std::move(node)) {}
    virtual ~AbstractNode() { unregisterTouches(); }
    AbstractNode(const AbstractNode&) = delete;
    AbstractNode& operator=(const AbstractNode&) = delete;

    void setPosition(double x, double y) const { view->setPosition({x, y}); }
    Vec2 getPosition() const { return view->position(); }
    void setAnchorPoint(Vec2 anchor) const { view->setAnchor(anchor); }

    void setTouchBeganFun(TouchCallback fn) { callbacks_[TouchPhase::Began] = std::move(fn); }
    void setTouchMovedFun(TouchCallback fn) { callbacks_[TouchPhase::Moved] = std::move(fn); }
    void setTouchEndedFun(TouchCallback fn) { callbacks_[TouchPhase::Ended] = std::move(fn); }
    void setTouchCancelFun(TouchCallback fn) { callbacks_[TouchPhase::Cancelled] = std::move(fn); }
    /// Whether a touch that begins is followed further; at first it is.
    void setTouchBeganReturnValue(bool follows) { follows_ = follows; }
    /// For the widgets that are buttons.
    void setTouchClickFun(ClickCallback fn) { touch_click_fun = std::move(fn); }

    /// From now on every touch of the screen goes to the call-backs.
    virtual void registerTapHandler();

    const NodePtr view;

protected:
    void click();

private:
    void unregisterTouches() const;
    void report(TouchPhase phase, const Touch& touch);

    std::map<TouchPhase, TouchCallback> callbacks_;
    ClickCallback touch_click_fun;
    bool follows_ = true;
    std::shared_ptr<TouchListener> listener_;
};

}  // namespace mg
