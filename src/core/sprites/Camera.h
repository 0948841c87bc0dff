// Dormant: the game builds and loads this, but nothing drives it (docs/architecture.md lists what is).
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

namespace mg {

class Entity;

/// A point of view on the world. It trails an entity with some slack or travels to a point, and it can shake.
class Camera final {
public:
    /// The box that it stays in while it follows a target.
    void set_min_max_xy(double minX, double minY, double maxX, double maxY);

    Vec2 get_position() const { return m_position; }
    void set_position(double x, double y) { m_position = {x, y}; }
    Vec2 get_offset() const { return m_offset; }
    void set_offset(double x, double y) { m_offset = {x, y}; }
    /// The world point at the screen's centre.
    Vec2 get_view_position() const { return m_position + m_offset; }
    double get_scale() const { return m_scale; }

    std::shared_ptr<const Entity> get_target() const { return m_target.lock(); }
    /// A new target ends a move.
    void set_target(const std::shared_ptr<const Entity>& target);

    /// Starts at this offset, which every `frequency` steps flips and loses the share `attenuation`, for at most
    /// `duration` steps.
    void shake(double offsetX, double offsetY, int frequency, double attenuation, int duration);
    /// One step of the shake.
    void shaking();
    void stop_move();
    void update();

    // Setting these two starts a move, which only a camera without a target makes.
    double m_move_speed = 0;  ///< Pixels a step.
    Vec2 m_move_target;
    Vec2 m_target_offset;  ///< Its y lifts the point that is followed.

private:
    Vec2 clamped(Vec2 point) const;
    void follow(Vec2 target);
    void travel();

    Vec2 min_;
    Vec2 max_;
    double m_scale = 1;
    Vec2 m_position;
    Vec2 m_offset;
    std::weak_ptr<const Entity> m_target;
    int m_shake_frequency = 0;
    double m_shake_attenuation = 0;
    int m_shake_duration = 0;
    int m_cur_frame = 0;
};

/// The world point under a screen point, rounded up to whole pixels.
Vec2 win_xy_2_position(const Camera& camera, double x, double y);

}  // namespace mg
