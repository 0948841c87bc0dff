/*
 * Keeps a queue of points and moves the owner towards the first of them at each update, dropping
 * points as they are reached. When the queue runs out, the owner is set to stand.
 */
#include "battle/enemies/ArmatureDriver.h"

#include "battle/enemies/MobileArmature.h"
#include "battle/enemies/Perspective.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/Steps.h"

namespace mg {
namespace {

constexpr double kArrivalDistance = 5;
constexpr double kCloseBy = 25;
/// How many times as far a step goes while the owner is hauled.
constexpr double kHaulFactor = 45;

}  // namespace

void ArmatureDriver::follow(Path path, action_config::State state) {
    if (path.empty()) return;
    // Only a path with a further point loses its first, so a single close goal is still walked to.
    if (path.size() > 1 && distanceTo(path.front()) < kCloseBy) path.pop_front();
    path_ = std::move(path);
    owner_.set_state(state);
}

void ArmatureDriver::stop() {
    path_.clear();
    owner_.set_state(action_config::STATE_STAND);
}

double ArmatureDriver::distanceTo(Vec2 point) const {
    return (point - owner_.get_position()).length();
}

void ArmatureDriver::update() {
    if (path_.empty() || owner_.getInstop()) return;
    const Vec2 position = owner_.get_position();
    owner_.get_real_armature()->setZOrder(perspective::zOrderAt(position.y));

    if (distanceTo(path_.front()) < kArrivalDistance) path_.pop_front();
    if (path_.empty()) return stop();

    const Vec2 goal = path_.front();
    const double distance = distanceTo(goal);
    // At 60 steps a second, a speed of 60 gives 1 pixel a step, or 45 while hauled.
    const double stride = owner_.m_speed() / kStepsPerSecond * (owner_.getisBeHoud() ? kHaulFactor : 1);
    // Landing on the goal avoids overshooting it, and avoids dividing by a distance of 0.
    const Vec2 next = stride >= distance ? goal : position + (goal - position) * (stride / distance);
    owner_.set_position(next.x, next.y);
    // Cleared after the stride is taken, so a haul lasts one step.
    owner_.setisBeHoud(false);
    // An attack that was started on the way is cut short.
    owner_.set_state(action_config::STATE_WALK);
}

}  // namespace mg
