#include "battle/shooting/Trigger.h"

#include "battle/Battle.h"
#include "battle/BattleHud.h"
#include "battle/effects/Feedback.h"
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
    if (rested && !held) return makeReady(gun);

    if (rested && !hud.getchangbuttle()) {
        hud.AimEff();
        if (hud.getBullet() > 0) {
            shoot(hud, gun);
        } else {
            reload(hud);
        }
        framesRested_ = 0;
    }
    framesRested_ += battle_.manager.hasProp(prop_slot::kRapidFire) ? kRapidFirePace : 1;
}

void Trigger::shoot(BattleHud& hud, Hero& gun) {
    int& shots = battle_.manager.tally().fire_all_indest;
    hud.setBullet(1);
    if (shots >= gun.config().superheatStart && shots % gun.config().superheatGrowth == 0) hud.addCooling();
    ++shots;
    gun.fire();
}

void Trigger::reload(BattleHud& hud) {
    playSound(battle_.services, kEmptyMagazineSound);
    if (battle_.manager.hasProp(prop_slot::kInstantReload)) {
        hud.inBullet();
    } else {
        hud.FunButtle02();
    }
    if (battle_.manager.hasProp(prop_slot::kUnlimitedAmmunition)) hud.addSpareMagazine();
}

}  // namespace mg
