#pragma once

#include <optional>

#include "engine/base/Geometry.h"

namespace mg {

class MobileArmature;

/// Walks its owner straight to one point, a sixtieth of the owner's speed each step, and keeps the owner's place in
/// the drawing order in step with its height. Owners follow longer paths by handing it one point after another.
class ArmatureDriver final {
public:
    explicit ArmatureDriver(MobileArmature& owner) : owner_(owner) {}

    /// Whether it has a point that it has not reached yet.
    bool m_moving() const { return goal_.has_value(); }
    /// Sets out for a point, in place of any earlier one.
    void moveTo(Vec2 goal);
    /// Forgets the point and lets the owner stand.
    void stop();
    /// One step. Does nothing while the owner is held.
    void update();

private:
    MobileArmature& owner_;
    std::optional<Vec2> goal_;
};

}  // namespace mg
