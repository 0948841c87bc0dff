#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "battle/effects/BloodBar.h"
#include "battle/shooting/AllyAims.h"
#include "core/Timer.h"
#include "data/config/Partners.h"

namespace mg {

class ArmatureNode;
class Node;
struct BattleServices;

/// The ally who stands in the picture beside the player, shoots at a steady cadence whenever there is a target, and
/// takes the player's hits while its blood lasts. It reports each shot; where that lands is not its business, but
/// it turns its gun to the point that `quarry` names before each, so that a player sees it shoot at its target.
class Mercenary final {
public:
    using Quarry = std::function<std::optional<Vec2>()>;

    Mercenary(const BattleServices& services, int mercenaryId, Node& picture, std::function<void()> onShot,
              Quarry quarry);
    ~Mercenary();
    Mercenary(const Mercenary&) = delete;
    Mercenary& operator=(const Mercenary&) = delete;

    const PartnerConfig& config() const { return config_; }
    /// The values of the level at which it is hired.
    const PartnerProperties& properties() const { return properties_; }
    /// Whether its shots are shells.
    bool isGrenadier() const;
    double blood() const { return blood_; }

    /// Takes a whole hit. Without blood it falls and stops shooting.
    void beAttack(double damage);
    /// Restores all its blood, which brings a fallen ally back.
    void addBlood() { blood_ = properties_.health; }

    /// Pauses it. A reload that has begun runs on.
    void Puse();
    void Continue();

private:
    /// One frame of a running fight.
    void updata();
    void stand();
    void Death();
    void fire();
    void reload();

    const BattleServices& services_;
    const PartnerConfig& config_;
    const PartnerProperties& properties_;
    std::function<void()> onShot_;
    Quarry quarry_;
    std::shared_ptr<ArmatureNode> view_;
    AllyAims aims_;
    BloodBar bloodBar_;
    timer timer_;
    double blood_ = properties_.health;
    int rounds_ = config_.bulletPack;
    int framesRested_ = properties_.cadence;
    bool reloading_ = false;
};

}  // namespace mg
