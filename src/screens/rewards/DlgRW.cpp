/*
 * Shows each mission from two values of the progress: getUnlockDayTask() gives its stage, counted
 * from 1, and getTask() its state within that stage. Updata() joins the two into a row's text,
 * reward and button. A claim raises the stage and stores it, but the row is redrawn only when the
 * reward has landed, because payOut() credits the amount that the last Updata() left in the row.
 */
#include "screens/rewards/DlgRW.h"

#include <algorithm>

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/rewards/Rewards.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"
#include "ui/animations/QelActions.h"

namespace mg {
namespace {

/// The missions up to this one are listed even while they are closed.
constexpr int kLastAlwaysListed = 4;

const char* symbolOf(const MissionConfig& config) {
    switch (config.id) {
        case mission::kKills: return "skull";
        case mission::kExperience: return "rank";
        case mission::kGunUpgrades: return "wrench";
        case mission::kShares: return "share";
        case mission::kGrenades: return "grenade";
        case mission::kLotteryDraws: return "slots";
        case mission::kGunsUnlocked: return "gun";
        case mission::kEndlessRuns: return "infinity";
        case mission::kGoldMonsters: return "ingots";
        // A mission without a case of its own still gets a picture, chosen by its type.
        default: return config.type == MissionType::OwnProp ? "cart" : "clipboard";
    }
}

}  // namespace

DlgRW::DlgRW(ScreenContext& context)
    : Screen(context, "CUI/game/RW_Assignment.json"),
      list_(game, *view, game.data.data_missionConfigs.size(), {}, [this](int missionId) { claim(missionId); }) {
    button("Button_Clear", [this] { FunButtleClear(); });
    bindText("Label_0", "每日任务自");
    for (const MissionConfig& config : game.data.data_missionConfigs) list_.row(config.id).setSymbol(symbolOf(config));
}

void DlgRW::show() {
    Screen::show();
    Setscrollview();
}

void DlgRW::Setscrollview() {
    // Missions 1 to 4 are listed in any state, mission 5 and later only while they are not closed.
    // The choice is made at show, so a mission that closes through a claim keeps its row until the
    // next show.
    list_.listOnly([this](int missionId) {
        return missionId <= kLastAlwaysListed || game.progress.getTask(missionId) != mission_state::kClosed;
    });
    for (const MissionConfig& config : game.data.data_missionConfigs) Updata(config.id);
}

void DlgRW::Updata(int missionId) {
    const MissionConfig& config = game.data.data_missionConfigs.at(missionId);
    const bool finished = game.progress.getUnlockDayTask().at(missionId) > config.stages();
    // The stored stage goes one past the last when all are claimed. With three stages a stored 4
    // means finished, and the cap at 3 keeps the lookups below in range, so the row goes on
    // showing its last stage.
    const int stage = std::min(game.progress.getUnlockDayTask().at(missionId), config.stages());
    RewardRow& row = list_.row(missionId);
    row.title().setText(config.info.at(stage));
    QelActions(&row.title()).Actions04(0.5);
    row.setReward(config.rewardType.at(stage), config.rewardValue.at(stage));

    switch (const int state = game.progress.getTask(missionId)) {
        // A closed mission is finished, or waits for a checkpoint further on.
        case mission_state::kClosed: return finished ? row.showTick() : row.showLock();
        case mission_state::kClaimable: return row.showClaimButton();
        // Every other state value is itself the percentage to show.
        default: return row.showProgress(state);
    }
}

void DlgRW::claim(int missionId) {
    // The claim is paid only if the progress still calls it due, whatever the button shows.
    if (game.progress.getTask(missionId) != mission_state::kClaimable) return;
    List<int>& stages = game.progress.getUnlockDayTask();
    ++stages.at(missionId);
    game.user.setUnlockDayTask(stages);
    // payOut() ticks the row at once, which hides the claim button until Updata() draws the new
    // stage. Calling Updata() before it would pay the next stage's reward instead of this one's.
    list_.row(missionId).payOut([this, missionId] {
        Updata(missionId);
        refreshMenu(game);
    });
}

void DlgRW::FunButtleClear() {
    game.windows.hide_window(window_name::kMissions);
    game.windows.show_window(window_name::kMenu);
}

}  // namespace mg
