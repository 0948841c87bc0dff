#pragma once

#include "battle/enemies/BattleTarget.h"

namespace mg {

/// Something that flies in a high arc, with a depth counter that makes it larger, brighter and faster the nearer it
/// is. With a bonus target's record it flies away and pays when it is shot down. With a shooter's record it is that
/// shooter's missile: it comes at the player, and any hit destroys it for no reward.
class Projectile final : public BattleTarget {
public:
    static constexpr const char* kKind = "Projectile";
    static constexpr const char* kMissileModel = "pelterno_monster10";

    using BattleTarget::BattleTarget;

    Vec2 aimPoint() const override;
    bool isBeShoot(Vec2 point) const override;
    void Hurt(Vec2 point, const Hero& gun) override;
    void hurtByBlast() override;
    void Hurt_by_mercenary(const Mercenary& ally) override;

private:
    bool isMissile() const;
    void setOut() override;
    void update() override;
    void arrive();
    /// Answers whether the hit has shot a flying target down.
    bool wound(double damage);
    void showCash();

    int nearness_ = 0;
};

}  // namespace mg
