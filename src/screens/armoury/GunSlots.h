#pragma once

#include "data/List.h"

namespace mg {

struct UiContext;

/// The one or two slots from which a fight takes its guns. It keeps no copy: every call reads or writes the profile.
class GunSlots final {
public:
    static constexpr int kCount = 2;
    static constexpr int kSecond = 2;

    explicit GunSlots(UiContext& ui) : ui_(ui) {}

    bool isOpen(int slot) const { return equire().has(slot); }
    /// The id of a slot's gun; 0 for a slot that is empty or closed.
    int gunIn(int slot) const;
    bool holds(int gunId) const { return gunIn(1) == gunId || gunIn(kSecond) == gunId; }
    bool isEmpty() const { return gunIn(1) == 0 && gunIn(kSecond) == 0; }

    /// Puts a gun in place of whatever the slot held. Refuses a closed slot, a locked gun and one that is in a slot.
    bool put(int slot, int gunId) const;
    /// Empties the slot that holds the gun.
    void takeOut(int gunId) const;
    /// Empties each slot that names a gun that is not owned, as an edited or damaged profile may, so that no such
    /// gun goes into a fight.
    void dropUnowned() const;

    /// Offers the second slot in a prompt of this id, which opens it when paid.
    void offerSecond(int promptId) const;

private:
    /// The stored list, with an entry for each open slot, and 0 in place of a gun that is not owned.
    List<int> equire() const;

    UiContext& ui_;
};

}  // namespace mg
