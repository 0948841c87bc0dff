#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "BattleFixture.h"
#include "battle/shooting/HeldGun.h"
#include "battle/shooting/Hero.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"
#include "host/Bitmap.h"
#include "support/ArmatureProbe.h"

namespace mg {
namespace {

/// The fight is driven by the events of its animations, so the rules and the art have to agree.
class RealArtTest : public BattleFixture {
protected:
    RealArtTest() : BattleFixture(Art::Real) {}

    ArmatureNode& allyFigure(const PartnerConfig& ally) {
        const std::string name = "pelterno_" + ally.model;
        for (const NodePtr& child : scene.stage().picture().children()) {
            auto* figure = dynamic_cast<ArmatureNode*>(child.get());
            if (figure != nullptr && figure->armatureName() == name) return *figure;
        }
        throw std::runtime_error("no figure " + name);
    }

    static double degreesBetween(Vec2 first, Vec2 second) {
        const double cosine = (first.x * second.x + first.y * second.y) / (first.length() * second.length());
        return std::acos(std::clamp(cosine, -1.0, 1.0)) * 180 / std::numbers::pi;
    }
};

TEST_F(RealArtTest, EveryModelInEveryRoleReachesThePlayerAndHasAHeadToHit) {
    std::set<std::tuple<std::string, AttackType, bool>> tried;
    edit(data.data_gunConfigs, 1).accuracy1 = 0;
    for (const MonsterConfig& monster : data.monsterConfigs) {
        if (monster.harm == 0 || !tried.emplace(monster.model, monster.attackType, monster.moveRule.hop > 0).second)
            continue;
        SCOPED_TRACE(monster.id);
        enterEmptyField();
        const BattleTarget& enemy = spawn(monster.id);
        stepUntil([&] { return scene.fubenHp() == 80; });
        hud.firstShot = true;
        shoot(enemy.aimPoint());
        EXPECT_EQ(manager.tally().combo().combo_num_all(), 1);
        manager.gameOut();
    }
}

TEST_F(RealArtTest, NoGunsRecoilSwallowsARoundAtItsFastestCadence) {
    takeProp(prop_slot::kRapidFire);
    for (const GunConfig& gun : data.data_gunConfigs) {
        List<int> levels = user.getLock();
        levels.at(gun.id) = gun.topLevel();
        user.setLock(levels);
        user.setScendGunLock({gun.id});
        enterEmptyField();
        audio.takeStarted();
        hud.held = true;
        step(3 * kSecond);
        EXPECT_EQ(std::ranges::count(audio.takeStarted(), "sounds/" + gun.fightSound), manager.tally().shots())
            << gun.name;
        manager.gameOut();
    }
}

/// A shot of the gun in the hands flashes where its barrel ends at the owned level: at the front end of a suppressor or
/// a brake on the top level, which the model names, and at the table's muzzle point on a bare gun.
TEST_F(RealArtTest, TheHandsFlashAtTheFrontOfWhatTheBarrelEndsIn) {
    for (const GunConfig& gun : data.data_gunConfigs) {
        SCOPED_TRACE(gun.name);
        for (const int level : {1, gun.topLevel()}) {
            List<int> levels = user.getLock();
            levels.at(gun.id) = level;
            user.setLock(levels);
            user.setScendGunLock({gun.id});
            enterEmptyField();
            const auto held =
                std::ranges::find_if(world.layers.get_layer_model()->children(), [&](const NodePtr& child) {
                    const auto* figure = dynamic_cast<const ArmatureNode*>(child.get());
                    return figure != nullptr && figure->armatureName() == gun.model;
                });
            ASSERT_NE(held, world.layers.get_layer_model()->children().end());
            const Vec2 muzzle =
                heldMuzzle(*engine.armatures().get(gun.model), gun, level) - (*held)->contentSize().center();
            hud.held = true;
            step();
            hud.held = false;
            EXPECT_THAT((*held)->children(), testing::Contains(testing::Truly([&](const NodePtr& child) {
                            return (child->position() - muzzle).length() < 0.5;
                        })));
            manager.gameOut();
        }
    }
}

TEST_F(RealArtTest, EveryAllyShootsReloadsAndFalls) {
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        hire(ally.id);
        enterEmptyField();
        spawn(529);
        int shots = 0;
        stepUntil([&] {
            shots += static_cast<int>(std::ranges::count(audio.takeStarted(), "sounds/" + ally.fightSound));
            manager.addFubenHP();
            return shots > ally.bulletPack;
        });
        manager.Attack_hero(1000);
        step(kSecond);
        manager.gameOut();
    }
}

/// The game stands an ally's origin far below the screen and magnifies it greatly, so its pictures must reach up
/// into view: at the default aim the figure rises from the lower left edge, and its muzzle flashes on screen.
TEST_F(RealArtTest, EveryAllyRisesFromTheLowerLeftWithItsMuzzleInView) {
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        SCOPED_TRACE(ally.model);
        hire(ally.id);
        enterEmptyField();
        const ArmatureNode& view = allyFigure(ally);
        const Transform toScreen = view.toWorld();
        const ArmatureData& armature = *engine.armatures().get(view.armatureName());
        const ArmatureData::BonePose rest = armature.poseAt(nullptr, 0).at(armature.boneIndex("figure"));
        const Rect figure = toScreen.bounds(rest.transform.bounds(armature.pictures.at(rest.picture).area));
        EXPECT_LT(figure.y, 0);
        EXPECT_LT(figure.x, 60);
        EXPECT_GT(figure.top(), 300);
        EXPECT_LT(figure.right(), kScreen.width / 2);

        const Vec2 muzzle = toScreen.apply(ally.muzzlePoint - armature.size.center());
        EXPECT_TRUE((Rect{figure.x, 100, kScreen.width / 2 - figure.x, 300}).contains(muzzle))
            << muzzle.x << ' ' << muzzle.y;
        manager.gameOut();
    }
}

/// Wherever its quarry stands in the part of the scene that the screen can show beside it, from the street to a
/// flyer high above, an ally shoots with its gun in its hands and the flash at that gun's muzzle. On its right and
/// above, where the gun shows, the barrel points at the quarry; on its left the gun passes behind the head and the
/// body, and the figure turns that way. Of a quarry behind the figure itself the player sees nothing to aim at.
TEST_F(RealArtTest, EveryAllyTurnsItsGunInItsHandsToItsQuarry) {
    constexpr double kLeewayDegrees = 40;
    constexpr double kNear = 40;  // Too near the muzzle for a direction to mean much.
    // It outlives every shell that lands beside it.
    edit(data.monsterConfigs, 1).blood = 1'000'000'000;
    for (const PartnerConfig& ally : data.data_partnerConfigs) {
        SCOPED_TRACE(ally.model);
        // It always misses, so that its quarry lives to be moved.
        for (PartnerProperties& level : edit(data.data_partnerConfigs, ally.id).updatePropertyArray)
            level.hitChance = 0;
        hire(ally.id);
        enterEmptyField();
        const ArmatureNode& view = allyFigure(ally);
        const ArmatureData& armature = *engine.armatures().get(view.armatureName());
        const Bitmap file = Bitmap::decode(assets, armature.pictures.front().texture->path());
        const Rect figure = armature.pictures.at(armature.pictureIndex("aim")).area;
        BattleTarget& quarry = spawn(1);
        std::set<int> shown;
        for (double x = 450; x <= 1550; x += 100) {
            for (double y = 100; y <= 1000; y += 100) {
                const auto inFigure = [&](Vec2 point) { return (point - view.position()) / view.scaleX(); };
                if (figure.contains(inFigure({x, y}))) continue;
                stepUntil([&] {
                    quarry.set_position(x, y);
                    manager.addFubenHP();
                    return std::ranges::count(audio.takeStarted(), "sounds/" + ally.fightSound) > 0;
                });
                const ArmatureData::Cutout& pose = armature.pictures.at(view.shownPicture("figure"));
                SCOPED_TRACE(pose.name + " at " + std::to_string(x) + ", " + std::to_string(y));
                const Vec2 muzzle = pose.points.at("muzzle");
                const Vec2 barrel = pose.points.at("toward") - muzzle;
                const Vec2 target = inFigure(quarry.aimPoint());
                EXPECT_TRUE(covers(file, pose, pose.points.at("grip")));
                EXPECT_TRUE(std::ranges::any_of(view.children(), [&](const NodePtr& child) {
                    return (child->position() - muzzle).length() < 0.5;
                }));
                if ((target - muzzle).length() < kNear) continue;
                if (target.x >= figure.x) {
                    EXPECT_LE(degreesBetween(barrel, target - muzzle), kLeewayDegrees);
                } else {
                    EXPECT_LT(barrel.x, 0);
                }
                shown.insert(view.shownPicture("figure"));
            }
        }
        EXPECT_GE(shown.size(), 6U);
        manager.gameOut();
    }
}

}  // namespace
}  // namespace mg
