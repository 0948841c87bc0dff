/*
 * Dresses a copy of the slot template for one prop and draws the state it is told. The owner
 * passes the count and the taken mark to `show`, hears taps through `onTap` and picks the
 * animation; the unlock state is read here, from the player's level, whenever it is needed.
 */
#include "screens/armoury/loadout/PropSlot.h"

#include <fmt/format.h>

#include "data/config/Items.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/platform/Random.h"
#include "engine/text/Label.h"
#include "profile/UserManager.h"
#include "screens/common/ItemIcon.h"
#include "ui/GUIbutton.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kOwnedText = 929;
constexpr double kShakeSeconds = 0.5;
constexpr double kPulseSeconds = 0.5;

}  // namespace

PropSlot::PropSlot(UiContext& ui, Node& root, const ItemConfig& prop, std::function<void()> onTap)
    : ui_(ui), root_(root), prop_(prop), icon_(root.get<ImageView>("ImageView_03")) {
    root.setName("Prop" + numberText(item::slotOfProp(prop.id)));
    root.get<Label>("Label_35").setText(prop.itemName);
    root.get<ImageView>("ImageView_04").loadTexture(ui.strings.folder() + "/ImageView/DlgGetready/font05.png");
    auto& button = root.get<Button>("Button_01");
    ComponentUtil::createGUIbutton(ui, button, std::move(onTap));
    shareAc.setAction(button, kShakeSeconds, {}, {3, 3, 3, 3});
}

bool PropSlot::isUnlocked() const {
    return ui_.user.getlevel() >= prop_.unLockLevel;
}

void PropSlot::show(int count, bool taken) const {
    const bool unlocked = isUnlocked();
    root_.get("ImageView_04").setVisible(taken);
    root_.get("Lock").setVisible(!unlocked);
    root_.get<Button>("Button_01").loadTextures(taken ? "CUI/game/Kit/slotSelected.png" : "CUI/game/Kit/slot.png", {});
    icon_.setVisible(unlocked);
    icon_.loadTexture(itemIconPath(prop_.iconPng));
    // A locked slot names the level it needs in place of its count.
    if (!unlocked) return setLabel01(unlockText());
    // A permanent prop that is not owned gets the plain number, so it reads 0 like a used-up
    // consumable.
    setLabel01(item::isPermanentProp(prop_.id) && count > 0 ? "∞\n" + ui_.strings.text(kOwnedText) : numberText(count));
}

void PropSlot::pulse() const {
    // One cycle lasts a second: half to shrink and fade out, half to grow to 1.3 and fade in.
    // `rest` must run before another `pulse`, or two loops would drive the icon at once.
    icon_.runAction(
        act::repeatForever(act::sequence(act::spawn(act::scaleTo(kPulseSeconds, 0.9), act::fadeOut(kPulseSeconds)),
                                         act::spawn(act::scaleTo(kPulseSeconds, 1.3), act::fadeIn(kPulseSeconds)))));
}

void PropSlot::shake() const {
    // A draw of 3 waits 0.3 s, so slots told to shake together can start at different moments.
    root_.get("Button_01").after(ui_.random.between(1, 5) / 10.0, [shake = shareAc] { shake.PlayAction(); });
}

void PropSlot::rest() const {
    icon_.stopAllActions();
    // Stopping leaves the icon wherever the pulse had got to, so its size and opacity are set
    // back.
    icon_.setScale(1);
    icon_.setOpacity(255);
    shareAc.stopAction();
}

void PropSlot::setLabel01(std::string countText) const {
    root_.get<Label>("Label_01").setText(std::move(countText));
}

std::string PropSlot::unlockText() const {
    // The pattern is loaded at run time, hence `fmt::runtime`; a malformed one throws here instead
    // of failing to compile.
    return fmt::format(fmt::runtime(ui_.strings.named("loadout.propLocked")), numberText(prop_.unLockLevel));
}

}  // namespace mg
