/*
 * Runs actions and scheduled calls on a live scene and checks their timing to the step, with 60
 * steps to a second. SceneFixture supplies the engine, the scene, the captured log and step, which
 * moves time on; nothing happens between steps. The tests cover how intervals round, when new work
 * begins, how actions combine, and what becomes of a node's actions when it leaves the scene or a
 * callback throws.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/Scheduler.h"
#include "engine/base/Error.h"
#include "support/SceneFixture.h"

namespace mg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ActionsTest = SceneFixture;

TEST_F(ActionsTest, IntervalsCountWholeStepsAndFireAtMostOnceAStep) {
    // The calls follow from 600 steps: 0.5 s is 30 steps and gives 20 calls, 0.3 s is 18 steps and
    // gives 33 with a rest of 6. An interval of 0.01 s is shorter than a step, so it fires once a
    // step, just like 0.
    for (const auto& [seconds, calls] : {std::pair{0.5, 20}, {0.05, 200}, {0.01, 600}, {0.0, 600}, {0.3, 33}}) {
        int byAction = 0;
        int byScheduler = 0;
        scene.every(seconds, [&] { ++byAction; });
        engine.scheduler().start(seconds, [&](double) { ++byScheduler; });
        step(600);
        // Both callbacks hold references to counters that end with this round, so they must be
        // gone before the next one.
        engine.clear();
        EXPECT_EQ(byAction, calls) << seconds;
        EXPECT_EQ(byScheduler, calls) << seconds;
    }
}

TEST_F(ActionsTest, WhatStartsInAStepRunsInTheNextAndAStopHoldsAtOnce) {
    std::vector<std::int64_t> calls;
    Scheduler::Handle victim;
    scene.after(0, [&] {
        engine.scheduler().start(0, [&](double) {
            calls.push_back(engine.stepCount());
            Scheduler::stop(victim);
        });
        // The victim starts after the callback that stops it, so both are due in step 2 and the
        // stop must take effect within that step.
        victim = engine.scheduler().start(0, [](double) { ADD_FAILURE(); });
        scene.after(0, [&] { calls.push_back(-engine.stepCount()); });
    });
    step(2);
    // Actions record the step as a negative number. Nothing is recorded in step 1, and in step 2
    // the action runs before the scheduler.
    EXPECT_THAT(calls, ElementsAre(-2, 2));
}

TEST_F(ActionsTest, RelativeMovesAddToEachOtherAndToOutsideChanges) {
    Node& node = scene.add<Node>();
    node.runAction(act::moveBy(1, {60, 0}));
    node.runAction(act::jumpBy(0.5, {0, 30}, 100));
    step(15);
    // After 15 steps the jump is half done: 15 of its 30 upward plus the full height of 100.
    EXPECT_NEAR(node.position().y, 115, 1e-9);
    node.setPosition(node.position() + Vec2{1000, 0});
    step(45);
    // The outside change of 1000 survives because a relative move adds its progress to the current
    // position and does not write an absolute one.
    EXPECT_NEAR(node.position().x, 1060, 1e-9);
    EXPECT_NEAR(node.position().y, 30, 1e-9);
}

TEST_F(ActionsTest, EveryEasingEndsExactlyOnItsTarget) {
    for (const Easing& easing :
         std::vector<Easing>{ease::backIn, ease::backOut, ease::backInOut, ease::elasticIn, ease::elasticOut,
                             ease::exponentialIn, ease::exponentialOut, ease::sineInOut, ease::in(3), ease::out(0.3)}) {
        EXPECT_NEAR(easing(0), 0, 1e-9);
        // Just before the end the curve must already be near 1, or the node would visibly snap to
        // its target.
        EXPECT_NEAR(easing(0.9999), 1, 0.01);
        Node& node = scene.add<Node>();
        node.runAction(
            act::spawn(act::moveTo(0.3, {571, 332}, easing), act::scaleTo(0.1, 0.7, easing), act::fadeOut(0.2)));
        step(18);
        // The comparison is exact on purpose: the last step must give the target itself, without
        // rounding left over from the curve. After 18 steps the longest part, of 0.3 s, is over.
        EXPECT_EQ(node.position(), (Vec2{571, 332}));
        EXPECT_EQ(node.scaleY(), 0.7);
        EXPECT_EQ(node.opacity(), 0);
        EXPECT_FALSE(node.hasActions());
    }
}

TEST_F(ActionsTest, RotationsDelaysRepeatsAndBlinksKeepTheirTime) {
    Node& spinner = scene.add<Node>();
    // A round takes 60 steps, 30 turning and 30 waiting. Step 75 is 15 steps into the second turn,
    // hence 90 + 45 = 135 degrees.
    spinner.runAction(act::repeat(act::sequence(act::rotateBy(0.5, 90), act::delay(0.5)), 2));
    Node& blinker = scene.add<Node>();
    // Four blinks in 60 steps take 15 each, hidden first and then shown: step 6 is hidden, step 12
    // shows, and step 30 begins the third blink hidden.
    blinker.runAction(act::blink(1, 4));
    // Steps so far, then the turn and whether the blinker shows.
    const std::tuple<int, double, bool> expectations[] = {{6, 18, false},  {12, 36, true},   {30, 90, false},
                                                          {36, 90, false}, {54, 90, true},   {60, 90, true},
                                                          {75, 135, true}, {120, 180, true}, {200, 180, true}};
    int done = 0;
    for (const auto& [steps, degrees, shows] : expectations) {
        // exchange returns the previous total, so only the difference is stepped.
        step(steps - std::exchange(done, steps));
        EXPECT_NEAR(spinner.rotation(), degrees, 1e-9) << steps;
        EXPECT_EQ(blinker.isVisible(), shows) << steps;
    }
    EXPECT_FALSE(spinner.hasActions());
    EXPECT_FALSE(blinker.hasActions());
}

TEST_F(ActionsTest, ActionsRunUnseenWaitOutsideTheSceneAndEndWithARemoval) {
    const auto parent = std::make_shared<Node>(engine);
    Node& child = parent->add<Node>();
    child.setVisible(false);
    int calls = 0;
    child.every(0, [&] { ++calls; });
    step(5);
    EXPECT_EQ(calls, 0);

    scene.addChild(parent);
    step(2);
    parent->detach();
    step(5);
    scene.addChild(parent);
    step();
    // Two calls before the detach and one after the return; the five steps outside added none.
    // Being invisible made no difference.
    EXPECT_EQ(calls, 3);

    // Unlike detach, this ends the actions for good, so adding the parent again does not revive
    // them.
    parent->removeFromParent();
    scene.addChild(parent);
    step(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionsTest, ARemovalLeavesTheSchedulerAloneAndNoActionIsAnError) {
    Node& node = scene.add<Node>();
    EXPECT_THROW(node.runAction(nullptr), Error);
    int calls = 0;
    node.after(0, [&] { engine.scheduler().start(0, [&](double) { ++calls; }); });
    step();
    node.removeFromParent();
    step(3);
    // The scheduled call belongs to the engine and not to the node that started it, so it runs in
    // each of the three steps after the removal.
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionsTest, ACallBackMayEndItsOwnNodeOrThrow) {
    Node& node = scene.add<Node>();
    const std::weak_ptr<Node> watched = node.weak_from_this();
    bool aliveAfterRemoval = false;
    // The throw ends neither the step nor the sequence: the second call still runs in the same
    // step. After the removal the third must not.
    node.runAction(act::sequence(act::call([] { throw Error("100% broken {}"); }), act::call([&] {
                                     node.removeFromParent();
                                     aliveAfterRemoval = !watched.expired();
                                 }),
                                 act::call([] { ADD_FAILURE(); })));
    step();
    // The node has to live until its own callback returns, although the scene has let go of it.
    EXPECT_TRUE(aliveAfterRemoval);
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(log.reportCount(), 1);
    // The braces and the percent sign would be mangled or fail if the message were taken for a
    // format string.
    EXPECT_THAT(log.errorText, HasSubstr("100% broken {}"));
    EXPECT_THAT(log.errorText, HasSubstr("mg::Engine::step"));
}

}  // namespace
}  // namespace mg
