/*
 * Fills the weapons screen's scrolling list with one entry per gun and keeps the entries' marks in
 * step with the profile. The constructor builds what stays fixed, such as names and touch
 * handlers, while Setscrollview redraws what can change and must be called again after a gun is
 * unlocked, upgraded, equipped or selected. A tap reports the gun's id through onPick_ and leaves
 * the selection mark to the next Setscrollview.
 */
#include "screens/armoury/weapons/GunList.h"

#include "core/AudioManager.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "profile/UserManager.h"
#include "screens/armoury/GunSlots.h"
#include "screens/common/WeaponLook.h"
#include "ui/UiContext.h"

namespace mg {

GunList::GunList(UiContext& ui, Node& panel, PickHandler onPick) : ui_(ui), onPick_(std::move(onPick)) {
    const Table<GunConfig>& guns = ui.data.data_gunConfigs;
    list_.IniterScroll(panel.get<ScrollView>("Entries"), panel.get("Entry"), guns.size(), MyScrollView::Mode::Vertical,
                       [&](Node& entry, int gunId) { buildEntry(entry, guns.at(gunId)); });
    // Reads the position of the first entry, so the entries must have been built by now and the
    // gun table must not be empty.
    list_.followFinger(panel, list_.GetListScroll().front()->worldPosition().y);
    list_.listViewEvent();
}

void GunList::buildEntry(Node& entry, const GunConfig& gun) {
    entry.setName("Gun" + numberText(gun.id));
    entry.get<Label>("Name").setText(gun.name);
    entry.get<Label>("UnlockLevel").setText("Lv." + numberText(gun.unlockLevel));
    entry.get<ImageView>("Equipped").loadTexture(ui_.strings.folder() + "/ImageView/wq/equipment.png");
    addWeapon(entry.get("Model"));
    entry.get<Widget>("Pick").onTouch([this, gunId = gun.id](TouchPhase phase, const Touch&) {
        if (phase != TouchPhase::Ended) return;
        ui_.audio.playEffect("sounds/WeaponSelect.mp3");
        onPick_(gunId);
    });
}

void GunList::Setscrollview(int selectedGun) const {
    list_.setListScroll([&](const Node& entry, int gunId) {
        updateGunListPanle(entry, ui_.data.data_gunConfigs.at(gunId), gunId == selectedGun);
    });
}

void GunList::updateGunListPanle(const Node& entry, const GunConfig& gun, bool selected) const {
    const bool locked = ui_.user.getLock().at(gun.id) == 0;
    poseOwnedWeapon(entry.get<ArmatureNode>("Model/Weapon"), gun, ui_.user);
    entry.get("Selected").setVisible(selected);
    entry.get("Equipped").setVisible(GunSlots(ui_).holds(gun.id));
    entry.get("Lock").setVisible(locked);
    // The level shows while it still stands in the way: for a gun of level 8, a player at level 7
    // sees it and one at level 8 sees just the lock.
    entry.get("UnlockLevel").setVisible(locked && ui_.user.getlevel() < gun.unlockLevel);
}

}  // namespace mg
