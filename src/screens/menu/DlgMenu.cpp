/*
 * Runs the hub window between fights. A show saves and reloads the profile, refreshes the badges
 * and lets the stage map act on the last fight, whose outcome setWin left in `win` and
 * `fightUnbooked_`. If the game quits before that show, onQuit does the booking instead. A tap on
 * a feature either switches to another window or opens one over the menu. A tap on a checkpoint
 * prepares the briefing at once, and the map's second callback makes it grow.
 */
#include "screens/menu/DlgMenu.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/scene/SteadyLayer.h"
#include "profile/Compute.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/menu/DailyResets.h"
#include "screens/menu/DlgTask.h"
#include "screens/menu/GunCooling.h"
#include "screens/menu/MenuMusic.h"
#include "ui/Dialage.h"
#include "ui/GUIbutton.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr int kExitPrompt = 1;
constexpr int kExitQuestion = 2502;
constexpr int kEndlessLockedText = 701;  // It runs on into the next text.
constexpr int kLotteryBadgeLevel = 3;
constexpr int kEndlessBadgeLevel = 5;
constexpr int kFirstWeaponOffer = 1;

/// The social buttons read the day's flags as they are built, so the resets come before everything else.
ScreenContext& startTheDay(ScreenContext& game) {
    game.progress.Initer();
    resetLoginReward(game);
    setfreeCout(game);
    return game;
}

/// The controls over the map stay as they are while the map is dragged under them, and each is then drawn as one
/// picture, which fills less than its parts do. They keep their places among the layout's nodes, and so the order
/// in which they are drawn, above the map and below the settings drawer.
void steadyControls(Node& root) {
    constexpr std::array<std::string_view, 16> kControls{
        "Pager", "Achievements", "Mercenaries", "Weapons", "Lottery", "Missions", "Endless",    "Leaderboard",
        "Like",  "Share",        "PlusOne",     "TopBar",  "Rank",    "Settings", "FreeOffers", "Shop"};
    SteadyLayer::holdEach(root, kControls);
}

}  // namespace

// The resets run inside the base class's initializer, so they are over before `topBar_`,
// `features_` and `social_` are built. The callbacks wired here capture members that are built
// later, such as `map_`, and may do so because they run only on a tap.
DlgMenu::DlgMenu(ScreenContext& context)
    : Screen(startTheDay(context), "CUI/game/Menu.json"),
      touchPostion(widget("Shield")),
      topBar_(game, layout(), [this] { leaveFor(window_name::kShop); }),
      features_(wireFeatures()),
      social_(game, layout(), [this] { setFont(); }),
      restore_(game, [this] { setFont(); }),
      drawer_(game, layout(), [this] { askToExit(); }),
      map_(
          game, layout(), [this](int checkpoint) { onCheckpointTap(checkpoint); }, [this](int) { growBriefing(); }) {
    wireTopBar();
    steadyControls(layout());
    // The briefing grows from wherever the menu was last touched.
    touchPostion.addTouchListener({.began = [this](const Touch& touch) {
        // Touches on an open briefing are not recorded, so the stored point stays the one that
        // opened it.
        if (!game.windows.get_win_status(window_name::kBriefing)) game.progress.setTaskPostion(touch.position);
        return false;
    }});
    startGunCooling(game);
}

DlgMenu::Features DlgMenu::wireFeatures() {
    return {
        .achievements = wireFeature("Achievements", "成就", [this] { leaveFor(window_name::kAchievements); }),
        .mercenaries = wireFeature("Mercenaries", "雇佣兵", [this] { leaveFor(window_name::kMercenaries); }),
        .weapons = wireFeature("Weapons", "武器", [this] { leaveFor(window_name::kWeapons); }),
        .lottery = wireFeature(window_name::kLottery, "幸运", [this] { leaveFor(window_name::kLottery); }),
        .missions = wireFeature("Missions", "每日任务", [this] { game.windows.show_window(window_name::kMissions); }),
        .endless = wireFeature("Endless", "无尽关卡", [this] { openEndlessRaid(); }),
    };
}

// The layout must hold a caption and a badge with a count under the feature's own node: "Missions"
// needs "Missions/Caption", "Missions/Badge" and "Missions/Badge/Count". The badge starts at 0 and
// gets its real number from setFont.
GUIbutton& DlgMenu::wireFeature(const std::string& name, const char* captionKey, Callback open) {
    GUIbutton& feature = button(name, [this, open = std::move(open)] {
        map_.ActionsInit();
        open();
    });
    bindText(name + "/Caption", captionKey);
    feature.setNUM_obj(widget<Label>(name + "/Badge/Count"), widget(name + "/Badge"));
    feature.setNUM(0);
    return feature;
}

void DlgMenu::wireTopBar() {
    button("Settings", [this] {
        social_.setin();
        drawer_.slideIn();
        map_.ActionsInit();
    });
    button("Rank", [this] { map_.ActionsInit(); });
    button("Shop", [this] { leaveFor(window_name::kShop); });
    bindText("Shop/Caption", "商店自");
    // The button is wired in either case, and the flag decides only whether it can be seen.
    button("FreeOffers", [this] {
        game.windows.show_window(window_name::kFreeOffers);
    }).button.setVisible(game.data.flags.bEnglish);
}

void DlgMenu::show() {
    game.sdk.clearPaying();
    game.audio.playBackgroundMusicNoCover(kMenuMusic, true);
    // Accepting a briefing or going to its gun leaves without lowering the shield, so it may still
    // be up from the last checkpoint tap.
    touchPostion.setTouchEnabled(false);
    Screen::show();
    drawer_.reset();
    map_.onEnter();
    // A briefing that was cut short before it grew would stay in the visible set, unseen.
    if (game.windows.get_win_status(window_name::kBriefing)) game.windows.hide_window(window_name::kBriefing);
    // `firstshow` is still false here on the first show, because FunScrollview sets it further
    // down. The question to the store therefore goes out once for each menu built.
    if (!firstshow) restore_.GoogleBilling();

    game.progress.saveData();
    game.progress.LoadData();
    game.progress.setCJAchievement();
    // The profile has just been saved, and FunScrollview below moves the map, so a later onQuit
    // must not book the same fight again.
    fightUnbooked_ = false;
    setFont();

    if (isLoginRewardDue(game.user)) game.windows.show_window(window_name::kLoginReward);
    FunScrollview();
    game.diale.setCallFuncs([this](int promptId) { diaBtnEntenr(promptId); });
    game.world.game_KeypadMainLayer.addKeypadMainLayer(*view, [this] { askToExit(); });
}

void DlgMenu::onQuit() {
    // The flag is cleared as it is read, so a second call, or a quit with no fight pending, does
    // nothing. A lost fight is saved too, but only a won checkpoint moves the map on.
    if (!std::exchange(fightUnbooked_, false)) return;
    game.progress.saveData();
    game.progress.SaveDayTask();
    if (hasWonCheckpoint()) map_.upgrade(CurrentCheckpoint);
    win = Outcome::Lost;
}

void DlgMenu::setWin(Outcome outcome) {
    // The outcome waits here until show or onQuit puts it back to Lost, so that one win moves the
    // map only once.
    win = outcome;
    fightUnbooked_ = true;
}

void DlgMenu::setFont() {
    const GameDataManager& progress = game.progress;
    const bool hasFreeRun = game.user.getEndlessChallenge() == 0;
    topBar_.refresh();
    features_.achievements.setNUM(progress.getchievementNum());
    features_.mercenaries.setNUM(progress.getpartner());
    features_.weapons.setNUM(progress.getGun());
    features_.lottery.setNUM(progress.getlevel() >= kLotteryBadgeLevel ? freeDraws() : 0);
    features_.missions.setNUM(progress.getTaskNum());
    // The badge is 1 or 0: at level 4 it is 0, at level 5 with no endless run taken it is 1, and
    // after a run it is 0 again.
    features_.endless.setNUM(progress.getlevel() >= kEndlessBadgeLevel && hasFreeRun ? 1 : 0);
}

int DlgMenu::freeDraws() const {
    int draws = 0;
    // Wheels that hold 1, 0 and 2 draws give a badge of 3.
    for (const LuckConfig& wheel : game.data.data_luckConfigs) draws += game.user.getLockmout(wheel.id);
    return draws;
}

void DlgMenu::FunScrollview() {
    // Both answers must be taken before `win` and `firstshow` change below. After an endless raid
    // `wonCheckpoint` is false but `tours` is true, so the map tours without being upgraded. After
    // a lost fight both are false and Actions01 runs at once.
    const bool wonCheckpoint = hasWonCheckpoint();
    const bool tours = !firstshow || win == Outcome::Won;
    win = Outcome::Lost;
    firstshow = true;

    if (wonCheckpoint) map_.upgrade(CurrentCheckpoint);
    if (wonCheckpoint && CurrentCheckpoint == 1)
        game.windows.setshow_window(window_name::kWeaponOffer, kFirstWeaponOffer);
    if (!tours) return map_.Actions01();
    // A lesson that opens over the menu once it has shown must not have the sight lines sweep beneath it.
    view->after(0, [this] {
        // The menu may have given way to another window before this delayed step runs, and the map
        // is then left alone.
        if (!game.windows.get_win_status(window_name::kMenu)) return;
        if (game.windows.get_win_status(window_name::kTutorial)) return map_.Actions01();
        map_.setIndexes(1);
        map_.Actions();
    });
}

bool DlgMenu::hasWonCheckpoint() const {
    // An endless raid is reported as won too, so the mode has to tell it from a checkpoint.
    return win == Outcome::Won && game.progress.getGameConfigDate().mode != RaidMode::Endless;
}

void DlgMenu::leaveFor(const std::string& window) {
    game.windows.switchWindow({window_name::kMenu}, window);
}

void DlgMenu::openEndlessRaid() {
    // The unlock level itself is still refused: with a setting of 4, a player at level 4 gets the
    // notice and one at level 5 goes on.
    if (game.user.getlevel() <= game.data.global().endlessUnlockLevel) {
        const std::string notice = game.strings.text(kEndlessLockedText) + game.strings.text(kEndlessLockedText + 1);
        game.diale.setDiaDig(Dialage::kToast, {.text = notice});
        return;
    }
    // Building comes first, so that a failure leaves the touch point and the current checkpoint as
    // they were.
    if (!game.windows.buildWindow(window_name::kBriefing)) return;
    // DlgTask reads the point and the checkpoint during its show, so both are set before
    // show_window. No marker moves for this raid, and the briefing grows straight away from the
    // button.
    game.progress.setTaskPostion(features_.endless.button.position());
    game.progress.setCurrentCheckpoint(kEndlessRaidId);
    game.windows.show_window(window_name::kBriefing);
    growBriefing();
}

void DlgMenu::onCheckpointTap(int checkpoint) {
    if (!game.windows.buildWindow(window_name::kBriefing)) return;
    // The tapped number is kept here as well, because DlgTask::pickRaid replaces the one in
    // `progress` with a shifted id for a bonus raid, while the map is upgraded by the number that
    // was tapped.
    CurrentCheckpoint = checkpoint;
    game.progress.setCurrentCheckpoint(checkpoint);
    game.windows.show_window(window_name::kBriefing);
    touchPostion.setTouchEnabled(true);
}

void DlgMenu::growBriefing() {
    // The marker's animation goes on, though the briefing could not be built.
    if (auto* briefing = game.windows.find_window<DlgTask>(window_name::kBriefing)) briefing->showTask();
}

void DlgMenu::askToExit() {
    // A pop-up over the menu may have left its own handler on the prompt.
    game.diale.setCallFuncs([this](int promptId) { diaBtnEntenr(promptId); });
    game.diale.setDiaDig(kExitPrompt, {.text = game.strings.text(kExitQuestion)});
}

void DlgMenu::diaBtnEntenr(int promptId) {
    if (promptId != kExitPrompt) return;
    game.compute.ExitOK([this](const std::string& status, const std::string&) {
        // The game ends only when the bridge reports this status; with another answer the menu
        // stays open.
        if (status == bridge_status::kLeftToGame) game.quit();
    });
}

}  // namespace mg
