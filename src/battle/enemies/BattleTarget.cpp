/*
 * Carries what the things that can be shot at share: their record, holds, damage roll and death.
 * The record must be set before anything reads it, and setting it starts the subclass's setOut.
 * Death goes through vanish, which marks the target as dying, fades it and then has the world
 * destroy it.
 */
#include "battle/enemies/BattleTarget.h"

#include <utility>

#include "battle/Battle.h"
#include "battle/Rolls.h"
#include "battle/shooting/Hero.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr double kCriticalFactor = 1.5;

}  // namespace

BattleTarget::BattleTarget(Battle& battle)
    : MobileArmature(battle.services.world), battle_(battle), badges_(picture(), battle.services.strings) {}

void BattleTarget::on_enter_world() {
    MobileArmature::on_enter_world();
    create(armaturefile);
    node().setScale(0);
    update_animation();
}

void BattleTarget::setTypeID(int monsterId) {
    // The pointer leads into the config table, so that entry must stay in place as long as the
    // target lives.
    record_ = &battle_.services.data.monsterConfigs.at(monsterId);
    setOut();
}

int BattleTarget::monsterId() const {
    return record_->id;
}

double BattleTarget::scale() const {
    return node().scaleX();
}

int BattleTarget::zOrder() const {
    return node().zOrder();
}

Node& BattleTarget::picture() const {
    return battle_.scene.stage().picture();
}

void BattleTarget::pause() {
    Instop();
    paused_ = true;
    applyHolds();
}

void BattleTarget::Continue() {
    continue_();
    paused_ = false;
    applyHolds();
}

void BattleTarget::update_animation() {
    MobileArmature::update_animation();
    // A new state must not start frozen by the old one's hold. The fight's pause is kept apart and
    // still applies.
    holdAnimation(false);
}

void BattleTarget::holdAnimation(bool held) {
    animationHeld_ = held;
    applyHolds();
}

void BattleTarget::applyHolds() {
    // Either hold is enough to freeze the node, so ending one does not undo the other.
    if (paused_ || animationHeld_) {
        node().pause();
    } else {
        node().resume();
    }
}

Vec2 BattleTarget::nextWaypoint() {
    const Vec2 point = waypoints_.front();
    waypoints_.pop_front();
    return point;
}

double BattleTarget::rollDamage(const Hero& gun) const {
    const bool critical = chanceRoll(battle_.services.random) <= gun.properties().Crit;
    const int percent = 100 + battle_.manager.getComboHarm();
    // With harm 40, a combo bonus of 25 and a critical hit, this gives 40 * 125 / 100 * 1.5 = 75.
    return gun.properties().harm * percent / 100.0 * (critical ? kCriticalFactor : 1);
}

void BattleTarget::payForKill() {
    // Each call counts, so the caller must make sure that the kill is a new one.
    battle_.manager.tally().countKill(record_->deathRrewardDollar, record_->deathRrewardEXP);
}

void BattleTarget::vanish(double seconds) {
    // A second call changes nothing, so the first fade runs on. The flag also makes getInstop
    // true, which stops the driver.
    if (std::exchange(dying_, true)) return;
    set_state(action_config::STATE_DIE);
    node().stopAllActions();
    node().runAction(act::sequence(act::fadeOut(seconds), act::call([this] { leaveWorld(); })));
}

void BattleTarget::leaveWorld() {
    battle_.services.world.destroy_armature(m_id);
}

}  // namespace mg
