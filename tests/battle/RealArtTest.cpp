#include <set>

#include "BattleFixture.h"
#include "battle/shooting/Hero.h"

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

}  // namespace
}  // namespace mg
