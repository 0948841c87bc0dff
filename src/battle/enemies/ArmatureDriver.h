#pragma once

#include <deque>
#include <utility>

#include "core/ActionConfig.h"
#include "engine/base/Geometry.h"

namespace mg {

class MobileArmature;

/// Walks its owner from point to point, a sixtieth of the owner's speed each step, and keeps the owner's place in
/// the drawing order in step with its height.
class ArmatureDriver final {
public:
    using Path = std::deque<Vec2>;

    explicit ArmatureDriver(MobileArmature& owner) : owner_(owner) {}

    /// Whether it has a point that it has not reached yet.
    bool m_moving() const { return !path_.empty(); }
    /// Sets out along a path in place of any earlier one, unless it is empty. The first of several points is left
    /// out when it lies close by.
    void move_by_piexl_path(Path path) { follow(std::move(path), action_config::STATE_WALK); }
    /// The same for an owner that a finger has grabbed.
    void move_by_touch_path(Path path) { follow(std::move(path), action_config::STATE_GARB); }
    /// Forgets the path and lets the owner stand.
    void stop();
    /// One step. Does nothing while the owner is held.
    void update();

private:
    void follow(Path path, action_config::State state);
    double distanceTo(Vec2 point) const;

    MobileArmature& owner_;
    Path path_;
};

}  // namespace mg
