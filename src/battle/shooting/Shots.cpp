#include "battle/shooting/Shots.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/Battle.h"
#include "battle/BattleHud.h"
#include "battle/BattleWindows.h"
#include "battle/Rolls.h"
#include "battle/effects/Feedback.h"
#include "battle/enemies/BattleTarget.h"
#include "battle/shooting/Hero.h"
#include "battle/shooting/Mercenary.h"

namespace mg {
namespace {

using Targets = std::vector<BattleTarget*>;
using Hit = std::function<void(BattleTarget&)>;

// How far a shell reaches to either side, on each axis.
constexpr Vec2 kShellReach{300, 200};
constexpr Vec2 kStrayShellReach{100, 50};

/// Over the marks of misses and behind the enemies, who so stand out against the fire.
constexpr int kShellBurstZOrder = 51;

/// The target in front of all others; of several equally near, the one spawned last. Null for none.
BattleTarget* nearest(const Targets& targets) {
    BattleTarget* found = nullptr;
    for (BattleTarget* target : targets) {
        if (found == nullptr || target->zOrder() >= found->zOrder()) found = target;
    }
    return found;
}

void hitArea(Battle& battle, Vec2 centre, Vec2 reach, const Hit& hit) {
    for (BattleTarget* target : battle.manager.targets()) {
        const Vec2 offset = target->get_position() - centre;
        if (std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y) hit(*target);
    }
}

void burstOnTarget(Battle& battle, const BattleTarget& target, const Hit& hit) {
    hitArea(battle, target.get_position(), kShellReach, hit);
    playEffect(battle.services, battle.scene.stage().picture(),
               {.name = effect::kShellHit,
                .position = target.get_position() + Vec2{0, 70},
                .secondsPerFrame = 0.05,
                .zOrder = kShellBurstZOrder,
                .scale = 1.2 * target.scale()});
}

/// The farther from the picture's centre, where the street vanishes, the nearer and so the larger a mark is.
void markMiss(Battle& battle, Vec2 point, const char* name, double growth) {
    const Terrain terrain = battle.scene.isInTheBarrier(point);
    if (terrain == Terrain::Sky) return;
    const Stage& stage = battle.scene.stage();
    const Vec2 offset = point - stage.size().center();
    const double distance = std::max(std::abs(offset.x) / stage.size().width, std::abs(offset.y) / stage.size().height);
    playEffect(battle.services, stage.picture(),
               {.name = name,
                .position = point,
                .secondsPerFrame = terrain == Terrain::Floor ? 0.05 : 0.03,
                .scale = growth * distance});
}

/// A shell that finds no target only does harm where it lands on the floor.
void missWithShell(Battle& battle, Vec2 point, Vec2 reach, const Hit& hit) {
    if (battle.scene.isInTheBarrier(point) == Terrain::Floor) hitArea(battle, point, reach, hit);
    markMiss(battle, point, effect::kShellMiss, 12);
}

void missWithBullet(Battle& battle, Vec2 point) {
    const bool onFloor = battle.scene.isInTheBarrier(point) == Terrain::Floor;
    markMiss(battle, point, onFloor ? effect::kFloorMiss : effect::kWallMiss, 3);
}

/// The first pellet of each press flies truer than the rest.
Vec2 aim(Battle& battle, const Hero& gun) {
    BattleHud& hud = battle.services.windows.hud();
    const int spread = hud.getFireFirst() ? gun.properties().accuracy1 : gun.config().accuracy2;
    hud.setFireFirst(false);
    return battle.scene.stage().toPicture(kScreen.center() + scatter(battle.services.random, spread, spread));
}

}  // namespace

void hero_attack_taget(Battle& battle, const Hero& gun) {
    const Vec2 point = aim(battle, gun);
    const Hit hit = [&](BattleTarget& target) { target.Hurt(point, gun); };
    Targets candidates = battle.manager.targets();
    std::erase_if(candidates, [&](const BattleTarget* target) { return !target->isBeShoot(point); });

    BattleTarget* target = nearest(candidates);
    if (target == nullptr) {
        return gun.isExplosive() ? missWithShell(battle, point, kShellReach, hit) : missWithBullet(battle, point);
    }
    if (gun.isExplosive()) {
        burstOnTarget(battle, *target, hit);
    } else if (battle.manager.hasProp(prop_slot::kPiercingShots)) {
        for (BattleTarget* pierced : candidates) hit(*pierced);
    } else {
        hit(*target);
    }
    battle.manager.tally().countHit();
}

BattleTarget* allyQuarry(const Battle& battle) {
    return nearest(battle.manager.targets());
}

void Mercenary_attack_taget(Battle& battle, const Mercenary& ally) {
    BattleTarget* target = allyQuarry(battle);
    if (target == nullptr) return;

    Random& random = battle.services.random;
    const Hit hit = [&](BattleTarget& struck) { struck.Hurt_by_mercenary(ally); };
    const bool onTarget = ally.properties().hitChance > chanceRoll(random);
    if (!ally.isGrenadier()) {
        if (onTarget) hit(*target);
    } else if (onTarget) {
        burstOnTarget(battle, *target, hit);
    } else {
        missWithShell(battle, target->get_position() + scatter(random, 100, 50), kStrayShellReach, hit);
    }
}

}  // namespace mg
