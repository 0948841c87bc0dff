/*
 * Joins the two halves of a fight and registers the factories through which the world makes
 * zombies and projectiles bound to this battle.
 */
#include "battle/Battle.h"

#include "battle/effects/FightSounds.h"
#include "battle/enemies/Projectile.h"
#include "battle/enemies/Zombie.h"
#include "core/GameWorld.h"

namespace mg {

Battle::Battle(const BattleServices& battleServices) : services(battleServices), scene(*this), manager(*this) {
    ArmatureManager& registry = services.world.armatureManager;
    registry.addKind(Zombie::kKind, [this] { return std::make_shared<Zombie>(*this); });
    registry.addKind(Projectile::kKind, [this] { return std::make_shared<Projectile>(*this); });
    groupFightSounds(services.data, services.world.audio);
}

Battle::~Battle() {
    // Runs before `scene` and `manager` are destroyed, since members go only after the
    // destructor's body.
    services.world.destroy_allarmature();
}

}  // namespace mg
