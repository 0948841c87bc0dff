#include "screens/fight/DlgGame.h"

#include <array>
#include <string_view>
#include <utility>

#include "battle/Battle.h"
#include "battle/shooting/Hero.h"
#include "core/AudioManager.h"
#include "core/WindowNames.h"
#include "engine/actions/Actions.h"
#include "engine/scene/SteadyLayer.h"
#include "engine/widgets/ImageView.h"
#include "profile/GameCom.h"
#include "profile/UserManager.h"
#include "screens/fight/FightMusic.h"
#include "ui/Dialage.h"
#include "ui/GUIbutton.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr double kTickSeconds = 0.5;
constexpr double kZoomSeconds = 0.2;

// The tutorial's lessons inside a fight.
constexpr int kAimingLesson = 6;
constexpr int kGrenadeLesson = 9;
constexpr int kMedkitLesson = 10;
constexpr int kMedkitLessonCheckpoint = 2;
constexpr double kMedkitLessonHealth = 10;

/// The controls of a fight stay as they are through most of its frames, while the field changes under them in every
/// one: each is then drawn as one picture, which fills what it covers once, one texel to a pixel, where its parts
/// filled it in layers, filtered. A pressed button, a new number or a pulse shows at once, drawn as it is. So does
/// the heat of the weapon panel, which changes with every shot: drawn last, it is drawn over the panel's picture.
void steadyControls(Node& panel) {
    constexpr std::array<std::string_view, 12> kControls{
        "Button_pause", "Image_heart", "Image_shield",  "ImageView_skeleton", "ImageView_clock", "Image_money",
        "Button_9",     "Button_gun",  "Button_change", "Button_fire",        "Button_Medical",  "Button_grenade"};
    SteadyLayer::holdEach(panel, kControls);
}

}  // namespace

DlgGame::DlgGame(ScreenContext& context)
    : Screen(context, "CUI/game/PlayUI.json"),
      panel_(widget("Panel")),
      status_(game, panel_),
      weapon_(game, panel_),
      supplies_(game, panel_, [this] { resumeAfterPrompt(); }),
      combo_(game, panel_),
      effects_(game, panel_),
      endBanner_(game.strings, panel_),
      revive_(game),
      tick_(game.engine) {
    control("Button_pause", &DlgGame::pause);
    control("Button_01", &DlgGame::FunButtle01);
    control("Button_change", &DlgGame::FunButtle02).setMusicPath("");
    control("Button_grenade", &DlgGame::FunButtle03);
    control("Button_Medical", &DlgGame::FunButtle04);
    control("Button_gun", &DlgGame::FunButtle05);
    control("Button_9", &DlgGame::FunButtle06).setMusicPath("sounds/FightButtle.mp3");
    widget("Button_fire").onTouch([this](TouchPhase phase, const Touch&) { onFireButton(phase); });
    game.windows.create_window(window_name::kPause);
    steadyControls(panel_);
}

void DlgGame::show() {
    Screen::show();
    // Whatever may come up in the middle of the fight is decoded before it begins.
    preparePictures(panel_);
    preparePictures(*game.windows.find_window(window_name::kPause)->view);
    game.diale.preload();
    playFightMusic(game.audio);
    layout().setOpacity(255);
    view->setScale(0);
    view->runAction(act::scaleTo(kZoomSeconds, 1));

    GameFireSence& scene = game.battle.scene;
    if (scene.fubenID() == kMedkitLessonCheckpoint && game.user.getGuideId() == kMedkitLesson) {
        scene.setFubenHP(kMedkitLessonHealth);
    }
    open_ = true;
    releaseTrigger();
    status_.open();
    weapon_.open();
    supplies_.open();
    combo_.open();
    effects_.open();
    endBanner_.hide();
    set(scene.fubenHp(), scene.armor(), 0, "");
    game.diale.setCallFuncs([this](int promptId) { onPurchase(promptId); });
    goon();
}

void DlgGame::onhide(Callback done) {
    rewindTutorial();
    outGame();
    tick_.stop();
    weapon_.pulse.stop();
    supplies_.medkitPulse.stop();
    supplies_.stopGrenadeButtonAction();
    revive_.withdraw();
    effects_.close();
    game.ledger.setCall({});
    releaseTrigger();
    view->runAction(act::scaleTo(kZoomSeconds, 0.5));
    layout().runAction(act::fadeOut(kZoomSeconds));
    closeAfter(kZoomSeconds, std::move(done));
}

/// Ammunition that was bought in the fight has been paid for already, and must not go with the program.
void DlgGame::onQuit() {
    outGame();
}

std::optional<Vec2> DlgGame::secondFinger() const {
    return widget("Button_fire").worldPosition();
}

void DlgGame::set(double health, double armor, int seconds, const std::string& goalText) {
    status_.refresh(health, armor, seconds, goalText);
    weapon_.refresh();
}

void DlgGame::Pausefun() {
    tick_.stop();
    for (Pulse* pulse : {&weapon_.pulse, &supplies_.medkitPulse, &supplies_.grenadePulse}) pulse->hold();
}

void DlgGame::goon() {
    if (!open_) return;
    if (tick_.isIdle()) tick_.start(kTickSeconds, [this](double) { updateButton(); });
    for (Pulse* pulse : {&weapon_.pulse, &supplies_.medkitPulse, &supplies_.grenadePulse}) pulse->resume();
}

void DlgGame::isResurgence(Callback onRevive, Callback onDecline) {
    revive_.make(std::move(onRevive), std::move(onDecline));
}

Arsenal& DlgGame::arsenal() const {
    return game.battle.manager.arsenal();
}

/// A finger may come down on a button during the fight and leave it only after the player has died or won. The
/// read-outs follow at once, for a lesson that holds the fight lets a button act while the fight's refresh waits.
GUIbutton& DlgGame::control(std::string_view name, void (DlgGame::*onClick)()) {
    return button(name, [this, onClick] {
        if (game.battle.scene.phase() != FightPhase::Fighting) return;
        (this->*onClick)();
        weapon_.refresh();
    });
}

void DlgGame::onFireButton(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        weapon_.setHintImage();
        fireBtnIsHold = true;
    } else if (phase != TouchPhase::Moved) {
        releaseTrigger();
    }
}

void DlgGame::releaseTrigger() {
    fireBtnIsHold = false;
    fireFirst = true;
    if (Hero* gun = game.battle.manager.get_hero()) gun->releaseTrigger();
}

void DlgGame::pause() {
    game.battle.manager.gamePuse();
    game.windows.show_window(window_name::kPause);
}

/// A payment may be answered so late that the pause menu or the tutorial holds the fight by then.
void DlgGame::resumeAfterPrompt() {
    if (game.windows.get_win_status(window_name::kPause) || game.windows.get_win_status(window_name::kTutorial)) return;
    game.battle.manager.gameContinue();
}

void DlgGame::onPurchase(int promptId) {
    supplies_.refresh();
    if (promptId == ReviveOffer::kPromptId) revive_.accept();
    resumeAfterPrompt();
}

void DlgGame::updateButton() {
    combo_.tick();
    effects_.tick();
    weapon_.tick();
    supplies_.tick(game.battle.scene.fubenHp());
}

/// A fight that ends between its lessons has them start again in the next one.
void DlgGame::rewindTutorial() {
    auto* tutorial = game.windows.find_window<TutorialPoll>(window_name::kTutorial);
    if (tutorial == nullptr || !tutorial->closeTime()) return;
    const int step = game.user.getGuideId();
    if (step <= kAimingLesson || step > kGrenadeLesson) return;
    game.user.setGuideId(kAimingLesson);
    game.user.setGuideIdIndex(0);
}

void DlgGame::outGame() {
    if (!std::exchange(open_, false)) return;
    supplies_.store();
    arsenal().store();
    game.user.setArmorHP(static_cast<int>(game.battle.scene.armor()));
}

}  // namespace mg
