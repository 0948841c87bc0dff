// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#include "core/sprites/Camera.h"

#include <algorithm>

#include "core/sprites/Entity.h"

namespace mg {
namespace {

constexpr Vec2 kSlack{30, 10};     // How far the target may stray without being followed.
constexpr double kLeastMove = 20;  // A smaller correction is not worth making.
constexpr double kJumpFrom = 200;  // From this far the camera cuts instead of gliding.
constexpr double kGlideShare = 0.15;

// Moves the camera just far enough to have the target within the slack: camera 100, target 150,
// slack 30 gives 120. Within the slack it returns `camera` unchanged.
double trailing(double camera, double target, double slack) {
    return std::clamp(camera, target - slack, target + slack);
}

}  // namespace

void Camera::set_min_max_xy(double minX, double minY, double maxX, double maxY) {
    min_ = {minX, minY};
    // An upper bound below the lower one is raised to it, because `std::clamp` requires ordered
    // bounds.
    max_ = {std::max(minX, maxX), std::max(minY, maxY)};
}

void Camera::set_target(const std::shared_ptr<const Entity>& target) {
    // Setting the same target again must not cancel a move under way.
    if (target == get_target()) return;
    stop_move();
    m_target = target;
}

void Camera::shake(double offsetX, double offsetY, int frequency, double attenuation, int duration) {
    set_offset(offsetX, offsetY);
    m_shake_frequency = frequency;
    m_shake_attenuation = attenuation;
    m_shake_duration = duration;
    m_cur_frame = 0;
}

void Camera::shaking() {
    const bool settled = std::abs(m_offset.x) <= 1 && std::abs(m_offset.y) <= 1;
    if (m_shake_frequency == 0 || m_shake_attenuation == 0 || settled || m_shake_duration <= 0) return;
    --m_shake_duration;
    // Flips and shrinks the offset on the first frame and then every `m_shake_frequency` frames:
    // with an attenuation of 0.2, 10 becomes -8, then 6.4. The zero check above also guards this
    // remainder.
    if (m_cur_frame++ % m_shake_frequency == 0) m_offset = -m_offset * (1 - m_shake_attenuation);
}

void Camera::stop_move() {
    m_move_speed = 0;
    m_move_target = {};
}

void Camera::update() {
    shaking();
    if (const auto target = get_target()) {
        follow(target->get_position() + Vec2{0, m_target_offset.y});
    } else if (m_move_target.x > 0 && m_move_target.y > 0) {
        travel();
    }
}

Vec2 Camera::clamped(Vec2 point) const {
    return {std::clamp(point.x, min_.x, max_.x), std::clamp(point.y, min_.y, max_.y)};
}

void Camera::follow(Vec2 target) {
    const Vec2 wanted =
        clamped({trailing(m_position.x, target.x, kSlack.x), trailing(m_position.y, target.y, kSlack.y)});
    const Vec2 way = wanted - m_position;
    if (way.length() <= kLeastMove) return;
    // With the camera at x 100, a target at 230 and y level, the wanted x is 200 and this step
    // goes 15, to 115. Steps shrink with the distance until it is within `kLeastMove`.
    m_position = way.length() < kJumpFrom ? clamped(m_position + way * kGlideShare) : wanted;
}

void Camera::travel() {
    const Vec2 way = m_move_target - m_position;
    // Returning here also keeps a zero distance out of the division below.
    if (m_move_speed >= way.length()) return stop_move();
    // The speed is a distance per update: a way of (30, 40) at speed 5 moves (3, 4).
    const Vec2 next = m_position + way * (m_move_speed / way.length());
    if (next.x > 0 && next.y > 0) m_position = next;
}

Vec2 win_xy_2_position(const Camera& camera, double x, double y) {
    // Screen distances shrink by the scale: at scale 2, a point 100 right of the screen's centre
    // lies 50 right of the view position.
    const Vec2 point = camera.get_view_position() + (Vec2{x, y} - kScreen.center()) / camera.get_scale();
    return {std::ceil(point.x), std::ceil(point.y)};
}

}  // namespace mg
