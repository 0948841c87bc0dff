/*
 * Registers factories for two kinds of creature. The factories hold references, so the world and
 * the data must live as long as they can be called.
 */
#include "spare/creatures/SpareKinds.h"

#include "core/GameWorld.h"
#include "core/sprites/EntityManager.h"
#include "spare/creatures/Goods.h"
#include "spare/creatures/Monster.h"

namespace mg {

void addSpareKinds(GameWorld& world, const TotalData& data) {
    world.armatureManager.addKind("Goods", [&world] { return std::make_shared<Goods>(world); });
    world.entityManager->addKind(EntityManager::kMonsterKind,
                                 [&world, &data] { return std::make_shared<Monster>(world, data); });
}

}  // namespace mg
