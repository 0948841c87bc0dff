/*
 * Moves a creature along a list of points, one stride per timer step. A new path replaces the old
 * and sets the walking state; each step drops a point once it is reached and strides towards the
 * next, and an emptied path brings back the standing state. While the owner is halted the path is
 * kept.
 */
#include "spare/creatures/Driver.h"

#include "core/GameWorld.h"
#include "core/sprites/GameMap.h"
#include "engine/base/Steps.h"
#include "spare/creatures/MobileCreature.h"

namespace mg {
namespace {

constexpr double kArrivalDistance = 5;
constexpr double kSkipDistance = 25;
constexpr double kHeldFactor = 45;

}  // namespace

Driver::Driver(MobileCreature& owner, GameWorld& world)
    : m_owner(owner), map_(*world.game_gamemap), m_timer(world.engine) {
    m_timer.start(0, [this](double) { update(); });
}

// Bands of 20 units lie 0.04 apart: with `kScreen.height - y` at 50, floor(2.5) is 2 and the depth
// 0.08, which `update` turns into z-order 8.
double Driver::depthAt(double y) {
    return std::floor((kScreen.height - y) / 20) * 0.04;
}

void Driver::stop() {
    m_path.clear();
    m_owner.set_state(action_config::STATE_STAND);
}

void Driver::setOut(Path path, action_config::State state) {
    if (path.empty()) return;
    m_path = std::move(path);
    // The only point of a path is kept however near it is.
    if (m_path.size() > 1 && wayToNext().length() < kSkipDistance) m_path.pop_front();
    m_owner.set_state(state);
}

void Driver::update() {
    if (m_path.empty() || m_owner.getInstop()) return;
    const Vec2 position = m_owner.get_position();
    // Z-orders are whole numbers, so they count hundredths of the depth.
    if (Sprite* sprite = m_owner.get_real_sprite()) {
        sprite->setZOrder(static_cast<int>(std::lround(depthAt(position.y) * 100)));
    }

    if (wayToNext().length() < kArrivalDistance) m_path.pop_front();
    if (m_path.empty()) return stop();

    const Vec2 goal = m_path.front();
    const double distance = wayToNext().length();
    const double stride = m_owner.m_speed() / kStepsPerSecond * (m_owner.getisBeHoud() ? kHeldFactor : 1);
    // A stride that would overshoot lands on the goal, which also keeps a distance of 0 out of the
    // division. With 10 to go and a stride of 4, the creature covers 0.4 of the way.
    const Vec2 next = stride >= distance ? goal : position + wayToNext() * (stride / distance);
    if (!map_.isInTheBarrier(next.x, next.y)) m_owner.set_position(next.x, next.y);
    m_owner.move(goal.x, goal.y);
}

Vec2 Driver::wayToNext() const {
    return m_path.front() - m_owner.get_position();
}

}  // namespace mg
