/*
 * Checks the guns, the ally and the blasts by their effect on enemies placed at known points. A
 * test sets up stored rounds, gun slots, props or edited tables, enters an empty field, and then
 * shoots through the fixture or holds the fake HUD's button while the engine steps. The outcome is
 * read from the blood an enemy has lost, the arsenal's rounds, the tally and, after gameOut, the
 * progress record. Edits of the tables make chance certain or impossible, so that damage can be
 * compared exactly.
 */
#include <numeric>
#include <set>

#include "BattleFixture.h"
#include "battle/shooting/Arsenal.h"
#include "battle/shooting/Hero.h"
#include "battle/shooting/Mercenary.h"
#include "engine/armature/ArmatureNode.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"

namespace mg {
namespace {

constexpr int kTough = 20;  // A slow walker of 2200 blood.
constexpr int kBoss = 39;
constexpr int kGold = 15;
constexpr int kArmoured = 75;
constexpr int kLauncher = 10;
constexpr Vec2 kMidField{1100, 250};

class ShootingTest : public BattleFixture {
protected:
    // Measures from the full blood in the monster table, so it gives the sum of all damage since
    // the enemy appeared, not that of the last shot.
    double lost(const BattleTarget& target) const {
        return data.monsterConfigs.at(target.monsterId()).blood - target.blood();
    }

    /// The shots of one second with the button held.
    int holdForASecond() {
        // Counts by what leaves the magazine, so the result holds only if no reload falls within
        // the two seconds. The second with the button released lets the gun come to rest before
        // the next count.
        const int before = manager.arsenal().bullet();
        hud.held = true;
        step(kSecond);
        hud.held = false;
        step(kSecond);
        return before - manager.arsenal().bullet();
    }

    // The setter takes the whole list, so the rounds of the other guns are read first and written
    // back unchanged.
    void setRounds(int gunId, int rounds) {
        List<int> totals = user.getbulletNum();
        totals.at(gunId) = rounds;
        user.setbulletNum(totals);
    }

    int storedRounds() const {
        const List<int> totals = user.getbulletNum();
        return std::accumulate(totals.begin(), totals.end(), 0);
    }
};

TEST_F(ShootingTest, AHeldButtonFiresAtTheGunsCadenceAndHeatsIt) {
    enterEmptyField();
    EXPECT_EQ(holdForASecond(), 5);
    // Taken in the middle of the fight, the prop has to work at once, without entering again.
    takeProp(prop_slot::kRapidFire);
    EXPECT_EQ(holdForASecond(), 8);

    // The first gun heats at every 14th shot once it has fired 20.
    hud.held = true;
    stepUntil([&] { return manager.arsenal().heat() == 1; });
    // The tally still holds the 5 + 8 = 13 shots from above, so 16 more bring it to 29.
    EXPECT_EQ(manager.tally().shots(), 29);
}

TEST_F(ShootingTest, AnEmptyMagazineReloadsInTheGunsTimeOrAsThePropsAllow) {
    setRounds(1, 25);
    enterEmptyField();
    // This reference is read again in the second fight below, so the manager has to keep the same
    // arsenal object from fight to fight.
    const Arsenal& arsenal = manager.arsenal();
    // setBullet takes rounds out of the magazine instead of setting its content. Taking 20 empties
    // it and leaves 25 - 20 = 5 in reserve.
    manager.arsenal().setBullet(20);
    hud.held = true;
    step();
    EXPECT_TRUE(arsenal.getchangbuttle());
    EXPECT_EQ(hud.reloadsShown, std::vector{1.7});
    // The step that ends the reload fires already.
    EXPECT_EQ(stepUntil([&] { return manager.tally().shots() == 1; }), 102);
    // All 5 remaining rounds were loaded and one was fired at once, which leaves 4 in the magazine
    // and none in reserve.
    EXPECT_EQ(std::pair(arsenal.bullet(), arsenal.Bullets()), std::pair(4, 0));

    manager.arsenal().setBullet(4);
    step(kSecond);
    EXPECT_FALSE(arsenal.getchangbuttle()) << "there is nothing left to load";
    EXPECT_EQ(manager.tally().shots(), 1);

    manager.gameOut();
    takeProp(prop_slot::kInstantReload);
    takeProp(prop_slot::kUnlimitedAmmunition);
    enterEmptyField();
    manager.arsenal().setBullet(20);
    step();
    EXPECT_EQ(std::pair(arsenal.bullet(), arsenal.Bullets()), std::pair(5, 20));
    // Still the single reload of the first fight: an instant one is not announced to the HUD.
    EXPECT_EQ(hud.reloadsShown.size(), 1U);
}

TEST_F(ShootingTest, AFightOfReloadsSwitchesAndPurchasesNeitherMakesNorLosesARound) {
    // The rounds of the two guns: plenty, then reserves that run below what a magazine lacks.
    const struct {
        int first, second;
        std::size_t reloads;
    } cases[] = {{45, 70, 3}, {27, 33, 2}, {21, 2, 2}};
    for (const auto& [first, second, reloads] : cases) {
        SCOPED_TRACE(testing::Message() << first << " and " << second << " rounds");
        user.setScendGunLock({1, 2});
        setRounds(1, first);
        setRounds(2, second);
        const int before = storedRounds();
        enterEmptyField();
        Arsenal& arsenal = manager.arsenal();
        const int shotsBefore = manager.tally().shots();
        // The fake HUD adds up its reloads over all the cases, so only the difference belongs to
        // this fight.
        const std::size_t reloadsBefore = hud.reloadsShown.size();
        int bought = 0;
        hud.held = true;
        for (int elapsed = 1; elapsed <= 20; ++elapsed) {
            step(kSecond);
            // Switches come at seconds 6, 12 and 18, and the purchase at second 8 falls between
            // two of them, so both guns are fired, reloaded and put away.
            if (elapsed % 6 == 0) arsenal.switchGun();
            if (elapsed == 8) {
                bought += arsenal.bulletPack();
                arsenal.buyBull();
            }
        }
        EXPECT_GE(hud.reloadsShown.size() - reloadsBefore, reloads);
        arsenal.store();
        // Storing twice must not add the rounds in the magazines to the stock a second time.
        arsenal.store();
        // Each round is accounted for: what was stored, plus the pack bought, less one for each
        // shot.
        EXPECT_EQ(storedRounds(), before + bought - (manager.tally().shots() - shotsBefore));
        hud.held = false;
        manager.gameOut();
    }
}

TEST_F(ShootingTest, ARecoilingGunIgnoresTheTrigger) {
    enterEmptyField();
    const BattleTarget& zombie = place(kTough, kMidField);
    shoot(zombie, kBelly);
    // This pull comes in the same frame as the shot before it and must do nothing. Four frames
    // later the gun fires again, and the loss goes from 30 to 60.
    manager.get_hero()->fire();
    EXPECT_EQ(lost(zombie), 30);
    step(4);
    manager.get_hero()->fire();
    EXPECT_EQ(lost(zombie), 60);
}

TEST_F(ShootingTest, OnlyTheFirstPelletOfAPressFliesTrue) {
    // Scatter this wide makes every pellet miss except one that flies true.
    edit(data.data_gunConfigs, 7).accuracy2 = 100000;
    user.setScendGunLock({7});
    enterEmptyField();
    const BattleTarget& boss = place(kBoss, kMidField);
    shoot(boss, kBelly);
    // Nothing has set firstShot back to true, so this shot belongs to the same press. None of its
    // pellets flies true, and the hits stay at 1.
    shoot(boss, kBelly);
    EXPECT_EQ(manager.tally().hits(), 1);

    edit(data.data_gunConfigs, 7).accuracy2 = 0;
    shoot(boss, kBelly);
    // Without scatter all the pellets of a shot land, and the hits rise by 3, from 1 to 4.
    EXPECT_EQ(manager.tally().hits(), 4);
}

TEST_F(ShootingTest, DamageFollowsTheSpotTheArmourTheLuckAndTheAlly) {
    struct Case {
        int monster;
        Vec2 spot;
        double crit;
        int ally;
        double damage;
    };
    // The first gun does 30 to a body. A head doubles it to 60, and a critical hit there makes it
    // 90. Armour cuts a body hit to a fifth, 6, but a head hit on the same monster does 90. The
    // ally's skill adds a fifth, 36. A crit of -1 never happens, and one of 1 always does.
    const Case cases[] = {
        {kTough, kBelly, -1, 0, 30},   {kTough, kHead, -1, 0, 60}, {kArmoured, kBelly, -1, 0, 6},
        {kArmoured, kHead, -1, 0, 90}, {kTough, kHead, 1, 0, 90},  {kTough, kBelly, -1, 4, 36},
        {kTough, {0, 210}, -1, 0, 0},  // In the head circle, but over the outline.
    };
    for (const Case& shot : cases) {
        edit(data.data_gunConfigs, 1).Crit = shot.crit;
        hire(shot.ally);
        enterEmptyField();
        if (shot.ally != 0) manager.Attack_hero(1000);  // A fallen ally's skill still counts.
        const BattleTarget& zombie = place(shot.monster, kMidField);
        shoot(zombie, shot.spot);
        EXPECT_DOUBLE_EQ(lost(zombie), shot.damage);
        manager.gameOut();
    }
}

TEST_F(ShootingTest, AHeadHitEmptiesTheBloodBarToo) {
    enterEmptyField();
    const BattleTarget& zombie = place(1, kMidField);
    // Empties the list of sounds, so that the next look finds only those of the shot.
    audio.takeStarted();
    shoot(zombie, kBelly);
    EXPECT_EQ(audio.takeStarted(), std::vector<std::string>{"sounds/q_M92F.mp3"});
    shoot(zombie, kHead);
    EXPECT_EQ(audio.takeStarted().back(), "sounds/headshotSound1_3.mp3");

    // Relies on the blood bar being the last child of the figure. The cast throws if another node
    // is added after it.
    const auto& bar = dynamic_cast<const LoadingBar&>(*zombie.get_real_armature()->children().back());
    // A body hit of 30 and a head hit of 60 leave 103 - 90 = 13 blood.
    EXPECT_DOUBLE_EQ(bar.percent(), 100.0 * 13 / 103);
}

TEST_F(ShootingTest, RapidHeadshotsShareOneBadgeAndAddUpTheirCash) {
    enterEmptyField();
    const BattleTarget& zombie = place(kTough, kMidField);
    const Node& picture = scene.stage().picture();
    const auto cashShown = [&] {
        return dynamic_cast<const Label&>(*picture.children().back()->children().at(0)).text();
    };
    // The five frames between shots outlast the recoil but not the badge, so each headshot adds
    // its 10 to the sum on show: 10, 20, 30.
    for (int shot = 0; shot < 3; ++shot, step(5)) shoot(zombie, kHead);
    EXPECT_EQ(picture.children().size(), 3U) << "the enemy and two badges";
    EXPECT_EQ(cashShown(), " +30");

    step(kSecond);
    shoot(zombie, kHead);
    // After a second the old badge no longer collects, and the new one starts from a single
    // headshot.
    EXPECT_EQ(cashShown(), " +10");
}

TEST_F(ShootingTest, TenHeadshotsEarnABonusThatLastsFiveSecondsOfFighting) {
    enterEmptyField();
    const BattleTarget& zombie = place(kTough, kMidField);
    // Without this step the five seconds measured below would start between two ticks, and the
    // exact count of frames would not hold.
    step();  // Onto a tick of the combo.
    for (int shot = 0; shot < 10; ++shot) shoot(zombie, kHead);
    EXPECT_EQ(lost(zombie), 600);
    shoot(zombie, kBelly);
    // Ten chained headshots give a bonus of 20 percent: 30 * 1.2 = 36 on top of 600. The body shot
    // gets the bonus and does not break the chain.
    EXPECT_EQ(lost(zombie), 636);
    EXPECT_EQ(manager.getRewardDollar(), 100);

    manager.gamePusefun();
    // Ten paused seconds are longer than the bonus lasts, so it survives them only because its
    // time stands still.
    step(10 * kSecond);
    manager.gameContinuefun();
    step(5 * kSecond);
    EXPECT_EQ(hud.combo, std::pair(10, 20));
    step(3);
    EXPECT_EQ(hud.combo, std::pair(0, 0));

    shoot(zombie, kHead);
    manager.gameOut();
    // font5 holds all 11 headshots of the fight, font6 the longest chain, 10. The last headshot
    // came after the chain had run out.
    EXPECT_EQ(progress.font5, 11);
    EXPECT_EQ(progress.font6, 10);
}

TEST_F(ShootingTest, ABulletStopsInTheNearestEnemyUnlessItPierces) {
    enterEmptyField();
    const BattleTarget& near = place(kTough, {1100, 205});
    // At the same distance the enemy placed later takes the bullet. A lower y is nearer, so the
    // one at 250 stands behind both.
    const BattleTarget& equallyNear = place(kTough, {1100, 205});
    const BattleTarget& far = place(kTough, kMidField);
    shoot({1100, 300});
    EXPECT_EQ(std::tuple(lost(near), lost(equallyNear), lost(far)), std::tuple(0, 30, 0));

    takeProp(prop_slot::kPiercingShots);
    shoot({1100, 300});
    EXPECT_EQ(std::tuple(lost(near), lost(equallyNear), lost(far)), std::tuple(30, 60, 30));
    // A piercing shot that goes through three enemies still counts as one hit, so two shots make
    // two.
    EXPECT_EQ(manager.tally().hits(), 2);
}

TEST_F(ShootingTest, AShellBurstsOnATargetOrOnTheFloor) {
    user.setScendGunLock({kLauncher});
    enterEmptyField();
    const double harm = manager.get_hero()->properties().harm;
    const BattleTarget& struck = place(kBoss, kMidField);
    // The burst reaches the enemy 280 away and spares the one 320 away, which puts its radius
    // between the two.
    const BattleTarget& beside = place(kBoss, kMidField + Vec2{280, 0});
    const BattleTarget& beyond = place(kBoss, kMidField + Vec2{-320, 0});
    const auto hits = [&] { return std::tuple(lost(struck) / harm, lost(beside) / harm, lost(beyond) / harm); };
    shoot(struck, kBelly);
    EXPECT_EQ(hits(), std::tuple(1, 1, 0));

    shoot({940, 300});  // Open ground.
    EXPECT_EQ(hits(), std::tuple(1, 1, 0));
    // At this height the shot meets the floor and bursts. The struck boss and the one beyond are
    // each 160 away from x 940, the one beside is 440 away and is spared.
    shoot({940, 200});
    EXPECT_EQ(hits(), std::tuple(2, 1, 1));
    // Only the shell that struck an enemy directly counts as a hit, however many the bursts hurt.
    EXPECT_EQ(manager.tally().hits(), 1);
}

TEST_F(ShootingTest, ABlastKillsAllButABossWhoTakesFive) {
    enterEmptyField();
    const BattleTarget& boss = spawn(kBoss);
    spawn(kTough);
    for (int blast = 0; blast < 4; ++blast) manager.boom();
    EXPECT_EQ(manager.get_destroy_monster_num(), 1);
    manager.boom();
    EXPECT_TRUE(boss.isDying());
    // The dying boss stays among the targets for a second before it is removed.
    EXPECT_EQ(stepUntil([&] { return manager.targets().empty(); }), kSecond);

    progress.saveData();
    EXPECT_EQ(user.getkillboss(), 0) << "the fight hands its counts over at its end";
    manager.gameOut();
    progress.saveData();
    EXPECT_EQ(user.getkillboss(), 1);
}

TEST_F(ShootingTest, AGoldMonsterPaysAtEveryHitAndDropsAmmunition) {
    enterEmptyField();
    const BattleTarget& gold = place(kGold, kMidField);
    shoot(gold, kBelly);
    shoot(gold, kBelly);
    manager.boom();
    // Two shots and the blast pay 5 each, and the kill pays 5 more, 20 in all.
    EXPECT_EQ(manager.getRewardDollar(), 3 * 5 + 5);

    manager.manager_monster(std::vector(30, kGold));
    manager.boom();
    manager.gameOut();
    // A set keeps each kind of drop once, so the check is on which kinds appear among 31 monsters
    // and not on how often.
    std::set<std::pair<int, int>> kinds;
    for (const ItemAmount& drop : progress.propTable) kinds.emplace(drop.item, drop.amount);
    EXPECT_EQ(kinds, (std::set<std::pair<int, int>>{{53, 5}, {54, 3}}));
    EXPECT_EQ(progress.getDayTask().at(11), 31);
}

TEST_F(ShootingTest, TheAllyWaitsForATargetAndThenEmptiesAndReloadsItsMagazine) {
    PartnerProperties& grenadier = edit(data.data_partnerConfigs, 5).updatePropertyArray.at(1);
    // A chance above 1 makes every shot of the ally a hit, and the next line makes each one a
    // headshot.
    grenadier.hitChance = 2;
    grenadier.headshotChance = 2;
    grenadier.damage = 10;
    hire(5);
    enterEmptyField();
    step(5 * kSecond);
    const BattleTarget& boss = spawn(kBoss);
    const auto framesToNextHit = [&] {
        // The blood is captured when the wait begins, so every call looks for a fresh loss.
        return stepUntil([&, before = boss.blood()] { return boss.blood() < before; });
    };
    // The ally stood ready during the five empty seconds, so it hits in the first frame that has a
    // target.
    EXPECT_EQ(framesToNextHit(), 1);
    for (int shot = 2; shot <= 5; ++shot) EXPECT_EQ(framesToNextHit(), 39);
    // The sixth shot waits the usual 39 frames and, since the magazine held 5, a reload of five
    // seconds as well.
    EXPECT_EQ(framesToNextHit(), 39 + 5 * kSecond);

    EXPECT_EQ(lost(boss), 6 * 10 * manager.get_Mercenary()->config().headshotDamageValue);
    EXPECT_EQ(manager.getRewardDollar(), 6 * 10);
    // The ally's headshots earn cash, 10 for each of the six, but do not count towards the
    // player's chain.
    EXPECT_EQ(manager.tally().combo().combo_num_all(), 0);

    const double blood = boss.blood();
    manager.Attack_hero(1000);
    step(2 * kSecond);
    EXPECT_EQ(boss.blood(), blood);
    manager.addFubenHP();
    // Restoring the player's health brings the fallen ally back too, and it shoots in the very
    // next frame.
    EXPECT_EQ(framesToNextHit(), 1);
}

}  // namespace
}  // namespace mg
