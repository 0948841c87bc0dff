/*
 * Presents the raid of the current checkpoint and leads on to the loadout. A show picks the raid,
 * fills the window from it and leaves the panel shrunk and unseen at the touched point, from which
 * showTask grows it. The caller must therefore set the checkpoint and the touch position before
 * each show. The raid, its mode and its gun stay in the fields for the buttons: Accept passes the
 * raid on, Back shrinks the panel again, and the gun button opens the weapons window.
 */
#include "screens/menu/DlgTask.h"

#include <utility>

#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/ImageView.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/WeaponLook.h"
#include "screens/common/WindowRoles.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameEngineQel.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

// The panel's moves, the shade's fades and the delays that end them share this length, so that
// they finish together.
constexpr double kZoomSeconds = 0.2;
// On the way back the text goes a quarter of the way through the shrinking.
constexpr double kTextLingersSeconds = 0.05;
constexpr double kShrunkScale = 0.01;
constexpr int kDifficultyMarks = 5;
constexpr int kRewardsText = 1902;
constexpr int kMinuteText = 706;

// The well's text runs down from its top: the story, a divider, and the goal in what is left.
constexpr double kGoalBottom = 6;
// Used twice, above the divider and below it.
constexpr double kDividerGap = 7;
/// From the top of the goal's first line to the middle of the mark beside it.
constexpr double kGoalMarkDrop = 15;

}  // namespace

// `restingPlace_` takes the panel's position from the layout here, before the first show moves the
// panel away. Reading it later could give the touched point instead.
DlgTask::DlgTask(ScreenContext& context)
    : Screen(context, "CUI/game/Task.json"),
      panel_(widget("Briefing")),
      shade_(widget("Shade")),
      raidText_(widget("RaidText")),
      gunModel_(addWeapon(widget("GunStand"))),
      restingPlace_(panel_.position()) {
    button("Accept", [this] { FunButtle02(); });
    button("Back", [this] { FunButtleClear(); });
    button("Gun", [this] { buyGun(); });
    bindText("Title", "任务自");
    bindText("EndlessTitle", "无尽关卡自");
    bindText("Accept/Caption", "接受任务");
    bindText("FreeRun", "挑战");
    bindText("PaidCaption", "挑战");
    bindText("Back/Caption", "返回");
    widget<Label>("RewardsTitle").setText(game.strings.text(kRewardsText));
    widget<ImageView>("DifficultyWords").loadTexture(game.strings.folder() + "/ImageView/DlgTask/font01.png");
    widget<ImageView>("GunWords").loadTexture(game.strings.folder() + "/ImageView/DlgTask/font02.png");
}

void DlgTask::show() {
    Screen::show();
    set();
    // Kept for Back, which shrinks the panel into the same point.
    origin_ = game.progress.getTaskPostion();
    panel_.setPosition(origin_);
    panel_.setScale(kShrunkScale);
    shade_.setOpacity(0);
    view->setVisible(false);
}

void DlgTask::onhide(Callback done) {
    panel_.setScale(1);
    closeAfter(kClosingSeconds, std::move(done));
}

void DlgTask::showTask() {
    view->setVisible(true);
    // zoomTo clears the panel's actions, so it comes before the delay that is set on the same
    // panel.
    zoomTo(restingPlace_, 1);
    shade_.runAction(act::fadeIn(kZoomSeconds));
    panel_.after(kZoomSeconds, [this] {
        menu().releaseMap();
        raidText_.setVisible(true);
    });
}

int DlgTask::getFreeGun() const {
    // `setdateConfig` is null until the first show, but it is read only in bonus mode, which
    // pickRaid sets together with it. Before that the answer is 0.
    return Funid == RaidMode::Bonus ? setdateConfig->freeGun : 0;
}

void DlgTask::set() {
    // The other steps read the raid and the mode that this one sets, so it has to stay first.
    pickRaid();
    showCaptions();
    showRewards();
    showScene();
    showGun();
    showText();
}

void DlgTask::pickRaid() {
    int raidId = game.progress.getCurrentCheckpoint();
    // The endless id is tested first and so is never looked up among the raid configs.
    if (raidId == kEndlessRaidId) {
        Funid = RaidMode::Endless;
    } else if (game.data.data_raidConfigs.at(raidId).raidType == RaidType::Bonus) {
        Funid = RaidMode::Bonus;
        raidId += kBonusRaidOffset;
        // The shifted id is written back, so checkpoint 12, if it is a bonus raid, is stored as 12
        // plus the offset. The lookup above expects the unshifted number, which is why the menu
        // sets the checkpoint anew before each show.
        game.progress.setCurrentCheckpoint(raidId);
    } else {
        Funid = RaidMode::Story;
    }
    setdateConfig = &game.data.raid(Funid, raidId);
}

void DlgTask::showCaptions() {
    const bool endless = Funid == RaidMode::Endless;
    const int runsToday = game.user.getEndlessChallenge();
    widget("Title").setVisible(!endless);
    widget("EndlessTitle").setVisible(endless);
    widget("Accept/Caption").setVisible(!endless);
    widget("FreeRun").setVisible(endless && runsToday == 0);
    widget("PaidRun").setVisible(endless && runsToday > 0);
    // The count of runs taken is the index of the next price: after two runs, entry 2 prices the
    // third. Entry 0 is not read, as the first run is free.
    if (runsToday > 0) {
        GAMEENGINEQEL::SetString_Vexel(widget<Label>("Price"), game.data.global().endlessBuyGold.at(runsToday));
    }
}

void DlgTask::showText() {
    // The first line tells the story, and the others the goal.
    const std::string& text = setdateConfig->raidInfo;
    // "A\nB\nC" gives the story "A" and the goal "B\nC". Without a line break the whole text is
    // the story and the goal is empty.
    const std::size_t storyEnd = text.find('\n');
    auto& story = widget<Label>("Story");
    auto& goal = widget<Label>("Goal");
    story.setText(text.substr(0, storyEnd));
    goal.setText(storyEnd == std::string::npos ? "" : text.substr(storyEnd + 1));

    // The story's height depends on its text, so it is measured after setText. With the story at
    // 200 and 40 high, the divider lies at 153, the goal starts at 146 in a box 140 high, and its
    // mark is at 131.
    const double divider = story.position().y - story.contentSize().height - kDividerGap;
    widget("Divider").setY(divider);
    const double goalTop = divider - kDividerGap;
    goal.setY(goalTop);
    goal.setBox({goal.box().width, goalTop - kGoalBottom}, true);
    widget("GoalMark").setY(goalTop - kGoalMarkDrop);
    raidText_.setVisible(false);
}

// An endless raid pays by the minute at the rates of the global settings, so its amounts carry a
// unit. The other raids show the fixed sums of their own config.
void DlgTask::showRewards() {
    const bool endless = Funid == RaidMode::Endless;
    const GlobalConfig& settings = game.data.global();
    const std::string unit = endless ? "/" + game.strings.text(kMinuteText) : "";
    const int dollars = endless ? settings.endlessRewardDollar : setdateConfig->raidRewardDollar;
    const int gold = endless ? settings.endlessRewardGold : setdateConfig->raidRewardGold;
    widget<Label>("Dollars/Amount").setText(numberText(dollars) + unit);
    widget<Label>("Gold/Amount").setText(numberText(gold) + unit);
}

void DlgTask::showScene() {
    widget<ImageView>("Scene").loadTexture("CUI/sence/" + setdateConfig->mapName + "_small.jpg");
    // Each mark gets a picture either way, since the window is reused and may still show the last
    // raid's. A difficulty of 3 lights marks 1 to 3 and leaves 4 and 5 unlit.
    for (int mark = 1; mark <= kDifficultyMarks; ++mark) {
        const bool lit = mark <= setdateConfig->difficulty;
        widget<ImageView>("Mark" + numberText(mark))
            .loadTexture(lit ? "CUI/game/ImageView/ImageView06.png" : "CUI/game/ImageView/ImageView07.png");
    }
}

void DlgTask::showGun() {
    // Remembered for buyGun, which opens the weapons window at this gun.
    gunid = setdateConfig->weaponId;
    const GunConfig& gun = game.data.data_gunConfigs.at(gunid);
    poseWeapon(gunModel_, gun, game.user.getLock().at(gunid));
    widget<Label>("GunName").setText(gun.name);
}

void DlgTask::FunButtle02() {
    // Set before the switch, so that the loadout opens with the raid in place. The menu later
    // reads the mode back to tell an endless raid from a checkpoint.
    game.progress.setGameConfigDate(*setdateConfig, Funid);
    game.windows.switchWindow({window_name::kMenu, window_name::kBriefing}, window_name::kLoadout);
}

void DlgTask::FunButtleClear() {
    // onhide sets the panel's scale to 1, so the shrinking is started after this call and not
    // before it.
    game.windows.hide_window(window_name::kBriefing);
    zoomTo(origin_, kShrunkScale);
    // Back may come while the shade is still fading in, and the two fades would then work against
    // each other.
    shade_.stopAllActions();
    shade_.runAction(act::fadeOut(kZoomSeconds));
    panel_.after(kTextLingersSeconds, [this] { raidText_.setVisible(false); });
    panel_.after(kZoomSeconds, [this] { view->setVisible(false); });
    // The menu stays on screen and is not shown again, so the shield has to be lowered and the map
    // released here.
    menu().touchPostion.setTouchEnabled(false);
    menu().releaseMap();
}

void DlgTask::buyGun() {
    game.windows.switchWindow({window_name::kBriefing, window_name::kMenu}, window_name::kWeapons);
    // Looked up after the switch and tested, as the window may not be there.
    if (auto* weapons = game.windows.find_window<GunDisplay>(window_name::kWeapons)) weapons->setShowId(gunid);
}

void DlgTask::zoomTo(Vec2 position, double scale) {
    panel_.stopAllActions();
    panel_.runAction(act::spawn(act::moveTo(kZoomSeconds, position), act::scaleTo(kZoomSeconds, scale)));
}

DlgMenu& DlgTask::menu() const {
    // The menu must exist whenever this is called, as the result is used without a test.
    return *game.windows.find_window<DlgMenu>(window_name::kMenu);
}

}  // namespace mg
