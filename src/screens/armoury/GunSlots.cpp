/*
 * Reads and changes the profile's list of slotted guns. Reads go through equire, which blanks guns
 * of level 0 in a copy; put and takeOut edit that copy and store it whole, so a store also clears
 * unowned guns. Slots count from 1, and a slot is open when the list has an entry for it.
 */
#include "screens/armoury/GunSlots.h"

#include <algorithm>

#include "data/text/Strings.h"
#include "profile/Deals.h"
#include "profile/UserManager.h"
#include "ui/Dialage.h"
#include "ui/UiContext.h"

namespace mg {

int GunSlots::gunIn(int slot) const {
    const List<int> slots = equire();
    return slots.has(slot) ? slots.at(slot) : 0;
}

bool GunSlots::put(int slot, int gunId) const {
    if (!isOpen(slot) || holds(gunId) || ui_.user.getLock().at(gunId) == 0) return false;
    List<int> slots = equire();
    slots.at(slot) = gunId;
    ui_.user.setScendGunLock(slots);
    return true;
}

void GunSlots::takeOut(int gunId) const {
    List<int> slots = equire();
    std::replace(slots.begin(), slots.end(), gunId, 0);
    ui_.user.setScendGunLock(slots);
}

void GunSlots::offerSecond(int promptId) const {
    constexpr int kQuestion = 2320;
    ui_.diale.setDiaDig(promptId, {.text = ui_.strings.text(kQuestion),
                                   .kind = PromptKind::Gold,
                                   .amount = Deals::kSecondSlotPrice.amount,
                                   .deal = [this] { return ui_.deals.openSecondSlot(); }});
}

void GunSlots::dropUnowned() const {
    const List<int> owned = equire();
    // Readers here already see the blanked list; this writes it back for those who read the
    // profile directly, and skips the write when nothing differs.
    if (owned != ui_.user.getScendGunLock()) ui_.user.setScendGunLock(owned);
}

List<int> GunSlots::equire() const {
    List<int> slots = ui_.user.getScendGunLock();
    const List<int> levels = ui_.user.getLock();
    for (int& gunId : slots) {
        // Id 0 is tested first because it marks an empty slot and is no gun to look up.
        if (gunId != 0 && levels.at(gunId) == 0) gunId = 0;
    }
    return slots;
}

}  // namespace mg
