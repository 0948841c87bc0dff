#pragma once

#include "battle/enemies/ArmatureDriver.h"
#include "core/ActionConfig.h"
#include "core/Armature.h"
#include "core/Timer.h"

namespace mg {

/// A world object that moves. Its state is the name of its animation, so states that share an animation, as
/// standing and walking do, pass into each other without starting it again.
class MobileArmature : public Armature {
public:
    explicit MobileArmature(GameWorld& world);

    /// Starts the steps: first the driver's, then `update`.
    void on_enter_world() override;
    void on_leave_world() override;

    /// Whether the object is held where it is.
    virtual bool getInstop() const = 0;

    /// In pixels a second.
    double m_speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    action_config::State m_state() const { return state_; }
    /// Plays the state's animation unless that is the current one.
    void set_state(action_config::State state);

    /// Sets out for a point of the parent.
    void move(Vec2 goal);
    /// The same for an object that a finger has grabbed.
    void move_by_touch(Vec2 goal);
    bool isMoving() const { return driver_.m_moving(); }
    ArmatureDriver& m_driver() { return driver_; }

    /// Whether the object is being hauled, which makes its next step a leap. That step or a new goal ends it.
    bool getisBeHoud() const { return hauled_; }
    void setisBeHoud(bool hauled) { hauled_ = hauled; }

protected:
    /// The object's own share of each step.
    virtual void update() = 0;
    /// Plays the animation of the current state from its start.
    virtual void update_animation();

private:
    ArmatureDriver driver_{*this};
    timer stepTimer_;
    double speed_ = 50;
    bool hauled_ = false;
    action_config::State state_ = action_config::STATE_STAND;
};

}  // namespace mg
