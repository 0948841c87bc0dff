#pragma once

#include <deque>

#include "battle/effects/RisingPictures.h"
#include "battle/enemies/MobileArmature.h"

namespace mg {

class ArmatureNode;
class Battle;
class Hero;
class Mercenary;
struct MonsterConfig;

/// Something in a fight that can be shot at. It is set up in one go: made by the registry, placed, given its attack
/// point and last its record, from which it lays its path. Points are in the scene picture's pixels.
///
/// The fight's pause, the object's own hold on its animation and its death are three separate facts, so that a
/// resume lets it go on with exactly what it was doing.
class BattleTarget : public MobileArmature {
public:
    explicit BattleTarget(Battle& battle);

    void on_enter_world() override;
    bool getInstop() const final { return instop_ || dying_; }

    void set_AttackPosition(Vec2 point) { attackPoint_ = point; }
    /// Takes the record of this monster and sets out.
    void setTypeID(int monsterId);

    int monsterId() const;
    /// Above 0 while it can be hit.
    double blood() const { return blood_; }
    bool isDying() const { return dying_; }
    double scale() const;
    /// The higher, the nearer to the player.
    int zOrder() const;
    /// Where a shot does the most harm.
    virtual Vec2 aimPoint() const = 0;

    /// Whether a shot at this point hits.
    virtual bool isBeShoot(Vec2 point) const = 0;
    /// A pellet or shell of the player's that landed at this point.
    virtual void Hurt(Vec2 point, const Hero& gun) = 0;
    /// The blast of a grenade or a revive.
    virtual void hurtByBlast() = 0;
    virtual void Hurt_by_mercenary(const Mercenary& ally) = 0;

    virtual void pause();
    virtual void Continue();
    /// Holds it where it is while its animation plays on, until `continue_` or `Continue`.
    void Instop() { instop_ = true; }
    void continue_() { instop_ = false; }

protected:
    /// Called once the record, the position and the attack point are known.
    virtual void setOut() = 0;
    void update_animation() final;

    const MonsterConfig& record() const { return *record_; }
    ArmatureNode& node() const { return *get_real_armature(); }
    Node& picture() const;
    Vec2 toModel(Vec2 point) const { return (point - get_position()) / scale(); }
    Vec2 fromModel(Vec2 point) const { return get_position() + point * scale(); }

    /// Freezes the animation where it is, or lets it go on. A new state lets it go too.
    void holdAnimation(bool held);
    /// Takes the first of the waypoints, of which there must be one.
    Vec2 nextWaypoint();
    /// A gun's damage with the combo's bonus and the luck of a critical hit.
    double rollDamage(const Hero& gun) const;
    /// Counts the kill and adds its rewards to the tally.
    void payForKill();
    /// Plays the death, fades out and leaves the world.
    void vanish(double seconds);
    void leaveWorld();

    Battle& battle_;
    RisingPictures badges_;
    double blood_ = 100;
    Vec2 attackPoint_;
    std::deque<Vec2> waypoints_;

private:
    void applyHolds();

    const MonsterConfig* record_ = nullptr;
    bool instop_ = false;
    bool paused_ = false;
    bool animationHeld_ = false;
    bool dying_ = false;
};

}  // namespace mg
