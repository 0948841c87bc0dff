/*
 * Paces the player's shots by counting frames since the last pull. Each pull with the button held
 * either spends a bullet and fires, or reloads an empty magazine, and both restart the count.
 * Nothing is pulled while the arsenal reports getchangbuttle.
 */
#include "battle/shooting/Trigger.h"

#include "battle/Battle.h"
#include "battle/BattleHud.h"
#include "battle/effects/Feedback.h"
#include "battle/shooting/Arsenal.h"
#include "battle/shooting/Hero.h"

namespace mg {
namespace {

constexpr double kRapidFirePace = 1.5;

}  // namespace

void Trigger::makeReady(const Hero& gun) {
    framesRested_ = gun.properties().Frequency;
}

void Trigger::step(BattleHud& hud, Hero& gun) {
    const bool rested = framesRested_ >= gun.properties().Frequency;
    const bool held = hud.getFireBtnIsHold();
    // Resetting the count here keeps idle frames from piling up, while a release before the gun
    // has rested does not shorten the wait.
    if (rested && !held) return makeReady(gun);

    Arsenal& arsenal = battle_.manager.arsenal();
    if (rested && !arsenal.getchangbuttle()) {
        hud.AimEff();
        if (arsenal.getBullet() > 0) {
            shoot(arsenal, gun);
        } else {
            reload(arsenal);
        }
        framesRested_ = 0;
    }
    // With a Frequency of 10, pulls come 10 frames apart, or 7 at the rapid pace, as 7 * 1.5 is
    // the first step past 10.
    framesRested_ += battle_.manager.hasProp(prop_slot::kRapidFire) ? kRapidFirePace : 1;
}

void Trigger::shoot(Arsenal& arsenal, Hero& gun) {
    FightTally& tally = battle_.manager.tally();
    const int shots = tally.shots();
    arsenal.setBullet(1);
    // The tally is read before this shot is counted: with a start of 20 and a growth of 5, cooling
    // is added at 20, 25 and 30 earlier shots.
    if (shots >= gun.config().superheatStart && shots % gun.config().superheatGrowth == 0) arsenal.addCooling();
    tally.countShot();
    gun.fire();
}

void Trigger::reload(Arsenal& arsenal) {
    playSound(battle_.services, kEmptyMagazineSound);
    if (battle_.manager.hasProp(prop_slot::kInstantReload)) {
        arsenal.inBullet();
    } else {
        arsenal.reload();
    }
    if (battle_.manager.hasProp(prop_slot::kUnlimitedAmmunition)) arsenal.addSpareMagazine();
}

}  // namespace mg
