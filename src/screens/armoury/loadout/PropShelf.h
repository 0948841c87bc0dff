#pragma once

#include <functional>

#include "data/List.h"
#include "screens/armoury/loadout/PropSlot.h"

namespace mg {

/// The loadout's eight battle props, and the list of those that go into the fight. A consumable leaves the stored
/// count when it is taken, so each visit must end with `handOver` or `dontStaret`.
class PropShelf final {
public:
    /// `onEmptyTap` hears of a tap on a prop that the player would have to buy.
    PropShelf(UiContext& ui, Node& list, const Node& slotTemplate, std::function<void(int slot)> onEmptyTap);

    /// Starts a visit, with the owned permanent props taken.
    void Setscrollview();
    /// Shows the stored counts after a purchase, and takes every owned permanent prop.
    void updatePreInfo();
    /// Gives the taken consumables back.
    void dontStaret();
    /// The ready props, which are then spent: for each slot its item id, or 0.
    List<int> handOver();
    /// Stops the slots' animations and, unless `stopOnly`, starts those that fit their states.
    void setDynamicAmin(bool stopOnly = false);

private:
    void Initerscrollview(const Node& slotTemplate);
    void tap(int slot);
    /// Takes or returns a prop; the stored count of a consumable follows.
    void setTaken(int slot, bool taken);
    bool isTaken(int slot) const { return tabQuire.at(slot) != 0; }
    void refresh();

    UiContext& ui_;
    Node& list_;
    std::function<void(int slot)> onEmptyTap_;
    List<PropSlot> listscrollview;
    List<int> tabQuire;  ///< The ready props so far.
    ActionId shaking_ = 0;
};

}  // namespace mg
