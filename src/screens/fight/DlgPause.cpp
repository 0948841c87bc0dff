/*
 * Lets the player adjust settings or leave while the fight is paused. The constructor fills the
 * slider, binds the buttons and records where each control rests; every show then brings the
 * switches in line with the user's settings and slides the controls back to those places. The
 * switches store their setting as soon as they change, the sensitivity is stored when the menu
 * closes. Resuming and quitting both hide this window before they tell the battle manager to go on
 * or to end.
 */
#include "screens/fight/DlgPause.h"

#include "battle/Battle.h"
#include "core/WindowNames.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/widgets/CheckButton.h"
#include "engine/widgets/Slider.h"
#include "profile/UserManager.h"
#include "screens/fight/FightMusic.h"
#include "ui/GameUIManager.h"
#include "ui/MyText.h"

namespace mg {
namespace {

constexpr const char* kQuit = "Button_01";
// Both sound switches are ticked when the sound is off, so their state is negated on its way from
// and to the settings.
constexpr const char* kSoundOff = "Button_02";
constexpr const char* kMusicOff = "Button_03";
constexpr const char* kResume = "Button_04";

constexpr double kOffScreenX = -500;
constexpr double kEntranceBeat = 0.1;

}  // namespace

DlgPause::DlgPause(ScreenContext& context)
    : Screen(context, "CUI/game/Pause.json"), slider_(widget<Slider>("Slider_01")) {
    slider_.setPercent(game.user.getSensitivity());
    initBtnPause();
    inittext();
}

void DlgPause::show() {
    Screen::show();
    // Undoes the fade of the last closing.
    layout().setOpacity(255);
    widget<CheckButton>(kMusicOff).setSelected(!game.user.getBgSongState());
    widget<CheckButton>(kSoundOff).setSelected(!game.user.getSoundState());
    setShowUI();
}

void DlgPause::onhide(Callback done) {
    game.user.setSensitivity(slider_.percent());
    // The fight runs again at once, so the menu clears the view long before it is taken away.
    closeAfter(act::spawn(act::fadeOut(0.15), act::delay(kClosingSeconds)), std::move(done));
}

void DlgPause::initBtnPause() {
    button(kQuit, [this] { FunButtleClear(); });
    button(kResume, [this] { FunButtle04(); });
    widget<CheckButton>(kMusicOff).onChange([this](bool off) { switchMusic(!off); });
    widget<CheckButton>(kSoundOff).onChange([this](bool off) { game.user.setSoundState(!off); });
    // The resting places are read once, before any entrance has moved a control; read during a
    // slide, they would be wrong from then on.
    for (const char* name : {kResume, kMusicOff, kSoundOff, kQuit}) {
        controls_.push_back({&widget(name), widget(name).position()});
    }
}

void DlgPause::inittext() {
    bindText("Label_16", "暂停标题");
    bindText("Slider_01/Label_01", "灵敏度");
    bindText("Slider_01/Label_02", "高");
    bindText("Slider_01/Label_13", "低");
    widget(kQuit).get<Label>("Caption").setText(game.strings.named("pause.quit"));
    widget(kResume).get<Label>("Caption").setText(game.strings.named("pause.resume"));
    widget(kMusicOff).get<Label>("Caption").setText(game.strings.named("pause.music"));
    widget(kSoundOff).get<Label>("Caption").setText(game.strings.named("pause.sound"));
}

void DlgPause::setShowUI() {
    // The four controls start after 0.1, 0.2, 0.3 and 0.4 seconds, and the slider after 0.5.
    double start = kEntranceBeat;
    for (const auto& [node, home] : controls_) {
        node->setX(kOffScreenX);
        node->runAction(act::sequence(act::delay(start), act::moveTo(0.2, home, ease::backOut)));
        start += kEntranceBeat;
    }
    slider_.setVisible(false);
    slider_.setScale(0.1);
    slider_.runAction(act::sequence(act::delay(start), act::show(), act::scaleTo(0.3, 1)));
}

void DlgPause::switchMusic(bool on) {
    game.user.setBgSongState(on);
    if (on) {
        playFightMusic(game.audio);
    } else {
        game.audio.stopBackgroundMusic();
    }
}

void DlgPause::FunButtleClear() {
    game.windows.hide_window(window_name::kHud);
    // The menu is shown from the callback of the closing, while the fight is ended without waiting
    // for it.
    game.windows.hide_window(window_name::kPause, [this] { game.windows.show_window(window_name::kMenu); });
    game.battle.manager.gameOut();
}

void DlgPause::FunButtle04() {
    game.windows.hide_window(window_name::kPause);
    game.battle.manager.gameContinue();
}

}  // namespace mg
