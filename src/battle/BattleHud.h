#pragma once

#include <functional>
#include <string>

namespace mg {

/// Which word the end of a fight spells out.
enum class EndLetters { Win = 1, Loss = 2 };

/// What the fight needs of the window over it: the fire button that it polls, and what there is to show.
class BattleHud {
public:
    virtual ~BattleHud() = default;

    /// Whether the fire button is held.
    virtual bool getFireBtnIsHold() const = 0;
    /// Whether the next pellet is the first since the fire button was pressed.
    virtual bool getFireFirst() const = 0;
    virtual void setFireFirst(bool first) = 0;

    /// Shows a timed reload that has just begun and lasts this long.
    virtual void showReload(double seconds) = 0;
    /// The refresh of every running frame. `goalText` is the kills, "/" and the raid's goal.
    virtual void set(double health, double armor, int seconds, const std::string& goalText) = 0;
    /// Shows the headshot chain, its damage bonus in percent, and its time left from 100 down to 0.
    virtual void setCombo(int count, int bonus, int remaining) = 0;
    /// Kicks the crosshair.
    virtual void AimEff() = 0;
    /// Shows that an attack reached the player's armour or health.
    virtual void HurtEff() = 0;
    /// Shows that a large wave is coming.
    virtual void WarningEff() = 0;

    /// Holds the HUD's own tick and button pulses.
    virtual void Pausefun() = 0;
    /// Lets them go on.
    virtual void goon() = 0;

    /// Offers the paid revive, as soon as the prompt is free, and calls one of the two with the answer. The fight is
    /// paused already and stays so until then.
    virtual void isResurgence(std::function<void()> onRevive, std::function<void()> onDecline) = 0;
    /// Spells out the end of the fight and calls `done` when the last letter has landed.
    virtual void gameEndrunAction(EndLetters letters, std::function<void()> done) = 0;
};

}  // namespace mg
