/*
 * Plays whole fights frame by frame and checks how they begin, pause, end and hand over their
 * results. Each test enters a raid, steps the engine, and acts either through the manager and the
 * scene or through the continuations that the fake HUD has stored. The count that stepUntil
 * returns is compared with multiples of kSecond, which pins events to exact ticks of the fight's
 * clock. Further tests cover damage to the player, healing, the choice of gun, dragging and the
 * hit map.
 */
#include "BattleFixture.h"
#include "battle/shooting/Hero.h"
#include "battle/shooting/Mercenary.h"
#include "engine/input/TouchDispatcher.h"

namespace mg {
namespace {

class FightFlowTest : public BattleFixture {
protected:
    // Leaves the fight waiting at the revive window, so that the caller can run hud.revive or
    // hud.decline next.
    void die() {
        scene.setFubenHP(0);
        stepUntil([&] { return scene.phase() == FightPhase::AwaitingRevive; });
    }

    /// Blasts whatever comes until the end letters begin.
    void blastToTheEnd(const std::function<void()>& everyFrame = [] {}) {
        stepUntil([&] {
            if (scene.phase() == FightPhase::Ending) return true;
            everyFrame();
            for (BattleTarget* target : manager.targets()) target->hurtByBlast();
            return false;
        });
    }
};

TEST_F(FightFlowTest, TheClockSpawnsAndWarnsOneTickAfterEachSecond) {
    enter(1);
    EXPECT_EQ(stepUntil([&] { return !manager.targets().empty(); }), 2 * kSecond);
    ASSERT_EQ(manager.targets().size(), 2U);
    EXPECT_EQ(manager.targets()[1]->monsterId(), 2);
    const Vec2 spawnPoint = manager.targets()[0]->get_position();
    EXPECT_TRUE(spawnPoint.y == 440 && spawnPoint.x > 1028 && spawnPoint.x < 1123);

    // Counted from the first wave, not from the start: 2 + 9 puts the warning at the 11th second
    // after entering.
    EXPECT_EQ(stepUntil([&] { return hud.warnings == 1; }), 9 * kSecond);
    EXPECT_EQ(manager.targets().size(), 8U);
    EXPECT_EQ(hud.goal, "0/20");
}

TEST_F(FightFlowTest, AWonKillRaidIsSettledOnceAndTornDown) {
    user.setArmorHP(30);
    enter(1);
    manager.Attack_hero(10);
    blastToTheEnd();
    EXPECT_EQ(hud.letters, EndLetters::Win);
    EXPECT_EQ(scene.m_fubenTime(), 17);

    // The end letters are still up here, and a continue must not set the won fight going again.
    manager.gameContinue();
    EXPECT_TRUE(manager.paused());

    // The second call and the gameOut after it must change nothing: the results show once, and the
    // outcome stays Won instead of becoming the loss that quitting a running fight gives.
    hud.finishLetters();
    hud.finishLetters();
    manager.gameOut();
    EXPECT_EQ(hud.resultsShown, 1);
    EXPECT_EQ(progress.getisWin(), Outcome::Won);
    EXPECT_EQ(progress.font7, 20);
    EXPECT_EQ(progress.font9, 300 + 20 * 5);
    EXPECT_EQ(progress.font2, 10 + 20 * 4);
    EXPECT_EQ(user.getArmorHP(), 20);
    EXPECT_TRUE(manager.targets().empty());
    EXPECT_EQ(manager.get_hero(), nullptr);
}

TEST_F(FightFlowTest, ATimedRaidIsWonAtTheTickThatSeesItsLastSecond) {
    enter(1006, RaidMode::Bonus);
    EXPECT_EQ(stepUntil([&] { return scene.phase() == FightPhase::Ending; }), 49 * kSecond);
    EXPECT_EQ(scene.m_fubenTime(), 49);
    EXPECT_EQ(scene.fubenHp(), 100);
    EXPECT_EQ(manager.getRewardDollar(), 0);
}

TEST_F(FightFlowTest, AReviveRunsTheSecondOfTheDeathAgain) {
    // This raid has no monster to spare, and a wave at second 4.
    enter(8);
    bool died = false;
    blastToTheEnd([&] {
        // The exchange runs only at second 4 and returns false just once, so the player dies a
        // single time even though the revived clock passes second 4 again.
        if (scene.m_fubenTime() == 4 && !std::exchange(died, true)) scene.setFubenHP(0);
        if (scene.phase() == FightPhase::AwaitingRevive) hud.revive();
    });
    EXPECT_TRUE(hud.revive);
    // With no monster to spare, all 66 kills are reached only if the wave due in the second of the
    // death still comes.
    EXPECT_EQ(manager.get_destroy_monster_num(), 66);
}

TEST_F(FightFlowTest, OnlyTheReviveResumesADeadPlayer) {
    enterEmptyField();
    const BattleTarget& zombie = spawn(1);
    die();
    // Both ways of continuing are tried, since either could otherwise lift the pause that the
    // death has set.
    manager.gameContinue();
    manager.gameContinuefun();
    EXPECT_TRUE(manager.paused());

    hud.revive();
    EXPECT_FALSE(manager.paused());
    EXPECT_EQ(scene.fubenHp(), 100);
    EXPECT_TRUE(zombie.isDying());

    // The fake still holds the old continuation. Once the revive is taken, a late decline must not
    // end the fight.
    hud.decline();
    EXPECT_EQ(scene.phase(), FightPhase::Fighting);
}

TEST_F(FightFlowTest, DecliningLosesAllButTheEndlessRaid) {
    for (const RaidMode mode : {RaidMode::Story, RaidMode::Endless}) {
        const bool endless = mode == RaidMode::Endless;
        enter(endless ? kEndlessRaidId : 1, mode);
        die();
        // The first answer counts: the revive that follows the decline must leave the letters and
        // the outcome as they are.
        hud.decline();
        hud.revive();
        EXPECT_EQ(hud.letters, endless ? EndLetters::Win : EndLetters::Loss);
        hud.finishLetters();
        EXPECT_EQ(progress.getisWin(), endless ? Outcome::Won : Outcome::Lost);
    }
    EXPECT_EQ(hud.resultsShown, 2);
}

TEST_F(FightFlowTest, QuittingLosesWithoutResultsAndNothingRestartsTheFight) {
    hire(1);
    // Taken after hiring but before entering, this is the set of timers that the torn-down fight
    // has to return to.
    const auto idleTimers = engine.scheduler().origins();
    enter(1);
    step(3 * kSecond);
    manager.gamePuse();
    manager.gameOut();
    manager.gameContinue();
    manager.gameContinuefun();
    step(5 * kSecond);

    EXPECT_EQ(progress.getisWin(), Outcome::Lost);
    EXPECT_EQ(hud.resultsShown, 0);
    EXPECT_EQ(scene.m_fubenTime(), 3);
    EXPECT_EQ(engine.scheduler().origins(), idleTimers);
}

TEST_F(FightFlowTest, APauseHoldsTheClockWhichThenWaitsAFullSecond) {
    enter(1);
    // Stops 30 frames into the third second, so that the wait after the pause shows whether those
    // frames were kept.
    step(2 * kSecond + 30);
    const Vec2 position = manager.targets()[0]->get_position();
    manager.gamePuse();
    EXPECT_TRUE(hud.paused);
    step(10 * kSecond);
    EXPECT_EQ(manager.targets()[0]->get_position(), position);

    manager.gameContinue();
    EXPECT_FALSE(hud.paused);
    // A full second passes, not kSecond - 30 frames: the part of a second before the pause is
    // dropped.
    EXPECT_EQ(stepUntil([&] { return scene.m_fubenTime() == 3; }), kSecond);
}

TEST_F(FightFlowTest, HitsGoWholeToTheAllyThenTheArmourThenTheHealth) {
    hire(3);  // 80 blood, and a shield of 0.8.
    user.setArmorHP(3);
    enterEmptyField();
    // The ally has only 80 blood, yet the other 420 of the hit reach neither the armour nor the
    // health.
    manager.Attack_hero(500);
    EXPECT_EQ(manager.get_Mercenary()->blood(), 0);
    EXPECT_EQ(scene.armor(), 3);
    EXPECT_EQ(hud.hurts, 0);

    // Armour of 3 swallows the whole hit of 10, and the remaining 7 are lost.
    manager.Attack_hero(10);
    EXPECT_EQ(scene.armor(), 0);
    EXPECT_EQ(scene.fubenHp(), 100);

    // The fallen ally's shield still counts: 10 * 0.8 = 8, so health goes from 100 to 92. The
    // armour hit and this one each flash the HUD, hence two hurts.
    manager.Attack_hero(10);
    EXPECT_EQ(scene.fubenHp(), 92);
    EXPECT_EQ(hud.hurts, 2);

    manager.addFubenHP();
    EXPECT_EQ(scene.fubenHp(), 100);
    EXPECT_EQ(manager.get_Mercenary()->blood(), 80);
}

TEST_F(FightFlowTest, APlayerHeldByALessonKeepsTheLeastOfHealthAndTheWavesWaitForTheirRelease) {
    enter(1);
    scene.holdAlive(true);
    step(3 * kSecond);
    EXPECT_EQ(scene.m_fubenTime(), 0);
    EXPECT_TRUE(manager.targets().empty()) << "a wave came while the player could not shoot";
    manager.Attack_hero(95);
    // The first hit leaves 100 - 95 = 5, and the second would go below zero but stops at 1.
    manager.Attack_hero(95);
    EXPECT_EQ(scene.fubenHp(), 1);

    scene.holdAlive(false);
    stepUntil([&] { return !manager.targets().empty(); });
    manager.Attack_hero(95);
    EXPECT_EQ(scene.fubenHp(), 0);

    // Holding the player alive again after health has reached 0 does not call off the death.
    scene.holdAlive(true);
    stepUntil([&] { return scene.phase() == FightPhase::AwaitingRevive; });
}

TEST_F(FightFlowTest, AHealerHealsUpToFullAndOnlyInItsOwnFight) {
    hire(2);
    enterEmptyField();
    scene.setFubenHP(99.5);
    step(kSecond);
    EXPECT_DOUBLE_EQ(scene.fubenHp(), 99.8);
    // The healer gives 0.3 a second, so 99.8 would become 100.1 without the cap at 100.
    step(kSecond);
    EXPECT_EQ(scene.fubenHp(), 100);

    manager.gameOut();
    hire(0);
    enterEmptyField();
    scene.setFubenHP(50);
    step(2 * kSecond);
    EXPECT_EQ(scene.fubenHp(), 50);
}

TEST_F(FightFlowTest, TheGunIsTheLentOneOrThatOfTheFirstFilledSlot) {
    List<int> levels = user.getLock();
    // Gun 2 is owned at level 2, and the 0 in the first slot means an empty one, so the search
    // goes on to the second.
    levels.at(2) = 2;
    user.setLock(levels);
    user.setScendGunLock({0, 2});
    enter(1);
    EXPECT_EQ(user.getUse(), 2);
    EXPECT_EQ(manager.get_hero()->properties().harm, 90);

    manager.gameOut();
    enter(1016, RaidMode::Bonus);
    EXPECT_EQ(manager.get_hero()->config().id, 8);
    // The lent gun 8 is for this raid alone and must not replace the player's own choice.
    EXPECT_EQ(user.getUse(), 2);
}

TEST_F(FightFlowTest, OneFingerDragsThePictureAsFarAsItCoversTheScreen) {
    enterEmptyField();
    const Stage& stage = scene.stage();
    TouchDispatcher& touches = engine.touches();
    touches.down(0, {100, 100});
    touches.down(1, {300, 100});
    touches.move(1, {400, 200});
    touches.move(0, {115, 70});
    // Only finger 0 counts. It moved by (15, -30), which the factor 4 / 1.5 turns into (40, -80),
    // so the aim goes from (1152, 576) to (1192, 496).
    EXPECT_EQ(stage.underCrosshair(), (Vec2{1152 + 15 * 4 / 1.5, 576 - 30 * 4 / 1.5}));

    manager.gamePuse();
    user.setSensitivity(100);
    // The new sensitivity is read on the return from the pause, while finger 0 is still down.
    manager.gameContinue();
    EXPECT_EQ(scene.Sensitivity(), 6);
    touches.move(0, {1100, 0});
    touches.move(0, {1100, -200});
    // However far the finger goes, the lower right corner of the screen stops at that of the
    // picture.
    EXPECT_EQ(stage.toPicture({kScreen.width, 0}), (Vec2{2304, 0}));

    const Vec2 aim = stage.underCrosshair();
    manager.boom();
    step(3);
    // The blast shakes the picture, and a second later the aim has to be back where the player
    // left it.
    EXPECT_NE(stage.underCrosshair(), aim);
    step(kSecond);
    EXPECT_NEAR((stage.underCrosshair() - aim).length(), 0, 1e-9);
}

TEST_F(FightFlowTest, TheHitMapSortsThePicture) {
    // Before a fight is entered each point asked for here counts as open, even one that is floor
    // later.
    EXPECT_EQ(scene.isInTheBarrier({5, 5}), Terrain::Open);
    enterEmptyField();
    // The floor ends at y 288. Points outside the map also answer Floor: x 2304 is already
    // outside, while y 1152 is still inside.
    const std::pair<Vec2, Terrain> cases[] = {{{5, 288}, Terrain::Floor},  {{5, 289}, Terrain::Open},
                                              {{0, 1152}, Terrain::Sky},   {{2304, 900}, Terrain::Floor},
                                              {{-1, 900}, Terrain::Floor}, {{5, 1153}, Terrain::Floor},
                                              {{5, 0}, Terrain::Floor}};
    for (const auto& [point, terrain] : cases)
        EXPECT_EQ(scene.isInTheBarrier(point), terrain) << point.x << " " << point.y;
}

TEST_F(FightFlowTest, ARunningFightOpensNoFile) {
    hire(5);
    user.setScendGunLock({1, 10});
    enter(28);
    // Set only after entering, so loading may read files, but any read during the fight fails the
    // test with its path.
    assets.onRead = [](const std::string& path) { ADD_FAILURE() << path; };
    hud.held = true;
    for (int second = 0; second < 40; ++second) {
        // Healing every second keeps the player alive, so the fight is not cut short by the revive
        // window.
        manager.addFubenHP();
        manager.change_hero(second % 2 == 0 ? 1 : 10);
        aimAt(manager.targets().empty() ? Vec2{900, 200} : manager.targets().front()->aimPoint());
        step(kSecond);
    }
    manager.boom();
    // Proves that the guns really fired and hit, without which the run would show little.
    EXPECT_GT(manager.tally().hits(), 0);
}

}  // namespace
}  // namespace mg
