#include "ui/GUIbutton.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/LogLine.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "ui/UiContext.h"

namespace mg {

GUIbutton::GUIbutton(UiContext& ui, Button& wrapped) : button(wrapped), ui_(ui) {
    button.setZoomsWhenPressed(true);
}

void GUIbutton::setTouchClickFun(std::function<void()> onClick) {
    button.onTouch([self = shared_from_this(), onClick = std::move(onClick)](TouchPhase phase, const Touch&) {
        if (phase == TouchPhase::Began) self->onPress();
        if (phase == TouchPhase::Ended) onClick();
        if (phase == TouchPhase::Cancelled && self->Filter != nullptr) self->Filter->setVisible(true);
    });
}

void GUIbutton::setShowEffcectAction(ActionMaker action) {
    if (!action) return log_line(ui_.engine.log(), "GUIbutton:setShowEffcectAction >> Action=nil !");
    onEnterAction = std::move(action);
}

void GUIbutton::onEnter() {
    restart(onEnterAction);
    if (FilterActionData.pulse) setFilter(FilterActionData.color, FilterActionData.extra, true);
}

void GUIbutton::playerMusic() const {
    if (!pathMusic.empty()) ui_.audio.playEffect(pathMusic);
}

void GUIbutton::setNUM(int number) {
    constexpr int kLargestShown = 99;
    if (num == nullptr) {
        numBg = &button.add<ImageView>("CUI/emailNUM.png");
        numBg->setPosition({button.contentSize().width - 10, button.contentSize().height - 10});
        num = &numBg->add<Label>("", "宋体", 20);
        num->setPosition(numBg->contentSize().center());
    }
    num->setText(numberText(std::min(number, kLargestShown)));
    numBg->setVisible(number > 0);
}

void GUIbutton::setNUM_obj(Label& label, Node& image) {
    num = &label;
    numBg = &image;
}

void GUIbutton::setTouchEnabled(bool enabled) {
    button.setTouchEnabled(enabled);
    button.setColor(enabled ? kWhite : Color{80, 80, 70});
}

void GUIbutton::setFilter(Color color, double extra, bool pulse) {
    if (Filter == nullptr) {
        Filter = &button.add<ImageView>();
        Filter->picture() = button.picture();
        Filter->setSize(button.contentSize());
        Filter->setPosition(button.contentSize().center());
        Filter->setZOrder(-1);
    }
    FilterActionData = {color, extra, pulse};
    const double scale = (extra + button.contentSize().width) / button.contentSize().width;
    Filter->stopAllActions();
    Filter->setVisible(true);
    Filter->setColor(color);
    Filter->setScale(scale);
    if (pulse) Filter->runAction(act::repeatForever(act::sequence(act::scaleTo(1, 1), act::scaleTo(1, scale))));
}

void GUIbutton::removeFilter() {
    FilterActionData = {};
    if (Filter == nullptr) return;
    Filter->stopAllActions();
    Filter->setScale(0);
}

void GUIbutton::onPress() {
    restart(clickAction_);
    if (Filter != nullptr) Filter->setVisible(false);
    // The click follows the music switch as well as the effects switch.
    if (ui_.audio.musicIsOn()) playerMusic();
}

void GUIbutton::restart(const ActionMaker& action) {
    if (!action) return;
    button.stopAllActions();
    button.runAction(action());
}

std::shared_ptr<GUIbutton> ComponentUtil::createGUIbutton(UiContext& ui, Button& button, std::function<void()> onClick,
                                                          GUIbutton::ActionMaker clickAction,
                                                          GUIbutton::ActionMaker showAction) {
    auto wrapper = std::make_shared<GUIbutton>(ui, button);
    if (onClick) wrapper->setTouchClickFun(std::move(onClick));
    wrapper->setTouchClickEffectAction(std::move(clickAction));
    if (showAction) wrapper->setShowEffcectAction(std::move(showAction));
    return wrapper;
}

}  // namespace mg
