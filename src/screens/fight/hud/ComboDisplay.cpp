/*
 * Turns the combo's current state into labels, a time bar, a sound and a banner. Each call of
 * setCombo compares the new count with the one shown last, and only a rise is announced. The HUD's
 * tick runs beside this and merely limits how often the sound plays.
 */
#include "screens/fight/hud/ComboDisplay.h"

#include <algorithm>
#include <array>

#include "core/AudioManager.h"
#include "data/text/Strings.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kBonusText = 1705;
constexpr std::array kBannerCounts{10, 20, 40, 60, 80};
constexpr int kTicksBetweenSounds = 2;
constexpr const char* kHeadshotSound = "sounds/headshot.mp3";

constexpr Vec2 kBannerEntry{1250, 446};
constexpr Vec2 kBannerRest{kScreen.width / 2, 446};
constexpr Vec2 kBannerExit{239, 446};

}  // namespace

ComboDisplay::ComboDisplay(UiContext& game, Node& panel)
    : game_(game),
      counter_(panel.get("Panel_Com")),
      banner_(panel.get("Panel_Com_1")),
      countLabel_(counter_.get<Label>("Label_1")),
      bonusLabel_(counter_.get<Label>("Label_2")),
      timeBar_(counter_.get<LoadingBar>("Image_Combo/ProgressBar")) {
    game.audio.preloadEffect(kHeadshotSound);
}

void ComboDisplay::open() {
    setCombo(0, 0, 0);
    banner_.setVisible(false);
    // Starting at the limit lets the first headshot of a fight sound at once.
    playebttime = kTicksBetweenSounds;
}

void ComboDisplay::setCombo(int count, int bonus, int remaining) {
    // This must run before ComboNum is updated, because announce looks for the marks between the
    // old count and the new one.
    if (count > ComboNum) announce(count, bonus);
    if (count == 0) bonusLabel_.setVisible(false);
    ComboNum = count;
    counter_.setVisible(count > 0);
    timeBar_.setPercent(remaining);
}

void ComboDisplay::PlayMusicTime(const std::string& path) {
    // A sound that comes too early is dropped, not played later.
    if (playebttime < kTicksBetweenSounds) return;
    playebttime = 0;
    game_.audio.playEffect(path);
}

void ComboDisplay::announce(int count, int bonus) {
    PlayMusicTime(kHeadshotSound);
    const std::string bonusText = game_.strings.text(kBonusText) + "+" + numberText(bonus) + "%";
    bonusLabel_.setText(bonusText);
    countLabel_.setText(numberText(count));
    // A new hit can come before the last pop has ended, and two pops would fight over the scale.
    countLabel_.stopAllActions();
    countLabel_.runAction(act::sequence(act::scaleTo(0.05, 2.1), act::scaleTo(0.05, 1.4)));

    // Several pellets can land between two combo ticks, and carry the count past a mark.
    const auto passed = [this, count](int mark) { return ComboNum < mark && mark <= count; };
    // From 9 to 11 the chain passes 10 and the banner runs; from 11 to 12 it passes nothing. A
    // jump over two marks still runs one banner, with the count reached.
    if (std::ranges::any_of(kBannerCounts, passed)) ComrunAction(count, bonusText);
}

void ComboDisplay::ComrunAction(int count, const std::string& bonusText) {
    banner_.get<Label>("Label_1").setText(numberText(count));
    banner_.get<Label>("Label_2").setText(bonusText);
    // A banner still on its way is cut off and starts again from the entry point with the new
    // numbers.
    banner_.stopAllActions();
    banner_.setPosition(kBannerEntry);
    banner_.setOpacity(255);
    banner_.setVisible(true);
    banner_.runAction(act::sequence(act::moveTo(0.5, kBannerRest, ease::backOut), act::delay(1),
                                    act::spawn(act::moveTo(0.5, kBannerExit), act::fadeOut(0.5)), act::hide(),
                                    act::call([this] { bonusLabel_.setVisible(true); })));
}

}  // namespace mg
