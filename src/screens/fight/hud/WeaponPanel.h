#pragma once

#include <cstdint>

#include "screens/fight/hud/Pulse.h"

namespace mg {

class ArmatureNode;
class Arsenal;
class Label;
class LoadingBar;
class Node;
struct GunConfig;
struct ScreenContext;

/// The HUD's side of the gun in hand: its picture, rounds and heat, the reload, and the buttons that reload, buy
/// ammunition, cool down and switch. The fight keeps the counts; this only shows them and passes the buttons on.
class WeaponPanel final {
public:
    WeaponPanel(ScreenContext& game, Node& panel);

    /// Shows the fight's first gun.
    void open();
    void refresh();
    /// The HUD's half-second tick.
    void tick();

    /// Plays the ring of a reload that lasts this long.
    void showReload(double seconds);
    void buyAmmunition();
    void coolDown();
    void switchGun();
    /// Blinks a hint if there is not a round left.
    void setHintImage();

    Pulse pulse;  ///< Of the button that buys ammunition.

private:
    Arsenal& arsenal() const;
    bool hasEndlessReserve() const;
    void replaceWeapon();
    void endReload();
    void updateCoolButton();
    /// Slides the cool-down button in.
    void starCoolinAction();
    /// Floats a price up from the height `y`.
    static void BuyBullAction(Label& label, std::int64_t cost, double y);

    ScreenContext& game_;
    Node& panel_;
    Label& magazineLabel_;
    Label& reserveLabel_;
    LoadingBar& heatBar_;
    Node& coolButton_;
    Node& hint_;
    ArmatureNode& display_;
    ArmatureNode& reloadRing_;
    int cooltime = 0;  ///< Counts the first refreshes of a fight.
};

}  // namespace mg
