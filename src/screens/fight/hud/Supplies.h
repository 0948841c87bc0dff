#pragma once

#include <functional>

#include "screens/fight/hud/Pulse.h"

namespace mg {

class Label;
struct ScreenContext;

/// The medkits and grenades of a fight: their two buttons, and the offer of five more when one has run out. The id
/// of such a prompt is the item's.
class Supplies final {
public:
    /// `resume` lets the fight go on after an offer.
    Supplies(ScreenContext& game, Node& panel, std::function<void()> resume);

    /// Reads the counts from the profile.
    void open();
    void store() const;
    /// The HUD's half-second tick, at which the buttons call for attention by the health left.
    void tick(double health);

    void throwGrenade();
    void useMedkit();
    /// Grants the pack of a prompt that has been paid, even after the fight. Any other prompt's id does nothing.
    void grant(int promptId);

    void stopGrenadeButtonAction();

    Pulse medkitPulse;
    Pulse grenadePulse;

private:
    struct Pack;

    void offer(const Pack& pack);
    /// Shows the counts.
    void set1();

    ScreenContext& game_;
    std::function<void()> resume_;
    Label& medkitLabel_;
    Label& grenadeLabel_;
    int kit = 0;  ///< The medkits left.
    int Grenade = 0;
    int GrenadeTime;  ///< The ticks since the grenade button last pulsed.
};

}  // namespace mg
