/*
 * Sorts the releases of a view into clicks and double clicks by the engine's step count.
 */
#include "spare/widgets/BaseComponent.h"

#include "engine/Engine.h"
#include "engine/base/Steps.h"

namespace mg {

void BaseComponent::regist_touch_event() {
    set_touch_enabled(true);
    view->onTouch([this](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Ended) onRelease();
    });
}

void BaseComponent::onRelease() {
    constexpr int kDoubleClickSteps = stepsFor(0.3);
    const std::int64_t now = view->engine().stepCount();
    const bool isDouble = _double_click_event && now <= doubleUntil_;
    // A double click shuts the window, so three quick releases give a click, a double click and a
    // click. The first click is reported at once, without waiting for a second.
    doubleUntil_ = isDouble ? -1 : now + kDoubleClickSteps;
    if (const Callback callback = isDouble ? _double_click_event : _click_event) callback();
}

}  // namespace mg
