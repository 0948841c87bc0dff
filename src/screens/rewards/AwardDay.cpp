/*
 * Builds the card of one day's award and switches its look. The constructor fills it from the
 * config and hangs it on the parent; setDue() sets the due day apart from the others, darkAward()
 * shows a card as taken at once, and AwardAction() does so with a short animation.
 */
#include "screens/rewards/AwardDay.h"

#include "data/config/Rewards.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "screens/common/ItemIcon.h"
#include "ui/UiContext.h"
#include "ui/animations/Effects.h"

namespace mg {
namespace {

constexpr int kFirstDayText = 2202;
constexpr double kDueScale = 1.2;
constexpr Color kOtherDayColor{170, 176, 182, 255};

}  // namespace

AwardDay::AwardDay(const UiContext& game, const EverydayConfig& day, Node& parent, Vec2 position)
    : view(game.engine.layouts().load("CUI/game/Award.json")), AwarType(day.item), AwarVar(day.itemValue) {
    view->setName("Day" + numberText(day.id));
    view->setPosition(position);
    // Day ids start at 1, so day 1 takes text 2202 and day 7 text 2208.
    view->get<Label>("Label_day").setText(game.strings.text(kFirstDayText + day.id - 1));
    view->get<Label>("Label_mony").setText(day.itemName);
    view->get<ImageView>("Image").loadTexture("CUI/game/ImageView/qita/ship_" + numberText(day.type) + ".png");
    view->get<ImageView>("Image_icon").loadTexture(itemIconPath(day.itemPng));
    parent.addChild(view);
}

void AwardDay::setDue(bool due) const {
    setScale(due ? kDueScale : 1);
    // The enlarged card can reach over its neighbours, so it is drawn above them.
    view->setZOrder(due ? 1 : 0);
    view->get("Label_day").setColor(due ? kWhite : kOtherDayColor);
    view->get("Highlight").setVisible(due);
}

void AwardDay::darkAward() const {
    Effects::darkNode(view->get("Image"));
    Effects::darkNode(view->get("Image_icon"));
    view->get("Taken").setVisible(true);
}

void AwardDay::AwardAction() const {
    setScale(1);
    // The panel swells to 1.4 and settles at the due scale of 1.2, in 0.2 seconds altogether.
    view->get("Panel").runAction(act::sequence(act::scaleTo(0.1, 1.4), act::scaleTo(0.1, kDueScale)));
    view->get("Taken").setVisible(true);
}

}  // namespace mg
