/*
 * Works out what a shot, a blast or a mercenary's hit costs an enemy on the ground and what it
 * pays the player. Each of the three entries turns away an enemy whose blood is spent, so that a
 * dead one is not killed or paid for again. Shots and mercenaries go through wound, which takes
 * the blood, shows the loss and calls Death at zero; a blast takes the blood itself and calls
 * Death directly. Outline and head circle both follow the pose that the animation last named, so
 * the same point can count differently from one pose to the next.
 */
#include "battle/Battle.h"
#include "battle/Rolls.h"
#include "battle/effects/Feedback.h"
#include "battle/enemies/Zombie.h"
#include "battle/shooting/Hero.h"
#include "battle/shooting/Mercenary.h"
#include "data/TotalData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr double kBlastsToKillABoss = 5;
constexpr double kDeathSeconds = 1;
/// A hit's splash grows with its enemy up to this scale, beyond which it would hide what the player aims at.
constexpr double kLargestSplash = 1.2;
constexpr double kFallSeconds = 0.3;

Vec2 centreOf(const HeadCircle& head) {
    return {static_cast<double>(head.centre.x), static_cast<double>(head.centre.y)};
}

}  // namespace

const HeadCircle& Zombie::head() const {
    return headOfPose(record().headshotArea, pose_);
}

Vec2 Zombie::aimPoint() const {
    return fromModel(centreOf(head()));
}

/// Only the outline decides. The head circle grades a hit that the outline has accepted.
bool Zombie::isBeShoot(Vec2 point) const {
    if (blood_ <= 0 || scale() <= 0) return false;
    // Outline and head circle are kept in the model's own coordinates, so the point must be
    // converted before it is tested.
    const Vec2 spot = toModel(point);
    return is_inBody(spot.x, spot.y);
}

bool Zombie::is_inBody(double x, double y) const {
    return polygonContains(bodyOfPose(record().collisionPoint, pose_), x, y);
}

void Zombie::Hurt(Vec2 point, const Hero& gun) {
    if (blood_ <= 0) return;
    // Rolled first: a headshot does not yet profit from the bonus that it earns.
    const double damage = rollDamage(gun) * battle_.manager.allySkill(SkillType::Damage).value_or(1);
    const Vec2 spot = toModel(point);
    if (head().contains(spot.x, spot.y)) {
        battle_.manager.tally().countHeadshot();
        payForHeadshot(point, 100, 150);
        // An explosive gun leaves out only this splash; its damage, pay and sound are those of
        // other guns.
        if (!gun.isExplosive()) showHit(record().headshotEffect2, spot, 0.03);
        // The defence value is a factor, not an amount taken off: a damage of 40 with a headshot
        // factor of 2 and a defence value of 0.5 costs 40 blood.
        wound(damage * gun.config().headshotDamageValue * record().headDefenseValue, record().headshotSound1);
    } else {
        if (!gun.isExplosive()) showHit(record().headshotEffect1, spot, 0.04);
        wound(damage * record().bodyDefenseValue, record().headshotSound2);
    }
    // The shot that kills a gold monster pays this too, on top of what Death has paid.
    payForGold();
}

void Zombie::hurtByBlast() {
    if (blood_ <= 0) return;
    // A boss loses a fifth of its full blood, however much is left: of 1000, a blast takes 200, so
    // one at 300 survives with 100 and falls to the next.
    blood_ = record().boss ? blood_ - record().blood / kBlastsToKillABoss : 0;
    if (blood_ <= 0) Death();
    payForGold();
}

// No point of impact is given, so the chance alone picks head or body, and the splash is placed
// from the head's centre.
void Zombie::Hurt_by_mercenary(const Mercenary& ally) {
    if (blood_ <= 0) return;
    Random& random = battle_.services.random;
    const double damage = ally.properties().damage;
    if (ally.properties().headshotChance > chanceRoll(random)) {
        payForHeadshot(get_position(), 60, 100);
        showHit(record().headshotEffect2, centreOf(head()), 0.04);
        wound(damage * ally.config().headshotDamageValue * record().headDefenseValue, record().headshotSound1);
    } else {
        showHit(record().headshotEffect1, centreOf(head()) + Vec2{10, -50} + scatter(random, 10, 50), 0.06);
        wound(damage * record().bodyDefenseValue, record().headshotSound2);
    }
}

void Zombie::showHit(const std::string& effect, Vec2 modelPoint, double secondsPerFrame) {
    // The splash shrinks as the enemy grows: at scale 2 it gets 1.2 / 2 = 0.6, while at scale 0.8
    // the quotient of 1.5 is cut to 1.
    playEffect(battle_.services, node(),
               {.name = effect,
                .position = modelPoint,
                .secondsPerFrame = secondsPerFrame,
                .zOrder = kOnFigure,
                .scale = std::min(1.0, kLargestSplash / scale())});
}

void Zombie::payForHeadshot(Vec2 badgeBase, double cashFrom, double cashTo) {
    battle_.manager.tally().payHeadshot(record().headshotDollar);
    badges_.raiseHeadshot({badgeBase, scale(), 40, 100});
    badges_.raiseCash({get_position(), scale(), cashFrom, cashTo}, record().headshotDollar);
}

void Zombie::wound(double damage, const std::string& sound) {
    blood_ -= damage;
    // The white lasts until the tint timer next calls updateLifeTime.
    node().setColor(kWhite);
    bloodBar_->flash(blood_ / record().blood);
    playSound(battle_.services, hitSoundFile(sound));
    if (blood_ > 0) return;
    Death();
    playSound(battle_.services, record().deathSound);
}

/// A gold monster sheds money at every hit of the player's.
void Zombie::payForGold() {
    if (!isGold()) return;
    battle_.manager.tally().payGold(record().goldMonsterDollar);
    badges_.raiseCash({get_position(), scale(), 80, 120}, record().goldMonsterDollar);
}

void Zombie::Death() {
    vanish(kDeathSeconds);
    fallToGround();
    // Otherwise the timer would go on calling Attack while the body vanishes.
    attackTimer_.stop();
    payForKill();
    badges_.raiseCash({get_position(), scale(), 80, 120}, record().deathRrewardDollar);
    if (record().dropItemProbability > 0) rollDrop();
    if (record().boss) battle_.manager.tally().countBoss();
    if (isGold()) battle_.manager.tally().countGoldMonster();
}

/// A hopper that dies in the air comes down where it would have landed.
void Zombie::fallToGround() {
    // A walker has no hop, and a hopper still crouching has not left the ground, so neither is
    // moved.
    if (!hop_ || !hop_->airborne || get_position().y <= hop_->landingY) return;
    node().runAction(act::moveTo(kFallSeconds, {get_position().x, hop_->landingY}, ease::in(2)));
}

void Zombie::rollDrop() {
    const BattleServices& services = battle_.services;
    const DropEntry* drop = record().dropFor(services.random.between(0, 100));
    if (drop == nullptr) return;
    battle_.manager.tally().countDrop(drop->itemId, drop->count);
    badges_.raiseDrop({get_position(), scale(), 40, 120}, services.data.data_itemConfigs.at(drop->itemId));
}

}  // namespace mg
