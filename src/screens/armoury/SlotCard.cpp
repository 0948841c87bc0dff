/*
 * Draws one gun slot from the profile. The constructor sets the fixed texts and adds the weapon
 * model once; refresh then only poses that model, so it can run after each change without piling
 * up models. No gun is remembered between calls.
 */
#include "screens/armoury/SlotCard.h"

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "screens/armoury/GunSlots.h"
#include "screens/common/WeaponLook.h"
#include "ui/UiContext.h"

namespace mg {

SlotCard::SlotCard(UiContext& ui, ImageView& frame, int slot)
    : ui_(ui), frame_(frame), model_(addWeapon(frame.get("Model"))), slot_(slot) {
    constexpr int kClosedText = 2305;
    frame.get<Label>("Number").setText(numberText(slot));
    frame.get<Label>("Image_30/Caption").setText(ui.strings.text(kClosedText));
}

void SlotCard::refresh() const {
    const GunSlots slots(ui_);
    const bool open = slots.isOpen(slot_);
    // A closed slot also gives 0 here, so open is needed to tell it from an empty one.
    const int gunId = slots.gunIn(slot_);
    frame_.loadTexture(open ? "CUI/game/ImageView/ImageView17.png" : "CUI/game/Kit/slotLocked.png");
    frame_.get("Image_30").setVisible(!open);
    frame_.get("Empty").setVisible(open && gunId == 0);
    frame_.get("Gun").setVisible(gunId != 0);
    // Without a gun there is no config or level to look up, and the hidden model keeps its last
    // pose.
    if (gunId == 0) return;

    const GunConfig& gun = ui_.data.data_gunConfigs.at(gunId);
    frame_.get<Label>("gunName").setText(gun.name);
    poseWeapon(model_, gun, ui_.user.getLock().at(gunId));
}

}  // namespace mg
