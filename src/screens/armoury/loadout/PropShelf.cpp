/*
 * Tracks which battle props the player has readied, and moves consumables between the stored
 * counts and that selection. Taps, purchases and the start of a visit all change it through
 * `setTaken`, which also adjusts the stored counts; `refresh` then redraws the slots and restarts
 * their animations. `handOver` empties the selection without returning anything, while
 * `dontStaret` puts it back slot by slot.
 */
#include "screens/armoury/loadout/PropShelf.h"

#include <utility>

#include "data/TotalData.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr double kSecondsBetweenShakes = 2;

List<int> noProps() {
    return List<int>::filled(prop_slot::kCount, 0);
}

bool isPermanent(int slot) {
    return item::isPermanentProp(item::propOfSlot(slot));
}

}  // namespace

PropShelf::PropShelf(UiContext& ui, Node& list, const Node& slotTemplate, std::function<void(int slot)> onEmptyTap)
    : ui_(ui), list_(list), onEmptyTap_(std::move(onEmptyTap)), tabQuire(noProps()) {
    Initerscrollview(slotTemplate);
}

void PropShelf::Initerscrollview(const Node& slotTemplate) {
    for (int slot = 1; slot <= prop_slot::kCount; ++slot) {
        const NodePtr root = slotTemplate.clone();
        root->setVisible(true);
        root->setPosition({root->contentSize().width * (slot - 1), 0});
        list_.addChild(root);
        listscrollview.push_back(
            {ui_, *root, ui_.data.data_itemConfigs.at(item::propOfSlot(slot)), [this, slot] { tap(slot); }});
    }
}

void PropShelf::Setscrollview() {
    dontStaret();  // Another window may have hidden the loadout in the middle of a visit.
    updatePreInfo();
}

void PropShelf::updatePreInfo() {
    const List<int> counts = ui_.user.getProps();
    // The loop ends at the first consumable, so the permanent props must fill the first slots.
    for (int slot = 1; isPermanent(slot); ++slot) setTaken(slot, counts.at(slot) > 0);
    refresh();
}

void PropShelf::dontStaret() {
    for (int slot = 1; slot <= prop_slot::kCount; ++slot) setTaken(slot, false);
}

List<int> PropShelf::handOver() {
    // Emptying the selection is what spends the consumables: a later `dontStaret` finds nothing
    // taken and returns nothing.
    return std::exchange(tabQuire, noProps());
}

void PropShelf::tap(int slot) {
    if (!listscrollview.at(slot).isUnlocked()) return;
    // A taken prop skips this check, because taking the last one has already brought the count to
    // 0: with 1 in store, the first tap leaves 0 and the second makes it 1 again.
    if (!isTaken(slot) && ui_.user.getProps().at(slot) <= 0) return onEmptyTap_(slot);
    setTaken(slot, !isTaken(slot));
    refresh();
}

void PropShelf::setTaken(int slot, bool taken) {
    // Without this, returning a prop twice would add to its count twice.
    if (taken == isTaken(slot)) return;
    tabQuire.at(slot) = taken ? item::propOfSlot(slot) : 0;
    if (isPermanent(slot)) return;
    List<int> counts = ui_.user.getProps();
    counts.at(slot) += taken ? -1 : 1;
    ui_.user.setProps(counts);
}

void PropShelf::refresh() {
    const List<int> counts = ui_.user.getProps();
    for (int slot = 1; slot <= prop_slot::kCount; ++slot) listscrollview.at(slot).show(counts.at(slot), isTaken(slot));
    setDynamicAmin();
}

void PropShelf::setDynamicAmin(bool stopOnly) {
    list_.stopAction(shaking_);
    for (const PropSlot& prop : listscrollview) prop.rest();
    if (stopOnly) return;

    const List<int> counts = ui_.user.getProps();
    std::vector<const PropSlot*> empty;
    for (int slot = 1; slot <= prop_slot::kCount; ++slot) {
        const PropSlot& prop = listscrollview.at(slot);
        if (!prop.isUnlocked() || isTaken(slot)) continue;
        if (counts.at(slot) > 0) {
            prop.pulse();
        } else {
            empty.push_back(&prop);
        }
    }
    // The timer keeps pointers into `listscrollview`, so that list must not change after the
    // constructor has filled it.
    shaking_ = list_.every(kSecondsBetweenShakes, [empty] {
        for (const PropSlot* prop : empty) prop->shake();
    });
}

}  // namespace mg
