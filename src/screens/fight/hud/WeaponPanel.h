#pragma once

#include <cstdint>

#include "screens/fight/hud/Arsenal.h"
#include "screens/fight/hud/Pulse.h"

namespace mg {

class ArmatureNode;
class Label;
class LoadingBar;
class Node;
struct GunConfig;
struct ScreenContext;

/// The HUD's side of the gun in hand: its picture, rounds and heat, and reloading, buying ammunition, cooling down
/// and switching. While a raid lends a gun, it is still the player's own that is shown and drawn on, and nothing of
/// it is stored.
class WeaponPanel final {
public:
    WeaponPanel(ScreenContext& game, Node& panel);

    /// Takes up the fight's first gun.
    void open();
    /// Writes the rounds and the heat to the profile, unless the gun is lent.
    void store();
    void refresh();
    /// The HUD's half-second tick.
    void tick();

    bool isReloading() const { return bchangbuttle; }
    /// Starts a reload, unless one runs or there is nothing to load.
    void reload();
    void buyAmmunition();
    void coolDown();
    void switchGun();
    /// Blinks a hint if there is not a round left.
    void setHintImage();

    Arsenal arsenal;
    Pulse pulse;  ///< Of the button that buys ammunition.

private:
    const GunConfig& gun() const;
    bool isLent() const;
    bool hasEndlessReserve() const;
    int getNowBulletPack(int gunId) const;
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
    bool bchangbuttle = false;  ///< Whether a reload runs.
    int cooltime = 0;           ///< Counts the first refreshes of a fight.
};

}  // namespace mg
