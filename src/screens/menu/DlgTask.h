#pragma once

#include "data/raids/Checkpoints.h"
#include "screens/Screen.h"

namespace mg {

class ArmatureNode;
class DlgMenu;
struct RaidConfig;

/// "CTask", the briefing over the menu. It picks the raid of the current checkpoint, presents it, and leads on to
/// the loadout. Each show leaves it unseen until `showTask`.
class DlgTask final : public Screen {
public:
    explicit DlgTask(ScreenContext& context);

    void show() override;
    void onhide(Callback done) override;
    /// Until it has grown out of the touched point, which it begins only once the map has come to it.
    bool arriving() const override { return !view->isVisible() || panel_.hasActions(); }

    /// Grows the briefing out of the point that was touched.
    void showTask();
    /// The gun that the briefed bonus raid lends, or 0.
    int getFreeGun() const;

private:
    /// Picks the raid and fills the window with it.
    void set();
    void pickRaid();
    void showCaptions();
    void showText();
    void showRewards();
    void showScene();
    void showGun();

    void FunButtle02();     ///< Accept.
    void FunButtleClear();  ///< Back.
    void buyGun();          ///< Shows the suggested gun in the weapons window.
    /// Moves and scales the panel, in place of any such move under way.
    void zoomTo(Vec2 position, double scale);
    DlgMenu& menu() const;

    Widget& panel_;
    Widget& shade_;
    Widget& raidText_;
    ArmatureNode& gunModel_;
    const Vec2 restingPlace_;
    Vec2 origin_;

    const RaidConfig* setdateConfig = nullptr;  ///< The briefed raid.
    RaidMode Funid = RaidMode::Story;           ///< Its mode, which holds through the fight.
    int gunid = 0;                              ///< The gun that it suggests.
};

}  // namespace mg
