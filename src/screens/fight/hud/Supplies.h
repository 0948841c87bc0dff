#pragma once

#include <functional>

#include "screens/fight/hud/Pulse.h"

namespace mg {

class Label;
struct ScreenContext;

/// The medkits and grenades of a fight: their two buttons, and the offer of five more when one has run out. The id
/// of such a prompt is the item's.
///
/// It counts what has been used, and takes that off the profile at the end: a payment from any screen may be answered
/// in the middle of the fight, and its goods must not be written over.
class Supplies final {
public:
    /// `resume` lets the fight go on after an offer.
    Supplies(ScreenContext& game, Node& panel, std::function<void()> resume);

    void open() { set1(); }
    /// Takes what has been used off the profile.
    void store();
    /// The HUD's half-second tick, at which the buttons call for attention by the health left.
    void tick(double health);

    void throwGrenade();
    void useMedkit();
    /// Shows the counts again, once a prompt has been paid.
    void refresh() { set1(); }

    void stopGrenadeButtonAction();

    Pulse medkitPulse;
    Pulse grenadePulse;

private:
    struct Pack;

    /// The medkits left.
    int kit() const;
    /// The grenades left.
    int Grenade() const;
    void offer(const Pack& pack);
    /// Shows the counts.
    void set1();

    ScreenContext& game_;
    std::function<void()> resume_;
    Label& medkitLabel_;
    Label& grenadeLabel_;
    int medkitsUsed_ = 0;
    int grenadesUsed_ = 0;
    int GrenadeTime;  ///< The ticks since the grenade button last pulsed.
};

}  // namespace mg
