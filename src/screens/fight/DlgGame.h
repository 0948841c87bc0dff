#pragma once

#include "battle/BattleHud.h"
#include "battle/shooting/Arsenal.h"
#include "core/Timer.h"
#include "screens/Screen.h"
#include "screens/common/WindowRoles.h"
#include "screens/fight/hud/ComboDisplay.h"
#include "screens/fight/hud/EndBanner.h"
#include "screens/fight/hud/HudEffects.h"
#include "screens/fight/hud/ReviveOffer.h"
#include "screens/fight/hud/StatusDisplay.h"
#include "screens/fight/hud/Supplies.h"
#include "screens/fight/hud/WeaponPanel.h"

namespace mg {

/// The HUD, "CGame": every control and read-out of a fight. It is shown right after a fight has been entered, holds
/// the player's medkits and grenades while the fight lasts, shows the rounds and the heat that the fight keeps, and
/// stores them all when it closes. The window itself keeps the fire button and the half-second tick, and passes
/// everything else on to its components.
class DlgGame final : public Screen, public BattleHud, public HeatGauge {
public:
    explicit DlgGame(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;
    void onQuit() override;
    std::optional<Vec2> secondFinger() const override;

    // What the fight keeps of the gun in hand, as the HUD's own names.

    /// The rounds in the magazine.
    int bullet() const { return arsenal().bullet(); }
    /// The rounds in the reserve.
    int Bullets() const { return arsenal().Bullets(); }
    /// The size of the magazine.
    int bulletPack() const { return arsenal().bulletPack(); }
    /// Whether a timed reload runs.
    bool getchangbuttle() const { return arsenal().getchangbuttle(); }
    /// Lets the gun in hand lose heat, unless the raid lends one.
    void updateNowGunCool(double amount) override { arsenal().updateNowGunCool(amount); }
    /// Heats the gun in hand by as much as it loses in one round of cooling.
    void setCooling() { arsenal().setCooling(); }

    bool getFireBtnIsHold() const override { return fireBtnIsHold; }
    bool getFireFirst() const override { return fireFirst; }
    void setFireFirst(bool first) override { fireFirst = first; }
    void showReload(double seconds) override { weapon_.showReload(seconds); }
    void set(double health, double armor, int seconds, const std::string& goalText) override;
    void setCombo(int count, int bonus, int remaining) override { combo_.setCombo(count, bonus, remaining); }
    void AimEff() override { effects_.kickCrosshair(); }
    void HurtEff() override { effects_.hurt(); }
    void WarningEff() override { effects_.warn(); }
    void Pausefun() override;
    void goon() override;
    void isResurgence(Callback onRevive, Callback onDecline) override;
    void gameEndrunAction(EndLetters letters, Callback done) override { endBanner_.spell(letters, std::move(done)); }

private:
    // The buttons: cool down, reload, grenade, medkit, switch guns and buy ammunition.
    void FunButtle01() { weapon_.coolDown(); }
    void FunButtle02() { arsenal().reload(); }
    void FunButtle03() { supplies_.throwGrenade(); }
    void FunButtle04() { supplies_.useMedkit(); }
    void FunButtle05() { weapon_.switchGun(); }
    void FunButtle06() { weapon_.buyAmmunition(); }

    Arsenal& arsenal() const;
    GUIbutton& control(std::string_view name, void (DlgGame::*onClick)());
    void onFireButton(TouchPhase phase);
    void releaseTrigger();
    void pause();
    void resumeAfterPrompt();
    void onPurchase(int promptId);
    /// The half-second tick.
    void updateButton();
    void rewindTutorial();
    /// Writes what the HUD holds to the profile.
    void outGame();

    Node& panel_;
    StatusDisplay status_;
    WeaponPanel weapon_;
    Supplies supplies_;
    ComboDisplay combo_;
    HudEffects effects_;
    EndBanner endBanner_;
    ReviveOffer revive_;
    timer tick_;
    bool open_ = false;  ///< From the show until the counts have been stored.
    bool fireBtnIsHold = false;
    bool fireFirst = true;
};

}  // namespace mg
