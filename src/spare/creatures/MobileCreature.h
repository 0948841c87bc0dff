#pragma once

#include <optional>

#include "spare/creatures/Creature.h"
#include "spare/creatures/Driver.h"

namespace mg {

/// A creature that walks: the frame-sheet twin of MobileArmature. Its state is the name of its animation, the same
/// for every direction.
class MobileCreature : public Creature {
public:
    using Creature::Creature;

    void on_enter_world() override;
    void on_leave_world() override;
    void update() override;

    /// Whether the creature is held where it is.
    bool getInstop() const { return instop; }

    /// In pixels a second.
    double m_speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }

    action_config::State m_state() const { return state_; }
    /// Plays the state's animation unless that is the current one.
    void set_state(action_config::State state);
    /// An attack plays once, and everything else for ever.
    void update_animation();

    /// Set out for a point of the parent. Outside the world they do nothing.
    void move(double x, double y);
    void move_by_touch(double x, double y);
    bool isMoving() const { return m_driver && m_driver->m_moving(); }

    /// Turns toward a point of the parent.
    void face_target(double x, double y);
    /// For a kind that looks different from each of the eight directions; the plain one does not.
    virtual void set_direction(int /*direction*/) {}

    /// Makes the next step a leap.
    void setisBeHoud(bool held) { isBeHoud = held; }
    bool getisBeHoud() const { return isBeHoud; }

protected:
    bool instop = false;

private:
    /// The end of an attack.
    void attack_cb_fun();

    std::optional<Driver> m_driver;
    double speed_ = 50;
    action_config::State state_ = action_config::STATE_STAND;
    bool isBeHoud = false;
};

}  // namespace mg
