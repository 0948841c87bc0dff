#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "data/config/Guns.h"

namespace mg {

class ArmatureNode;
struct BattleServices;

/// The gun in the player's hands, at the lower right of the screen, with the values of the level at which it is
/// owned. It plays a shot and reports its pellets; where they land is not its business.
class Hero final {
public:
    /// `onPellet` is called once for each pellet or shell of a shot.
    Hero(const BattleServices& services, int gunId, std::function<void()> onPellet);
    ~Hero();
    Hero(const Hero&) = delete;
    Hero& operator=(const Hero&) = delete;

    const GunConfig& config() const { return config_; }
    const GunProperties& properties() const { return properties_; }
    bool isExplosive() const { return config_.bulletNumber == 0; }

    /// Fires, unless the gun is still recoiling from its last shot.
    void fire();
    /// The fire button has been let go, so the next press need not wait for the recoil.
    void releaseTrigger() { recoiling_ = false; }

private:
    /// Takes the frame events of its animations.
    void actionCallBack(std::string_view event);
    void stand();

    const BattleServices& services_;
    const GunConfig& config_;
    GunProperties properties_;
    std::function<void()> onPellet_;
    std::shared_ptr<ArmatureNode> view_;
    Vec2 muzzle_;  ///< Where the flash leaves the gun, from the lower left corner of the view's content.
    bool recoiling_ = false;
};

}  // namespace mg
