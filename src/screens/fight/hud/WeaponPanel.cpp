/*
 * Shows the gun in hand from the battle's arsenal and turns button presses into deals, gun changes
 * and short animations. Opening prepares the sheets and resets what a former fight left behind.
 * Refreshing then copies heat and rounds to the screen and decides whether to offer cooling, while
 * the slower tick watches for an empty reserve. Buying and cooling show their price only once the
 * deal has gone through.
 */
#include "screens/fight/hud/WeaponPanel.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/shooting/Arsenal.h"
#include "core/AudioManager.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/NumberText.h"
#include "engine/draw/TextureCache.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/Deals.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "screens/common/WeaponLook.h"
#include "screens/fight/hud/WordPicture.h"

namespace mg {
namespace {

constexpr double kPulseSwell = 1.15;

/// The ring has closed at this frame, which it reaches in half a second at normal speed.
constexpr int kReloadEndFrame = 30;
// The ring's length at normal speed, from which showReload works out how much to slow or hurry it.
constexpr double kReloadRingSeconds = 0.5;

constexpr double kHotEnoughToCool = 50;
constexpr int kRefreshesBeforeCooling = 10;
constexpr Vec2 kCoolButtonHome{1000, 440};

constexpr const char* kAmmunitionCost = "Label_Buymoney";
constexpr const char* kCoolingCost = "Label_Buymoney_0";
constexpr double kCostX = 1000;
constexpr double kAmmunitionCostY = 394;
constexpr double kCoolingCostY = 317;

constexpr const char* kArmatureFolder = "CUI/WQanimation/";
constexpr const char* kReloadSound = "sounds/reloadSound.mp3";
constexpr const char* kCoolingSound = "sounds/FightCooling.mp3";
constexpr const char* kSwitchSound = "sounds/FightSelect.mp3";

/// Decodes the sheet of one gun or effect. Those of all fifteen guns would take too much memory.
void prepareSheet(Engine& engine, const std::string& name) {
    engine.prepare(*engine.textures().get(kArmatureFolder + name + ".png"));
}

ArmatureNode& addReloadRing(Node& parent) {
    const std::string name = "pelterno_effect";
    // The armature has to be loaded before a node can be made from its name.
    parent.engine().armatures().load(kArmatureFolder + name + ".armature.json");
    return parent.add<ArmatureNode>(name);
}

}  // namespace

WeaponPanel::WeaponPanel(ScreenContext& game, Node& panel)
    : pulse(panel.get("Button_9"), kPulseSwell),
      game_(game),
      panel_(panel),
      magazineLabel_(panel.get<Label>("Button_9/ImageView_Bullet001/Label_01")),
      reserveLabel_(panel.get<Label>("Button_9/ImageView_Bullet001/Label_02")),
      heatBar_(panel.get<LoadingBar>("Button_9/ImageView_01/LoadingBar_01")),
      coolButton_(panel.get("Button_01")),
      hint_(panel.get("Image")),
      display_(addWeapon(panel.get("Button_9/Gun"))),
      reloadRing_(addReloadRing(panel)) {
    panel.get<ImageView>("Button_01").loadTexture(wordPicture(game.strings, "button_1.png"));
    panel.get<ImageView>("Image").loadTexture(wordPicture(game.strings, "danyao.png"));
    game.audio.preload({kReloadSound, kCoolingSound, kSwitchSound});
    reloadRing_.setPosition(kScreen.center());
    // The fight loads the rounds in the same step.
    reloadRing_.onFrameEvent([this](const FrameEvent& event) {
        // Testing for this frame or a later one also ends the ring when the event does not fall
        // exactly on it.
        if (event.currentFrame >= kReloadEndFrame) endReload();
    });
}

void WeaponPanel::open() {
    const Arsenal& guns = arsenal();
    prepareSheet(game_.engine, reloadRing_.armatureName());
    // Only the gun in hand and the next one are prepared, which bounds the memory taken at the
    // start of a fight.
    for (const int id : {guns.gunInHand(), guns.nextGun()}) {
        prepareSheet(game_.engine, game_.data.data_gunConfigs.at(id).name);
    }
    replaceWeapon();
    // Hides a ring that the last fight may have left in the middle of a reload.
    endReload();
    cooltime = 0;
    // A lent gun cannot be exchanged here, even by a player who owns a second one.
    panel_.get("Button_gun").setVisible(!guns.isLent() && guns.hasSecondGun());
    for (Node* passing : {&hint_, &panel_.get(kAmmunitionCost), &panel_.get(kCoolingCost)}) passing->setVisible(false);
}

void WeaponPanel::refresh() {
    const Arsenal& guns = arsenal();
    heatBar_.setPercent(guns.heat());
    updateCoolButton();
    magazineLabel_.setText(numberText(guns.bullet()));
    // The slash is part of the text, because the reserve stands behind the magazine's count.
    reserveLabel_.setText(hasEndlessReserve() ? "/∞" : "/" + numberText(guns.Bullets()));
}

void WeaponPanel::tick() {
    // Only the reserve counts here, so the button already calls while the magazine still holds
    // rounds. Starting a pulse that is on changes nothing, which lets this run on each tick.
    if (arsenal().Bullets() == 0 && !hasEndlessReserve()) pulse.start();
}

void WeaponPanel::showReload(double seconds) {
    game_.audio.playEffect(kReloadSound);
    reloadRing_.setVisible(true);
    // A reload of 2 seconds plays the ring at 0.25 of its speed, one of 0.25 seconds at double
    // speed. The duration has to be above zero.
    reloadRing_.setSpeed(kReloadRingSeconds / seconds);
    reloadRing_.play("reload");
}

void WeaponPanel::buyAmmunition() {
    const DealOutcome bought = game_.deals.buyFightRounds(arsenal());
    // A deal that fell through leaves the pulse going, since the reserve is as empty as before.
    if (!bought.done()) return;
    pulse.stop();
    BuyBullAction(panel_.get<Label>(kAmmunitionCost), bought.charge.amount, kAmmunitionCostY);
}

void WeaponPanel::coolDown() {
    // With no health left, no deal is struck, so nothing is charged for a fight already lost.
    if (game_.battle.scene.fubenHp() <= 0) return;
    const DealOutcome cooled = game_.deals.coolFightGun(arsenal());
    if (!cooled.done()) return;
    game_.audio.playEffect(kCoolingSound);
    BuyBullAction(panel_.get<Label>(kCoolingCost), cooled.charge.amount, kCoolingCostY);
}

void WeaponPanel::switchGun() {
    game_.audio.playEffect(kSwitchSound);
    arsenal().switchGun();
    // Has to follow the switch, because the picture is taken from whichever gun the arsenal then
    // holds.
    replaceWeapon();
    // The next tick asks again, for this gun's reserve.
    pulse.stop();
}

void WeaponPanel::setHintImage() {
    // Rounds in either the magazine or the reserve are enough to keep the hint away.
    if (arsenal().bullet() > 0 || arsenal().Bullets() > 0) return;
    hint_.stopAllActions();
    hint_.setVisible(true);
    hint_.runAction(act::sequence(act::blink(3, 10), act::hide()));
}

Arsenal& WeaponPanel::arsenal() const {
    return game_.battle.manager.arsenal();
}

bool WeaponPanel::hasEndlessReserve() const {
    return game_.progress.hasReadyProp(prop_slot::kUnlimitedAmmunition);
}

void WeaponPanel::replaceWeapon() {
    poseOwnedWeapon(display_, arsenal().gun(), game_.user);
}

void WeaponPanel::endReload() {
    reloadRing_.pause();
    reloadRing_.setVisible(false);
}

void WeaponPanel::updateCoolButton() {
    // The counter stops at 10: the first ten refreshes see 0 to 9 and offer nothing, however hot
    // the gun, and from the eleventh on heat alone decides until the panel is opened again.
    const bool offered = arsenal().heat() >= kHotEnoughToCool && cooltime >= kRefreshesBeforeCooling;
    // Tested before the visibility changes, so the slide starts only when the button appears and
    // not on each refresh while it stays.
    if (offered && !coolButton_.isVisible()) starCoolinAction();
    coolButton_.setVisible(offered);
    cooltime = std::min(cooltime + 1, kRefreshesBeforeCooling);
}

void WeaponPanel::starCoolinAction() {
    coolButton_.stopAllActions();
    // Starts to the right of its home by half its width and 50 more: a button 100 wide begins at x
    // 1100 and slides to 1000.
    coolButton_.setPosition(kCoolButtonHome + Vec2{coolButton_.contentSize().width / 2 + 50, 0});
    coolButton_.runAction(act::moveTo(0.5, kCoolButtonHome));
}

void WeaponPanel::BuyBullAction(Label& label, std::int64_t cost, double y) {
    label.stopAllActions();
    label.setText("-" + numberText(cost));
    // The rise is relative, so a second purchase during the first one's animation has to put the
    // label back, or it would climb from wherever it had got to. From 394 it ends at 494.
    label.setPosition({kCostX, y});
    label.setVisible(true);
    label.runAction(act::sequence(act::moveBy(0.5, {0, 100}), act::hide()));
}

}  // namespace mg
