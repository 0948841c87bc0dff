/*
 * Plays the brief pictures and sounds with which the HUD answers a shot, a blow or a warning. The
 * crosshair and the warning sit in the HUD's panel, while the red rim and the blood hang under a
 * node on the effect layer, so that node has to be shown and hidden separately. A blow flashes the
 * rim and adds blood each time, but its cry depends on a counter that the tick raises and the cry
 * sets back to zero.
 */
#include "screens/fight/hud/HudEffects.h"

#include "core/Effect.h"
#include "core/GameWorld.h"
#include "engine/actions/Actions.h"
#include "engine/base/NumberText.h"
#include "engine/platform/Random.h"
#include "engine/widgets/ImageView.h"
#include "screens/fight/hud/WordPicture.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kSplashKinds = 4;
constexpr double kSplashScale = 2;
constexpr double kSplashFrameSeconds = 0.136;

constexpr const char* kHurtSound = "sounds/injuredSound2.mp3";
constexpr const char* kSiren = "sounds/waring.mp3";

std::string splashName(int kind) {
    return "playhurt" + numberText(kind);
}

/// Shows a node from transparent for the length of an action, in place of whatever it did.
void flash(Node& node, Action action) {
    // An older sequence left running would still reach its hide step and cut the new flash short.
    node.stopAllActions();
    node.setOpacity(0);
    node.setVisible(true);
    node.runAction(act::sequence(std::move(action), act::hide()));
}

}  // namespace

HudEffects::HudEffects(UiContext& game, Node& panel)
    : game_(game),
      crosshair_(panel.get("Image_Aim")),
      warning_(panel.get<ImageView>("ImageView_Warning")),
      overField_(game.world.layers.get_layer_effect()->add<Node>()),
      redRim_(overField_.add<ImageView>("models/playhurt.png")),
      splashes_(overField_.add<Node>()) {
    warning_.loadTexture(wordPicture(game.strings, "Warning.png"));
    redRim_.setPosition(kScreen.center());
    overField_.setVisible(false);
    game.audio.preload({kHurtSound, kSiren});
}

void HudEffects::open() {
    // The range from 1 to 4 has to match the one that splash draws from, or a blow could ask for a
    // sheet not requested here.
    for (int kind = 1; kind <= kSplashKinds; ++kind) game_.world.frameSheets.preload(splashName(kind));
    crosshair_.setScale(1);
    warning_.setVisible(false);
    redRim_.setVisible(false);
    splashes_.removeAllChildren();
    // The rim lies outside the HUD, which prepares what lies in it before the fight begins.
    preparePictures(overField_);
    overField_.setVisible(true);
    // Starting above zero lets the first blow of a fight cry out without waiting for a tick.
    HurtEffTime = 1;
}

void HudEffects::close() {
    overField_.setVisible(false);
}

void HudEffects::kickCrosshair() {
    // Both scales are absolute, so a kick cut short by the next one leaves no lasting growth.
    crosshair_.stopAllActions();
    crosshair_.runAction(act::sequence(act::scaleTo(0.07, 1.4), act::scaleTo(0.03, 1)));
}

void HudEffects::hurt() {
    flash(redRim_, act::sequence(act::fadeIn(0.02), act::fadeOut(1.5)));
    splash();
    if (HurtEffTime == 0) return;
    HurtEffTime = 0;
    game_.audio.playEffect(kHurtSound);
}

void HudEffects::warn() {
    flash(warning_, act::sequence(act::fadeIn(0.5), act::blink(6, 5), act::fadeOut(0.5)));
    game_.audio.playEffect(kSiren);
}

void HudEffects::splash() {
    // A fraction of 0 gives a quarter of the length and a fraction of 1 three quarters, so a
    // length of 1000 yields 250 to 750.
    const auto inMiddleHalf = [this](double length) { return length * (0.25 + game_.random.fraction() / 2); };
    const auto blood = game_.world.effect(splashName(game_.random.between(1, kSplashKinds)));
    blood->set_parent(&splashes_);
    blood->setPosition({inMiddleHalf(kScreen.width), inMiddleHalf(kScreen.height)});
    blood->set_scale(kSplashScale);
    blood->setAnimationPlaySpeed(kSplashFrameSeconds);
    blood->play("playeffect", true);
}

}  // namespace mg
