#include "battle/enemies/Zombie.h"

#include <algorithm>
#include <charconv>

#include "battle/Battle.h"
#include "battle/enemies/Approach.h"
#include "battle/enemies/Perspective.h"
#include "data/monsters/MonsterConfig.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/platform/Random.h"

namespace mg {
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr double kTintSeconds = 0.3;
/// From the middle of the head to the blood bar.
constexpr double kBarOverHead = 50;
/// The pixels that a hopper rises in its first frame; each later frame is one less.
constexpr int kTakeOffSpeed = 25;
/// How far from the picture's edge a gold monster gets away.
constexpr double kEscapeMargin = 100;

}  // namespace

Zombie::Zombie(Battle& battle)
    : BattleTarget(battle), tintTimer_(battle.services.engine), attackTimer_(battle.services.engine) {}

void Zombie::on_enter_world() {
    BattleTarget::on_enter_world();
    node().onFrameEvent([this](const FrameEvent& event) { onFrameEvent(event.name); });
    // It steps out of the dark: black until the first tint.
    node().setColor(kBlack);
    node().setOpacity(0);
    node().runAction(act::fadeIn(kFadeInSeconds));
    tintTimer_.start(kTintSeconds, [this](double) { updateLifeTime(); });
}

void Zombie::on_leave_world() {
    BattleTarget::on_leave_world();
    tintTimer_.stop();
    attackTimer_.stop();
}

void Zombie::pause() {
    BattleTarget::pause();
    attackTimer_.stop();
}

void Zombie::Continue() {
    BattleTarget::Continue();
    if (arrived_ && !isDying()) startAttacking();
}

bool Zombie::isRanged() const {
    return record().attackType == AttackType::Ranged;
}

bool Zombie::isGold() const {
    return record().monsterType == MonsterType::Gold;
}

void Zombie::setOut() {
    blood_ = record().blood;
    // Of a near enemy, only the head and what is close to it is on the screen while the player aims there.
    bloodBar_.emplace(node(), Vec2{0, head().centre.y + kBarOverHead});
    bloodBar_->flash(1, kFadeInSeconds);

    if (isGold()) {
        const bool toLeft = battle_.services.random.between(0, 1) == 1;
        waypoints_ = {{toLeft ? kEscapeMargin : picture().contentSize().width - kEscapeMargin, attackPoint_.y + 20}};
    } else if (isRanged() && record().moveRule.zigzag == 0) {
        waypoints_ = {get_position()};
        standStill();
    } else {
        waypoints_ = approach(get_position(), attackPoint_, record().moveRule.zigzag);
    }
}

void Zombie::update() {
    if (record().moveRule.hop > 0) {
        hop();
    } else {
        walk();
    }
}

void Zombie::walk() {
    const double y = get_position().y;
    node().setScale(perspective::scaleAt(y));
    setSpeed(perspective::paceAt(record().speed, y));
    if (getInstop() || isMoving()) return;

    if (!waypoints_.empty()) {
        move(nextWaypoint());
    } else if (isGold()) {
        leaveWorld();
    } else {
        startAttacking();
    }
}

void Zombie::hop() {
    if (getInstop()) return;
    if (hop_) return jump(*hop_);
    if (waypoints_.empty()) return startAttacking();

    node().setScale(perspective::scaleAt(get_position().y));
    hop_ = Hop{.landingY = nextWaypoint().y};
    // By way of standing, so that the animation starts afresh for every hop.
    set_state(action_config::STATE_STAND);
    set_state(action_config::STATE_JUMP);
}

/// A hop goes straight up and comes down a little lower in the picture, which is nearer.
void Zombie::jump(Hop& hop) {
    if (!hop.airborne) return;
    if (get_position().y < hop.landingY) return holdAnimation(false);

    ++hop.framesFlown;
    set_position(get_position().x, get_position().y + kTakeOffSpeed - hop.framesFlown);
    node().setScale(std::min(scale() + 0.002, perspective::growthAt(hop.landingY)) + perspective::kLeastScale);
    // It comes forward in the drawing order on its way down: the larger it is the later, and on landing at the latest.
    if (hop.framesFlown > kTakeOffSpeed * scale() || get_position().y < hop.landingY) {
        node().setZOrder(perspective::zOrderAt(hop.landingY));
    }
}

void Zombie::startAttacking() {
    arrived_ = true;
    if (attackTimer_.isIdle()) attackTimer_.start(record().attackTime, [this](double) { Attack(); });
}

void Zombie::Attack() {
    set_state(action_config::STATE_ATTACK);
}

void Zombie::onFrameEvent(std::string_view name) {
    if (name == "Attack_action_callback") {
        strike();
    } else if (name == "Attack_end") {
        endAttack();
    } else if (name == "Jump_action_callback") {
        if (hop_) hop_->airborne = true;
        holdAnimation(true);
    } else if (name == "Jump_end") {
        hop_.reset();
        holdAnimation(true);
    } else {
        takePose(name);
    }
}

/// A name that is not the number of one of the model's poses keeps the pose before.
void Zombie::takePose(std::string_view name) {
    int pose = 0;
    std::from_chars(name.data(), name.data() + name.size(), pose);
    if (pose >= 1 && pose <= std::ssize(record().collisionPoint)) pose_ = pose;
}

void Zombie::strike() {
    if (isRanged()) {
        battle_.manager.monster_Projectile(record(), fromModel({0, node().contentSize().height / 2}));
    } else {
        battle_.manager.Attack_hero(record().harm);
    }
}

void Zombie::endAttack() {
    set_state(action_config::STATE_STAND);
    if (isRanged()) standStill();
    if (!record().boss) return;

    Random& random = battle_.services.random;
    const double middle = picture().contentSize().width / 2;
    waypoints_.push_back({middle + random.between(-300, 300), get_position().y + random.between(100, 200)});
    waypoints_.push_back({middle + random.between(-100, 100), attackPoint_.y});
}

/// Standing shares its animation with walking, which a shooter must not be seen to do.
void Zombie::standStill() {
    node().gotoAndPause(1);
    holdAnimation(true);
}

/// Also ends the white flash of a hit. A gold monster brightens as it comes nearer.
void Zombie::updateLifeTime() {
    const MonsterColor& own = record().monsterColor;
    const auto shine = static_cast<std::uint8_t>(std::min(255.0, 130 * scale()));
    node().setColor(isGold() ? Color{shine, shine, 0} : Color{own.red, own.green, own.blue});
}

}  // namespace mg
