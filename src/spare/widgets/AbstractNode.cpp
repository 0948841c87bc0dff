/*
 * Passes each touch of a view to the call-back set for its phase. `registerTapHandler` puts one
 * listener on the view, whose four entries all go through `report`; the destructor takes it off
 * again. Clicks take a path of their own, through `click`, which a subclass calls.
 */
#include "spare/widgets/AbstractNode.h"

#include <fmt/core.h>

#include <array>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "spare/widgets/QelSetting.h"

namespace mg {

void AbstractNode::registerTapHandler() {
    // Without this a second call would leave two listeners, and each touch would be reported
    // twice.
    unregisterTouches();
    listener_ = view->addTouchListener({
        .began =
            [this](const Touch& touch) {
                const bool follows = follows_;  // The call-back may end this object.
                report(TouchPhase::Began, touch);
                return follows;
            },
        .moved = std::bind_front(&AbstractNode::report, this, TouchPhase::Moved),
        .ended = std::bind_front(&AbstractNode::report, this, TouchPhase::Ended),
        .cancelled = std::bind_front(&AbstractNode::report, this, TouchPhase::Cancelled),
    });
}

void AbstractNode::click() {
    // Runs a copy, so the call-back may replace itself or end this object while it runs.
    if (const ClickCallback callback = touch_click_fun) callback(*this);
}

void AbstractNode::unregisterTouches() const {
    if (listener_) view->removeTouchListener(listener_);
}

void AbstractNode::report(TouchPhase phase, const Touch& touch) {
    // The phase's number is the index, so the names must stand in the order of `TouchPhase`.
    constexpr std::array kNames{EVENT_TOUCH_BEGAN, EVENT_TOUCH_MOVED, EVENT_TOUCH_ENDED, EVENT_TOUCH_CANCELLED};
    view->engine().log().debug(fmt::format("baseScriptTouchHandler：{} {} {}", kNames.at(static_cast<int>(phase)),
                                           touch.position.x, touch.position.y));
    // A phase with no call-back gets an empty entry here and is passed over.
    if (const TouchCallback callback = callbacks_[phase]) callback(*this, touch.position);
}

}  // namespace mg
