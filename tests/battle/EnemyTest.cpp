/*
 * Holds each kind of enemy to exact frames and positions: how it walks, strikes, throws, leaps,
 * pays and dies, and what a pause does to it. The tests enter an empty field, spawn by table id
 * and step until something happens, then compare the frames that took with the round timings of
 * the dummy figures. Blows are observed through the hurt counter of the fake HUD.
 */
#include "BattleFixture.h"
#include "engine/armature/ArmatureNode.h"

namespace mg {
namespace {

constexpr int kZigzagRunner = 3;
constexpr int kGold = 15;
constexpr int kBoss = 39;
constexpr int kShooter = 45;
// In seconds, so the tests multiply it by kSecond.
constexpr int kShooterInterval = 5;
constexpr int kHopper = 56;

class EnemyTest : public BattleFixture {
protected:
    /// Leaves the raid one spawn point, (1100, 450), and one attack point, (700, 60).
    EnemyTest() {
        // The raid that enterEmptyField() enters in story mode. The change must be in the table
        // before that call.
        RaidConfig& raid = edit(data.data_raidConfigs, 4);
        raid.referencePoint = {{{700, 60}, {1700, 60}, {1100, 450}, {1300, 450}}};
        raid.monsterBorthPoint = {{0, 0}};
        raid.firstAttackPoint = {{0, 0}};
    }

    int framesToNextBlow() {
        // The counter is copied when the wait begins, so only blows from now on count, and the
        // answer is the number of frames until the next.
        return stepUntil([&, before = hud.hurts] { return hud.hurts > before; });
    }

    void pauseAWhile() {
        manager.gamePuse();
        // The engine keeps running while the fight is paused, so anything that wrongly moves on
        // would show.
        step(3 * kSecond);
        manager.gameContinue();
    }

    static bool isAt(const BattleTarget& target, Vec2 point) { return (target.get_position() - point).length() < 5; }
};

TEST_F(EnemyTest, AWalkerZigzagsInGrowsAndStrikesAtItsInterval) {
    enterEmptyField();
    const BattleTarget& zombie = spawn(kZigzagRunner);
    step();
    EXPECT_NEAR(zombie.scale(), 0.444, 0.001);
    // The points must be reached in this order; a walker that misses one makes stepUntil() throw.
    for (const Vec2 waypoint : {Vec2{1062.5, 401.25}, {975, 352.5}, {950, 255}, {700, 60}}) {
        stepUntil([&] { return isAt(zombie, waypoint); });
    }
    stepUntil([&] { return !zombie.isMoving(); });
    EXPECT_NEAR(zombie.scale(), 2.6, 0.02);
    EXPECT_EQ(zombie.zOrder(), 396);
    // On arrival the walker waits a full interval of 60 frames and then needs 20 more until its
    // blow lands. After that the blows follow each other every 60 frames.
    EXPECT_EQ(framesToNextBlow(), kSecond + kBlowFrame);
    EXPECT_EQ(framesToNextBlow(), kSecond);
    EXPECT_EQ(scene.fubenHp(), 80);

    step(kSecond / 2);
    pauseAWhile();
    // The pause came halfway through the interval, yet the whole wait starts again: 80 frames, not
    // the 30 that were left.
    EXPECT_EQ(framesToNextBlow(), kSecond + kBlowFrame);
}

TEST_F(EnemyTest, WalkingOnFromAWaypointDoesNotRestartTheAnimation) {
    enterEmptyField();
    const BattleTarget& zombie = spawn(kZigzagRunner);
    for (int frame = 1; zombie.get_position().y > 100; ++frame) {
        step();
        // The dummy's walk loops over 40 frames, so a restart at a waypoint would break the count.
        // The loop ends above the attack point, where walking gives way to striking.
        ASSERT_EQ(zombie.get_real_armature()->currentFrame(), frame % 40);
    }
}

TEST_F(EnemyTest, AHitFlashesWhiteUntilTheNextTint) {
    enterEmptyField();
    const BattleTarget& zombie = spawn(kZigzagRunner);
    const Color green{69, 160, 4};
    step(20);
    EXPECT_EQ(zombie.get_real_armature()->color(), green);
    shoot(zombie, kBelly);
    // The flash shows at once, without a step in between.
    EXPECT_EQ(zombie.get_real_armature()->color(), kWhite);
    step(18);
    EXPECT_EQ(zombie.get_real_armature()->color(), green);
}

TEST_F(EnemyTest, AGoldMonsterRunsOffUncounted) {
    enterEmptyField();
    spawn(kGold);
    Vec2 last;
    stepUntil([&] {
        // Noted on every frame while the monster is still listed, because it can no longer be
        // asked once it is gone.
        if (!manager.targets().empty()) last = manager.targets().front()->get_position();
        return manager.targets().empty();
    });
    // Either side will do: the monster leaves near x = 100 or x = 2204.
    EXPECT_NEAR(std::abs(last.x - 1152), 1052, 5);
    EXPECT_EQ(manager.get_destroy_monster_num(), 0);
    EXPECT_EQ(manager.getRewardDollar(), 0);
    EXPECT_EQ(hud.hurts, 0);
}

TEST_F(EnemyTest, ABossStepsBackAfterEachBlowAndReturnsToTheMiddle) {
    enterEmptyField();
    const BattleTarget& boss = spawn(kBoss);
    framesToNextBlow();
    // Waits until the boss has stepped back, so that the next blow proves its return and not that
    // it stayed.
    stepUntil([&] { return boss.get_position().y > 150; });
    framesToNextBlow();
    EXPECT_NEAR(boss.get_position().y, 60, 5);
    EXPECT_NEAR(boss.get_position().x, 1152, 105);
}

TEST_F(EnemyTest, AHopperTakesTheSameWayHoweverOftenTheFightPauses) {
    const auto wayToFirstBlow = [&](int framesBetweenPauses) {
        enterEmptyField();
        const BattleTarget& hopper = spawn(kHopper);
        std::vector<Vec2> way;
        // Starts with a clean hurt counter and gives up after 1000 frames, so a hopper that never
        // strikes cannot hang the test.
        for (hud.hurts = 0; hud.hurts == 0 && way.size() < 1000; step()) {
            way.push_back(hopper.get_position());
            // Pauses at regular points of the way, in mid-leap too, but no longer once the hopper
            // has come down below 60.
            if (std::ssize(way) % framesBetweenPauses == 0 && way.back().y >= 60) pauseAWhile();
        }
        manager.gameOut();
        return way;
    };
    // 5000 is more than the 1000 frames of the loop, so this run never pauses and serves as the
    // measure for the others.
    const std::vector<Vec2> way = wayToFirstBlow(5000);
    EXPECT_EQ(std::ranges::max(way, {}, &Vec2::y).y, 450 + 300);
    EXPECT_EQ(way.back().x, 1100);
    EXPECT_NEAR(way.back().y, 45, 15);
    // Compared exactly, point by point; even a small drift after a pause would fail.
    EXPECT_EQ(wayToFirstBlow(7), way);
    EXPECT_EQ(wayToFirstBlow(100), way);
}

TEST_F(EnemyTest, AHopperEndsInFrontOfWhatStandsBehindItAndFallsWhenKilledInTheAir) {
    enterEmptyField();
    const BattleTarget& arrived = spawn(kHopper);
    framesToNextBlow();
    EXPECT_EQ(arrived.zOrder(), 396);

    const BattleTarget& hopper = spawn(kHopper);
    // High in the leap, so the blast catches the hopper in the air and it still has to come down.
    stepUntil([&] { return hopper.get_position().y > 700; });
    manager.boom();
    step(kSecond / 2);
    EXPECT_EQ(hopper.get_real_armature()->position(), (Vec2{1100, 401.25}));
}

TEST_F(EnemyTest, TheDriverFollowsEveryPointOfAPathAndLeapsOnceWhenHauled) {
    enterEmptyField();
    BattleTarget& walker = place(kZigzagRunner, {1000, 300});
    walker.m_driver().move_by_piexl_path({{980, 300}, {1200, 300}, {1200, 200}});
    // An empty path must leave the one before it in force.
    walker.m_driver().move_by_piexl_path({});
    const double stride = walker.m_speed() / kSecond;
    // Read only now, because place() has already taken two steps.
    const double start = walker.get_position().x;
    walker.setisBeHoud(true);
    step(2);
    // Two ordinary steps would cover 2 strides, so the rest is the leap. The direction shows that
    // the walker heads for x = 1200 and not for 980.
    EXPECT_NEAR(walker.get_position().x, start + 46 * stride, 0.1) << "the point close by is left out";

    walker.Instop();
    // A stopped walker must neither walk nor leap again.
    step(kSecond);
    EXPECT_NEAR(walker.get_position().x, start + 46 * stride, 0.1);
    walker.continue_();
    stepUntil([&] { return isAt(walker, {1200, 300}); });
    stepUntil([&] { return isAt(walker, {1200, 200}); });
}

TEST_F(EnemyTest, AShooterStandsStillAndKeepsThrowingAfterAPauseInMidThrow) {
    enterEmptyField();
    const BattleTarget& shooter = spawn(kShooter);
    const ArmatureNode& figure = *shooter.get_real_armature();
    step(kSecond);
    pauseAWhile();
    step(kShooterInterval * kSecond - 1);
    // One frame short of the full interval the shooter still stands, so the second before the
    // pause was not credited.
    EXPECT_FALSE(figure.isPlaying());

    step(6);
    pauseAWhile();
    // The six steps began the throw and took it 5 frames in. It goes on from there after the
    // pause, so the second target, the thing thrown, appears 15 frames later.
    EXPECT_EQ(stepUntil([&] { return manager.targets().size() == 2; }), kBlowFrame - 5);
    framesToNextBlow();
    EXPECT_EQ(framesToNextBlow(), kShooterInterval * kSecond + 5);
    EXPECT_EQ(scene.fubenHp(), 80);
    EXPECT_EQ(shooter.get_position(), (Vec2{1100, 450}));
}

TEST_F(EnemyTest, TheFallenStayWhereTheyFellAcrossAPause) {
    enterEmptyField();
    spawn(kZigzagRunner);
    // Puts a projectile straight into the air beside the walker, without waiting for a shooter.
    manager.monster_Projectile(data.monsterConfigs.at(kShooter), {500, 500});
    step(kSecond);
    const std::vector<BattleTarget*> fallen = manager.targets();
    shoot(fallen[1]->aimPoint());
    EXPECT_TRUE(fallen[1]->isDying());
    // Shooting down a projectile does not count as a kill.
    EXPECT_EQ(manager.get_destroy_monster_num(), 0);

    manager.boom();
    const std::pair places(fallen[0]->get_position(), fallen[1]->get_position());
    manager.gamePuse();
    manager.gameContinue();
    // Short of the 30 frames of the death animation, so both are still there to be asked for their
    // places.
    step(20);
    EXPECT_EQ(std::pair(fallen[0]->get_position(), fallen[1]->get_position()), places);
    step(10 * kSecond);
    EXPECT_TRUE(manager.targets().empty());
    EXPECT_EQ(hud.hurts, 0);
}

TEST_F(EnemyTest, AFlyingTargetPaysOnlyWhenItIsShotDown) {
    enterEmptyField(RaidMode::Bonus);
    const BattleTarget& target = spawn(1002);
    shoot(target.aimPoint());
    EXPECT_EQ(target.blood(), 50) << "it has no size before its first step";
    step();
    EXPECT_DOUBLE_EQ(target.scale(), 1.9);
    // At a scale of 1.9 this lies 77.9 to the side and misses, while the next shot at 74.1 hits.
    // The single hit takes the target from 50 to 20.
    shoot(target.aimPoint() + Vec2{41 * 1.9, 0});
    shoot(target.aimPoint() + Vec2{39 * 1.9, 0});
    EXPECT_EQ(target.blood(), 20);
    shoot(target.aimPoint());
    spawn(1003);
    manager.boom();
    // One was shot down and one was blown up, and both pay.
    EXPECT_EQ(manager.getRewardDollar(), 40 + 60);

    const BattleTarget& escaper = spawn(1001);
    // Nobody shoots at this one: it starts to die by itself when it gets away.
    stepUntil([&] { return escaper.isDying(); });
    EXPECT_NEAR(escaper.get_position().y, 1152 / 2 + 50, 5);
    manager.boom();
    // The blast comes too late for the one that escaped, so the count stays at the two before it.
    EXPECT_EQ(manager.get_destroy_monster_num(), 2);
    EXPECT_EQ(hud.hurts, 0);
}

}  // namespace
}  // namespace mg
