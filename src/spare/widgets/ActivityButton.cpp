/*
 * Gives an existing button a click handler and two optional actions. The touch handler set in the
 * constructor runs the press action when a touch begins and the click handler when it ends, so
 * without a click handler no press action plays. The show action runs from `onEnter` and is
 * stopped in `onExit`.
 */
#include "spare/widgets/ActivityButton.h"

#include "core/LogLine.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"

namespace mg {

ActivityButton::ActivityButton(Button& wrapped, std::function<void()> onClick, ActionMaker pressAction,
                               ActionMaker showAction)
    : button(wrapped.shared_from_this(), &wrapped),
      listens_(onClick),
      pressAction_(std::move(pressAction)),
      onEnterAction(std::move(showAction)) {
    if (!listens_) return;
    wrapped.onTouch([this, onClick = std::move(onClick)](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) onPress();
        if (phase == TouchPhase::Ended) onClick();
    });
}

ActivityButton::~ActivityButton() {
    // The button is shared and may outlive this object, whose address its touch handler holds.
    if (listens_) button->onTouch({});
}

void ActivityButton::setPosition(double x, double y) const {
    button->setPosition({x, y});
}

void ActivityButton::setShowEffcectAction(ActionMaker action) {
    if (!action) return log_line(button->engine().log(), "%s:setShowEffcectAction >> Action=nil !", kind());
    onEnterAction = std::move(action);
}

void ActivityButton::onEnter() {
    if (onEnterAction) button->runAction(onEnterAction());
}

void ActivityButton::onExit() const {
    // Stops whatever the button is running, a press action too, but only if there is a show
    // action.
    if (onEnterAction) button->stopAllActions();
}

void ActivityButton::onPress() {
    if (!pressAction_) return;
    // Ends a show action or an earlier press action, so that the new one runs alone.
    button->stopAllActions();
    button->runAction(pressAction_());
}

}  // namespace mg
