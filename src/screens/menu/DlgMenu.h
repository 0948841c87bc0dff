#pragma once

#include <string>

#include "profile/Settlement.h"
#include "screens/Screen.h"
#include "screens/common/TopBar.h"
#include "screens/menu/PurchaseRestore.h"
#include "screens/menu/SettingsDrawer.h"
#include "screens/menu/SocialButtons.h"
#include "screens/menu/map/MapManager.h"

namespace mg {

/// "Menu", the hub between fights: the stage map, with the ways to every other window round it. Building it runs
/// the daily resets and starts the cooling of the guns; showing it books what the last fight has won.
class DlgMenu final : public Screen {
public:
    explicit DlgMenu(ScreenContext& context);

    void show() override;
    /// Books a fight whose results are still on screen.
    void onQuit() override;

    /// Tells the menu how a fight has ended; an endless raid counts as won. The next show acts on it.
    void setWin(Outcome outcome);
    Outcome getWin() const { return win; }

    /// Refreshes the top bar and the badges.
    void setFont();

    /// These sign in, and show the outcome on the button if there is one.
    void setGoogle(Button* button = nullptr) { social_.setGoogle(button); }
    void setFacebook(Button* button = nullptr) { social_.setFacebook(button); }

    /// The shield over the menu, which a tap on a checkpoint raises until the briefing is left.
    Widget& touchPostion;
    /// Lets the stage map take the next tap on a checkpoint.
    void releaseMap() { map_.Mapbopen = false; }

private:
    /// The buttons that carry a badge.
    struct Features {
        GUIbutton& achievements;
        GUIbutton& mercenaries;
        GUIbutton& weapons;
        GUIbutton& lottery;
        GUIbutton& missions;
        GUIbutton& endless;
    };

    Features wireFeatures();
    GUIbutton& wireFeature(const std::string& name, const char* captionKey, Callback open);
    void wireTopBar();
    /// Gives way to a full-screen window.
    void leaveFor(const std::string& window);
    void openEndlessRaid();
    void onCheckpointTap(int checkpoint);
    void growBriefing();

    /// Moves the stage map on after a win, and brings the open checkpoints into view.
    void FunScrollview();
    bool hasWonCheckpoint() const;
    int freeDraws() const;

    void askToExit();
    /// The handler of confirmed prompts.
    void diaBtnEntenr(int promptId);

    TopBar topBar_;
    Features features_;
    SocialButtons social_;
    PurchaseRestore restore_;
    SettingsDrawer drawer_;
    MapManager map_;

    Outcome win = Outcome::Lost;
    bool fightUnbooked_ = false;
    bool firstshow = false;     ///< True once the menu has been shown.
    int CurrentCheckpoint = 1;  ///< The story checkpoint last tapped, even when its fight is a bonus raid.
};

}  // namespace mg
