#pragma once

#include <deque>

#include "core/ActionConfig.h"
#include "core/Timer.h"

namespace mg {

class GameMap;
class GameWorld;
class MobileCreature;

/// Walks a creature straight to a point, as ArmatureDriver walks an armature, but never onto a blocked tile of the
/// world's map: there the creature waits, and tries again at every step.
class Driver final {
public:
    using Path = std::deque<Vec2>;

    /// Starts the steps.
    Driver(MobileCreature& owner, GameWorld& world);

    /// The depth of a sprite at this height; nearer ones have more.
    static double depthAt(double y);

    /// Sets out for the path's first point that is worth walking to. An empty path is ignored.
    void move_by_piexl_path(Path path) { setOut(std::move(path), action_config::STATE_WALK); }
    void move_by_touch_path(Path path) { setOut(std::move(path), action_config::STATE_GARB); }
    bool m_moving() const { return !m_path.empty(); }
    /// Forgets the path and lets the owner stand.
    void stop();
    /// Ends the steps.
    void destroy() { m_timer.stop(); }

private:
    void setOut(Path path, action_config::State state);
    void update();
    Vec2 wayToNext() const;

    MobileCreature& m_owner;
    const GameMap& map_;
    Path m_path;
    timer m_timer;
};

}  // namespace mg
