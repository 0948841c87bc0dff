/*
 * Dresses an existing button with a title and a number badge, and fits its size to the title. Both
 * `fitTitle` and `setButtonSize` end in `resize`, which also moves the title and the badge, so a
 * change of size must go through it. After `setButtonSize` a new language changes the text but no
 * longer the size. The title and the badge are children of the button, which the base class keeps
 * alive.
 */
#include "spare/widgets/NineSliceGUIbutton.h"

#include <algorithm>

#include "core/GameWorld.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr Size kPadding{100, 40};
constexpr double kFirstMargin = 15;
constexpr Vec2 kTitleLift{0, 5};
constexpr double kBadgeInset = 10;
constexpr int kMostInBadge = 99;
constexpr Color kDimmed{80, 80, 70};

}  // namespace

NineSliceGUIbutton::NineSliceGUIbutton(UiContext& ui, Button& wrapped, std::function<void()> onClick, const Look& look,
                                       ActionMaker pressAction, ActionMaker showAction)
    : ActivityButton(wrapped, std::move(onClick), std::move(pressAction), std::move(showAction)),
      world_(ui.world),
      content_(ui.strings),
      sound(look.sound),
      ContentSize(wrapped.contentSize()),
      title(wrapped.add<Label>(look.title, look.font)),
      numBg(wrapped.add<Sprite>("CUI/emailNUM.png")),
      num(numBg.add<Label>("", "宋体", 20)) {
    // Only a picture with no slice of its own is cut into thirds: one of 90 by 60 gets borders of
    // 30 and 20.
    if (Picture& picture = wrapped.picture(); picture.slice == Slice()) {
        const Size whole = picture.size();
        picture.slice = {whole.width / 3, whole.height / 3, whole.width / 3, whole.height / 3};
    }
    wrapped.setZoomsWhenPressed(true);
    // The number is a child of the badge and moves with it, so `resize` need not place it.
    num.setPosition(numBg.contentSize().center());
    numBg.setVisible(false);
    // The first fit keeps a margin: a button 60 high keeps its height for a title of up to 45.
    fitTitle(ContentSize.height - kFirstMargin);
}

void NineSliceGUIbutton::setVisible(bool visible) const {
    button->setVisible(visible);
}

void NineSliceGUIbutton::setNUM(int number) const {
    // A count of 120 shows as 99; zero or less hides the badge.
    num.setText(std::to_string(std::min(number, kMostInBadge)));
    numBg.setVisible(number > 0);
}

void NineSliceGUIbutton::setTouchEnabled(bool enabled) const {
    button->setTouchEnabled(enabled);
    button->setColor(enabled ? kWhite : kDimmed);
}

void NineSliceGUIbutton::setButtonSize(Size size) {
    sizeIsFixed_ = true;
    resize(size);
}

void NineSliceGUIbutton::resetlanguage() {
    title.setText(content_.text());
    // Here the limit is the button's present height, with no margin taken off.
    if (!sizeIsFixed_) fitTitle(button->contentSize().height);
}

void NineSliceGUIbutton::onEnter() {
    ActivityButton::onEnter();
    if (content_.hasChanged()) resetlanguage();
}

void NineSliceGUIbutton::onPress() {
    ActivityButton::onPress();
    if (!sound.empty() && world_.game_manager.getEffSongState()) world_.audio.playEffect("sounds/" + sound);
}

void NineSliceGUIbutton::fitTitle(double mostHeight) const {
    const Size text = title.contentSize();
    // With a limit of 45 and a first height of 60, a title of 120 by 40 gives 220 by 60, and one
    // of 120 by 50 gives 220 by 90.
    resize(
        {text.width + kPadding.width, text.height > mostHeight ? text.height + kPadding.height : ContentSize.height});
}

void NineSliceGUIbutton::resize(Size size) const {
    button->setSize(size);
    title.setPosition(size.center() + kTitleLift);
    // The badge sits 10 in from the top right corner, at (210, 50) on a button of 220 by 60.
    numBg.setPosition({size.width - kBadgeInset, size.height - kBadgeInset});
}

}  // namespace mg
