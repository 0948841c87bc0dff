/*
 * Flies an object along two waypoints while its nearness sets its size, shade and speed. A missile
 * comes nearer and harms the hero at the end of its way; any other kind recedes and gets away.
 * Hits from guns, blasts and the ally all meet in wound, which decides on death and reward.
 */
#include "battle/enemies/Projectile.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/Rolls.h"
#include "battle/effects/Feedback.h"
#include "battle/shooting/Mercenary.h"
#include "data/monsters/MonsterConfig.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr int kTargetStartNearness = 180;
constexpr double kHitRadius = 40;
constexpr double kDeathSeconds = 0.5;

}  // namespace

void Projectile::setOut() {
    if (!isMissile()) {
        nearness_ = kTargetStartNearness;
        blood_ = record().blood;
    }
    const double height = picture().contentSize().height;
    // Only the attack point's x is used. In a picture 1000 high, the way leads to y 800 and then
    // to 550.
    waypoints_ = {{attackPoint_.x, height * 4 / 5}, {attackPoint_.x, height / 2 + 50}};
}

void Projectile::update() {
    // A nearness of 180 gives shade 210, scale 1.9 and speed 410. Shade stops growing at nearness
    // 225 and scale at 200.
    const auto shade = static_cast<std::uint8_t>(std::min(nearness_ + 30, 255));
    node().setScale(std::min(nearness_ / 100.0, 2.0) + 0.1);
    node().setColor({shade, shade, shade});
    setSpeed(2 * nearness_ + 50);
    // Below this, nothing changes while the object is held or dying, so its nearness stands still.
    if (getInstop()) return;

    if (isMoving()) {
        nearness_ = isMissile() ? nearness_ + 1 : std::max(0, nearness_ - 1);
    } else if (waypoints_.empty()) {
        Attack();
    } else {
        move(nextWaypoint());
    }
}

void Projectile::Attack() {
    if (isMissile()) {
        battle_.manager.Attack_hero(record().harm);
    } else {
        // It has got away, and cannot be shot down as it fades.
        blood_ = 0;
    }
    Death();
}

void Projectile::Death() {
    vanish(kDeathSeconds);
}

Vec2 Projectile::aimPoint() const {
    return fromModel(node().contentSize().center());
}

bool Projectile::isBeShoot(Vec2 point) const {
    // The radius grows with the figure: at scale 1.9 it is 76 pixels. At scale 0 nothing hits.
    return blood_ > 0 && scale() > 0 && (point - aimPoint()).length() <= kHitRadius * scale();
}

void Projectile::Hurt(Vec2 /*point*/, const Hero& gun) {
    if (wound(rollDamage(gun) * record().bodyDefenseValue)) showCash();
}

void Projectile::hurtByBlast() {
    // Damage equal to the blood left brings it to exactly 0, whatever the defence.
    if (wound(blood_)) showCash();
}

/// A flying thing is hard to hit: the ally has to win its roll a second time.
void Projectile::Hurt_by_mercenary(const Mercenary& ally) {
    if (ally.properties().hitChance > chanceRoll(battle_.services.random)) {
        // The result is dropped, so the ally's kill is paid into the tally but raises no cash
        // badge.
        wound(ally.properties().damage * record().bodyDefenseValue);
    }
}

bool Projectile::wound(double damage) {
    // Any hit ends a missile. Death marks it as dying, so the next line returns before blood,
    // sound or reward, and the same line keeps a dying target from being paid for twice.
    if (isMissile()) Death();
    if (isDying()) return false;

    blood_ -= damage;
    playSound(battle_.services, record().attackSound);
    if (blood_ > 0) return false;
    payForKill();
    Death();
    return true;
}

void Projectile::showCash() {
    badges_.raiseCash({get_position(), scale(), 0, 30}, record().deathRrewardDollar);
}

}  // namespace mg
