#pragma once

#include <functional>

#include "battle/enemies/MobileArmature.h"

namespace mg {

/// A pickup that is collected by shooting it. It enters the world at scale 0 and never grows by itself, so it can
/// be neither seen nor hit until its maker gives its node a scale.
class Goods final : public MobileArmature {
public:
    using MobileArmature::MobileArmature;

    void on_enter_world() override;

    bool getInstop() const override { return instop; }
    void Instop() { instop = true; }
    void continue_() { instop = dying_; }
    /// These two also hold and release the animation.
    void pause();
    void Continue();

    void set_sence(Node* scene) { sence = scene; }
    void setLifeTime(double seconds) { lifeTime = seconds; }
    void setTypeID(int id);
    int getTypeID() const { return ID; }

    /// Whether a point of the parent hits it.
    bool isBeShoot(Vec2 point) const;
    bool is_inBody(double x, double y) const { return isBeShoot({x, y}); }
    /// Sets it off, if it is `run_in_or_out`.
    void Hurt();
    /// What happens when it is set off.
    void BoomCallFun(std::function<void()> callback) { onBlast_ = std::move(callback); }
    /// Fades out and leaves the world.
    void Death();

    bool run_in_or_out = false;  ///< Whether a hit does anything.
    double blood = 100;
    int harm = 10;
    // Kept for its maker; nothing here reads them.
    Node* sence = nullptr;
    double lifeTime = 0;

private:
    void update() override {}

    int ID = 1;
    std::function<void()> onBlast_;
    bool instop = false;
    bool dying_ = false;
};

}  // namespace mg
