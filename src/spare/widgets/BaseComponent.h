#pragma once

#include "engine/widgets/Widget.h"

namespace mg {

/// Holds a touchable view and tells its clicks from its double clicks.
class BaseComponent final {
public:
    using Callback = std::function<void()>;

    explicit BaseComponent(Widget& widget) : view(widget.shared_from_this(), &widget) {}
    ~BaseComponent() { view->onTouch({}); }
    BaseComponent(const BaseComponent&) = delete;
    BaseComponent& operator=(const BaseComponent&) = delete;

    void set_touch_enabled(bool enabled) const { view->setTouchEnabled(enabled); }
    void set_click_event(Callback fn) { _click_event = std::move(fn); }
    /// Comes in place of a click that follows another at once.
    void set_double_click_event(Callback fn) { _double_click_event = std::move(fn); }
    /// Turns the view's touches on and takes its handler.
    void regist_touch_event();

    const std::shared_ptr<Widget> view;

private:
    void onRelease();

    Callback _click_event;
    Callback _double_click_event;
    std::int64_t doubleUntil_ = -1;  ///< The last step at which a click is a double one.
};

}  // namespace mg
