#include <set>

#include "BattleFixture.h"
#include "battle/shooting/Hero.h"
#include "engine/armature/ArmatureData.h"
#include "engine/armature/ArmatureLibrary.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

/// The fight is driven by the events of its animations, so the rules and the art have to agree.
class RealArtTest : public BattleFixture {
protected:
    RealArtTest() : BattleFixture(Art::Real) {}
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
        const std::string name = "pelterno_" + ally.model;
        const auto& children = scene.stage().picture().children();
        const auto view = std::ranges::find_if(children, [&](const NodePtr& child) {
            const auto* figure = dynamic_cast<const ArmatureNode*>(child.get());
            return figure != nullptr && figure->armatureName() == name;
        });
        ASSERT_NE(view, children.end());
        const Transform toScreen = (*view)->toWorld();
        const ArmatureData& armature = *engine.armatures().get(name);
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

}  // namespace
}  // namespace mg
