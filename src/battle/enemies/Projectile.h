#pragma once

#include "battle/enemies/BattleTarget.h"

namespace mg {

/// Something that flies in a high arc, with a depth counter that makes it larger, brighter and faster the nearer it
/// is. As a bonus raid's target it flies away and pays when it is shot down. Otherwise it is the missile of the
/// shooter whose record it has: it comes at the player, and any hit destroys it for no reward.
class Projectile final : public BattleTarget {
public:
    static constexpr const char* kKind = "Projectile";
    static constexpr const char* kMissileModel = "pelterno_monster10";

    using BattleTarget::BattleTarget;

    /// Makes it a target that flies outward, rather than a missile. Must come before `setTypeID`.
    void setIn_or_Out(bool outward) { outward_ = outward; }

    Vec2 aimPoint() const override;
    bool isBeShoot(Vec2 point) const override;
    void Hurt(Vec2 point, const Hero& gun) override;
    void hurtByBlast() override;
    void Hurt_by_mercenary(const Mercenary& ally) override;

private:
    bool isMissile() const { return !outward_; }
    void setOut() override;
    void update() override;
    /// The end of its path.
    void Attack();
    void Death();
    /// Answers whether the hit has shot a flying target down.
    bool wound(double damage);
    void showCash();

    bool outward_ = false;
    int nearness_ = 0;
};

}  // namespace mg
