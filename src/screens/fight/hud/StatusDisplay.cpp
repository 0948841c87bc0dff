/*
 * Fills the HUD's read-outs from the battle, the profile and the configuration tables. Opening
 * chooses which of them the raid needs and stores the player's full armour, which each later
 * refresh divides by, so it has to come first. Refreshing then writes the bars and labels, hidden
 * ones included.
 */
#include "screens/fight/hud/StatusDisplay.h"

#include <algorithm>

#include "battle/Battle.h"
#include "core/Utils.h"
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

constexpr double kGoalY = 593;
constexpr double kUnderGoalY = 539;
constexpr double kPropIconSize = 40;

}  // namespace

StatusDisplay::StatusDisplay(ScreenContext& game, Node& panel)
    : game_(game),
      panel_(panel),
      healthBar_(panel.get<LoadingBar>("Image_heart/Image_10/LoadingBar_01")),
      armorBar_(panel.get<LoadingBar>("Image_shield/Image_10/LoadingBar_01")),
      killsLabel_(panel.get<Label>("ImageView_skeleton/Label_01")),
      clockLabel_(panel.get<Label>("ImageView_clock/Label_01")),
      dollarsLabel_(panel.get<Label>("Image_money/Label_money")) {}

void StatusDisplay::open() {
    L2Up = game_.data.data_armorConfigs.at(game_.user.getArmorlevel()).armorValue;
    panel_.get("Image_shield").setVisible(game_.user.getlevel() >= game_.data.global().armorUnlockLevel);

    // A raid won by kills shows the skull and no clock; an endless one shows the clock and the
    // money; the others show the clock alone.
    const bool countsKills = !isEndless() && game_.battle.scene.m_fuben().winMode == WinMode::Kills;
    panel_.get("ImageView_skeleton").setVisible(countsKills);
    panel_.get("Image_money").setVisible(isEndless());
    Node& clock = panel_.get("ImageView_clock");
    clock.setVisible(!countsKills);
    clock.setY(isEndless() ? kUnderGoalY : kGoalY);
    initProIcon();
}

void StatusDisplay::refresh(double health, double armor, int seconds, const std::string& goalText) {
    healthBar_.setPercent(health);
    // Health arrives as a percentage but armour as points: 30 points of a full 120 fill the bar to
    // 25.
    armorBar_.setPercent(armor / L2Up * 100);
    killsLabel_.setText(goalText);
    // With a limit of 60, 45 seconds played leave 15, and 70 leave 0 instead of a negative time.
    // An endless raid shows the seconds played instead.
    const int secondsLeft = std::max(0, game_.battle.scene.m_fuben().winModeValue - seconds);
    clockLabel_.setText(Utils::formatTime2(isEndless() ? seconds : secondsLeft));
    dollarsLabel_.setText(numberText(game_.battle.manager.getRewardDollar()));
}

bool StatusDisplay::isEndless() const {
    return game_.battle.scene.fuben_Type() == RaidMode::Endless;
}

void StatusDisplay::initProIcon() {
    Node& row = panel_.get("Props");
    row.removeAllChildren();
    double x = 0;
    for (const int itemId : game_.progress.getReadyDate()) {
        // An empty slot is skipped before x moves on, so the icons close up: slots 3, 0 and 7 put
        // two icons at 0 and 40.
        if (itemId == 0) continue;
        auto& icon = row.add<ImageView>("CUI/game/ImageView/Stop/" + game_.data.data_itemConfigs.at(itemId).iconPng);
        icon.setSize({kPropIconSize, kPropIconSize});
        icon.setX(x);
        x += kPropIconSize;
    }
}

}  // namespace mg
