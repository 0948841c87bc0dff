#pragma once

#include <vector>

#include "harness/Harness.h"

namespace mg {

/// An endless raid with an ally and a held trigger, in which a steady crowd of enemies comes at the player, who never
/// falls. Strung out, the crowd stretches from the horizon to the player, its oldest retired before they strike. At
/// the player, as the endless raid goes once a player stops thinning it, most of the crowd stands at the front and
/// strikes, large and overlapping, while a few come on behind.
class BusyFight final : public Harness {
public:
    enum class Crowd { StrungOut, AtThePlayer };

    /// The steps between two calls of `tend`.
    static constexpr int kStepsPerRound = 15;

    /// Returns once the fight has been entered; the field is still empty.
    BusyFight(int enemies, bool draws, Surface surface = Surface::Headless, Crowd crowd = Crowd::StrungOut);

    /// Plays until the crowd has spread across the field, or has reached the player.
    void fillField();
    /// Heals the player, retires the oldest enemies of a strung out crowd, or the newest of a crowd at the player
    /// beyond a tenth more than its size, and spawns new ones up to the crowd's size, or a tenth less.
    void tend();
    /// The enemies that are not dying.
    int alive() const;

private:
    enum class Retire { Oldest, Newest };
    void thinOut(int keep, Retire which);

    int enemies_;
    Crowd shape_;
    int crowd_ = 0;  ///< Grows to `enemies_` while the field fills.
    int spawned_ = 0;
    std::vector<int> kinds_;
};

}  // namespace mg
