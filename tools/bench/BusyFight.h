#pragma once

#include <vector>

#include "harness/Harness.h"

namespace mg {

/// An endless raid with an ally and a held trigger, in which a steady crowd of enemies is strung out from the horizon
/// to the player, who never falls.
class BusyFight final : public Harness {
public:
    /// The steps between two calls of `tend`.
    static constexpr int kStepsPerRound = 15;

    /// Returns once the fight has been entered; the field is still empty.
    BusyFight(int enemies, bool draws, Surface surface = Surface::Headless);

    /// Plays until the crowd has spread across the field.
    void fillField();
    /// Heals the player, retires the oldest enemies and spawns new ones up to the crowd's size.
    void tend();

private:
    void thinOut(int keep);

    int enemies_;
    int crowd_ = 0;  ///< Grows to `enemies_` while the field fills.
    int spawned_ = 0;
    std::vector<int> kinds_;
};

}  // namespace mg
