#pragma once

#include <functional>
#include <memory>

#include "engine/actions/Action.h"

namespace mg {

class Button;

/// The plainest wrapper of a layout's button: a handler, an action at each press and one at each show, and no sound.
/// Without a handler it leaves the button's touches alone.
class ActivityButton {
public:
    using ActionMaker = std::function<Action()>;

    ActivityButton(Button& wrapped, std::function<void()> onClick, ActionMaker pressAction = {},
                   ActionMaker showAction = {});
    virtual ~ActivityButton();
    ActivityButton(const ActivityButton&) = delete;
    ActivityButton& operator=(const ActivityButton&) = delete;

    void setPosition(double x, double y) const;
    void setTouchClickEffectAction(ActionMaker action) { pressAction_ = std::move(action); }
    /// An empty action is logged and changes nothing.
    void setShowEffcectAction(ActionMaker action);

    /// For the window to call when it shows and when it hides.
    virtual void onEnter();
    void onExit() const;

    const std::shared_ptr<Button> button;

protected:
    virtual void onPress();
    /// For the log.
    virtual const char* kind() const { return "GUIbutton"; }

private:
    bool listens_;
    ActionMaker pressAction_;
    ActionMaker onEnterAction;
};

}  // namespace mg
