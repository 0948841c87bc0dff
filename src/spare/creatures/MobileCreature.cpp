/*
 * Creates a driver on entering the world and hands it each move, while the state picks the
 * animation to play. The end of an attack animation leads back to walking or standing, whichever
 * the driver's movement calls for.
 */
#include "spare/creatures/MobileCreature.h"

#include "core/GameWorld.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"

namespace mg {

void MobileCreature::on_enter_world() {
    Creature::on_enter_world();
    m_driver.emplace(*this, world_);
}

void MobileCreature::on_leave_world() {
    Creature::on_leave_world();
    if (m_driver) m_driver->destroy();
}

void MobileCreature::update() {
    world_.engine.log().debug("MobileCreature:update");
}

void MobileCreature::set_state(action_config::State state) {
    // A repeated request must not restart the animation, or a creature told to attack twice would
    // begin its blow again.
    if (state == state_) return;
    state_ = state;
    update_animation();
}

void MobileCreature::update_animation() {
    play_animation(std::string(state_), state_ == action_config::STATE_ATTACK, [this] { attack_cb_fun(); });
}

void MobileCreature::move(double x, double y) {
    isBeHoud = false;
    if (m_driver) m_driver->move_by_piexl_path({{x, y}});
}

void MobileCreature::move_by_touch(double x, double y) {
    isBeHoud = false;
    if (m_driver) m_driver->move_by_touch_path({{x, y}});
}

void MobileCreature::face_target(double x, double y) {
    set_direction(action_config::cal_direction(get_position().x, get_position().y, x, y));
}

void MobileCreature::attack_cb_fun() {
    // Leaving the attack state here also lets the next attack play, since set_state ignores the
    // current state.
    set_state(isMoving() ? action_config::STATE_WALK : action_config::STATE_STAND);
    instop = false;
}

}  // namespace mg
