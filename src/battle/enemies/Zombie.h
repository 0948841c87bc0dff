#pragma once

#include <optional>

#include "battle/effects/BloodBar.h"
#include "battle/enemies/BattleTarget.h"
#include "data/monsters/HitShapes.h"

namespace mg {

/// An enemy on the ground. It walks or hops from the far end of the street to its attack point, growing as it
/// comes, and then strikes at an interval. A shooter instead stays where it appears and throws missiles, a gold
/// monster runs off to one side, and a boss steps back after each blow.
///
/// The animation tells it when a blow lands, when a hop takes off, and which pose's hit shapes apply. Its approach
/// and attacks are in Zombie.cpp, and what happens when it is hit in ZombieDamage.cpp.
class Zombie final : public BattleTarget {
public:
    static constexpr const char* kKind = "Zombie";

    explicit Zombie(Battle& battle);

    void on_enter_world() override;
    void on_leave_world() override;
    void pause() override;
    void Continue() override;

    Vec2 aimPoint() const override;
    bool isBeShoot(Vec2 point) const override;
    void Hurt(Vec2 point, const Hero& gun) override;
    void hurtByBlast() override;
    void Hurt_by_mercenary(const Mercenary& ally) override;

private:
    /// One hop, from the crouch to the end of the landing.
    struct Hop {
        double landingY = 0;
        bool airborne = false;
        int framesFlown = 0;
    };

    bool isRanged() const;
    bool isGold() const;

    void setOut() override;
    void update() override;
    void walk();
    void hop();
    void jump(Hop& hop);
    void startAttacking();
    void Attack();
    void onFrameEvent(std::string_view name);
    void takePose(std::string_view name);
    void strike();
    void endAttack();
    void standStill();
    /// Applies the tint.
    void updateLifeTime();

    const HeadCircle& head() const;
    /// Whether a point of the model lies within the outline of the pose.
    bool is_inBody(double x, double y) const;
    void showHit(const std::string& effect, Vec2 modelPoint, double secondsPerFrame);
    void payForHeadshot(Vec2 badgeBase, double cashFrom, double cashTo);
    void wound(double damage, const std::string& sound);
    void payForGold();
    void Death();
    void fallToGround();
    void rollDrop();

    timer tintTimer_;
    timer attackTimer_;
    std::optional<BloodBar> bloodBar_;
    std::optional<Hop> hop_;
    int pose_ = 1;          ///< The number of the last numbered frame event.
    bool arrived_ = false;  ///< Whether the approach is over, so that the attack timer runs whenever the fight does.
};

}  // namespace mg
