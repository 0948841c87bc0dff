#include "battle/enemies/ArmatureDriver.h"

#include "battle/enemies/MobileArmature.h"
#include "battle/enemies/Perspective.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/base/Steps.h"

namespace mg {
namespace {

constexpr double kArrivalDistance = 5;

}  // namespace

void ArmatureDriver::moveTo(Vec2 goal) {
    goal_ = goal;
    owner_.set_state(action_config::STATE_WALK);
}

void ArmatureDriver::stop() {
    goal_.reset();
    owner_.set_state(action_config::STATE_STAND);
}

void ArmatureDriver::update() {
    if (!goal_ || owner_.getInstop()) return;
    const Vec2 position = owner_.get_position();
    owner_.get_real_armature()->setZOrder(perspective::zOrderAt(position.y));

    const Vec2 way = *goal_ - position;
    const double distance = way.length();
    if (distance < kArrivalDistance) return stop();

    const double stride = owner_.m_speed() / kStepsPerSecond;
    const Vec2 next = stride >= distance ? *goal_ : position + way * (stride / distance);
    owner_.set_position(next.x, next.y);
    // An attack that was started on the way is cut short.
    owner_.set_state(action_config::STATE_WALK);
}

}  // namespace mg
