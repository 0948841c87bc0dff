/*
 * Takes a pickup from its entry into the world to its removal. A hit calls the maker's callback,
 * plays a sound and starts the death, which fades the node and then has the world destroy it by
 * id. Once `dying_` is set, further hits do nothing and `continue_()` leaves the pickup stopped.
 */
#include "spare/creatures/Goods.h"

#include <utility>

#include "core/GameWorld.h"
#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr double kHitRadius = 40;
constexpr double kDeathSeconds = 1;
constexpr int kTypedHarm = 50;
constexpr const char* kHitSound = "sounds/key.wav";

}  // namespace

void Goods::on_enter_world() {
    MobileArmature::on_enter_world();
    create(armaturefile);
    m_armature->setScale(0);
    update_animation();
}

void Goods::pause() {
    instop = true;
    if (m_armature) m_armature->pause();
}

void Goods::Continue() {
    continue_();
    if (m_armature) m_armature->resume();
}

void Goods::setTypeID(int id) {
    ID = id;
    // Every id gives the same harm and overwrites one set before.
    harm = kTypedHarm;
}

bool Goods::isBeShoot(Vec2 point) const {
    if (blood <= 0 || !m_armature || m_armature->scaleX() <= 0) return false;
    // The radius counts in the node's unscaled units: at scale 0.5 it reaches 20 units of the
    // parent. The check above keeps 0 out of the division.
    const Vec2 local = (point - m_position) / m_armature->scaleX();
    return (local - m_armature->contentSize().center()).length() <= kHitRadius;
}

void Goods::Hurt() {
    if (!run_in_or_out || dying_) return;
    if (onBlast_) onBlast_();
    world_.audio.playEffect(kHitSound);
    Death();
}

void Goods::Death() {
    // Without an armature nothing is marked, so a later call can still start the death.
    if (!m_armature || std::exchange(dying_, true)) return;
    instop = true;
    set_state(action_config::STATE_DIE);
    m_armature->runAction(
        act::sequence(act::fadeOut(kDeathSeconds), act::call([this] { world_.destroy_armature(m_id); })));
}

}  // namespace mg
