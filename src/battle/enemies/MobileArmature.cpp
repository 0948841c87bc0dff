/*
 * Ties a world object to a timer that runs from entering the world to leaving it. Each tick moves
 * the object first, so that its own update sees the new position.
 */
#include "battle/enemies/MobileArmature.h"

#include "core/GameWorld.h"

namespace mg {

MobileArmature::MobileArmature(GameWorld& world) : Armature(world), stepTimer_(world.engine) {}

void MobileArmature::on_enter_world() {
    Armature::on_enter_world();
    stepTimer_.start(0, [this](double) {
        driver_.update();
        update();
    });
}

void MobileArmature::on_leave_world() {
    Armature::on_leave_world();
    stepTimer_.stop();
}

void MobileArmature::set_state(action_config::State state) {
    // The driver sets the walking state at every step, which without this check would restart the
    // animation each time.
    if (state == state_) return;
    state_ = state;
    update_animation();
}

void MobileArmature::move(Vec2 goal) {
    hauled_ = false;
    driver_.move_by_piexl_path({goal});
}

void MobileArmature::move_by_touch(Vec2 goal) {
    hauled_ = false;
    driver_.move_by_touch_path({goal});
}

void MobileArmature::update_animation() {
    play_animation(std::string(state_));
}

}  // namespace mg
