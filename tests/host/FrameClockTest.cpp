#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Node.h"
#include "harness/Harness.h"
#include "host/FrameClock.h"
#include "host/HeadlessDisplay.h"

namespace mg {
namespace {

TEST(FrameClockTest, EveryRefreshRateGivesTheSameStepsAfterEachSecond) {
    for (const int rate : {30, 50, 60, 144, 1000}) {
        FrameClock clock;
        for (int second = 0; second < 600; ++second) {
            int steps = 0;
            for (int frame = 0; frame < rate; ++frame) steps += clock.advance(1.0 / rate);
            ASSERT_EQ(steps, 60) << rate << " Hz, second " << second;
        }
    }
}

TEST(FrameClockTest, JitterAtSixtyHertzStaysOneStepAFrameInAnyPhase) {
    for (const double phase : {0.0, 0.25, 0.5, 0.75}) {
        FrameClock clock;
        clock.advance(phase / 60);
        for (int frame = 0; frame < 100; ++frame) ASSERT_EQ(clock.advance((frame % 2 ? 0.9 : 1.1) / 60), 1) << phase;
    }
}

TEST(FrameClockTest, AStallIsCaughtUpForAQuarterOfASecondAndThenForgotten) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(3600), 15);
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
    EXPECT_EQ(clock.advance(0.25), 15) << "a stall of a quarter of a second is caught up whole";
}

/// The steps a second that a window's loop takes over ten seconds when every frame takes this long to draw and show,
/// besides the steps that it runs before.
double stepsPerSecond(double frameSeconds, double stepSeconds) {
    FrameClock clock;
    int steps = 0;
    double time = 0;
    for (double spent = 0;;) {
        const int due = clock.advance(spent);
        steps += due;
        if (time >= 10) return steps / time;
        spent = due * stepSeconds + frameSeconds;
        time += spent;
    }
}

TEST(FrameClockTest, LateFramesAreDroppedWhileTheGameKeepsTheClocksPace) {
    struct Case {
        double frameSeconds;
        double stepSeconds;
    };
    // The slowest cases spend all but a little of a quarter of a second on a frame and the steps that it owes.
    for (const auto& [frame, step] :
         {Case{0.020, 0.0015}, Case{0.050, 0.0015}, Case{0.072, 0.0015}, Case{0.100, 0.0015}, Case{0.220, 0.0015},
          Case{0.050, 0.012}, Case{0.004, 0.016}}) {
        EXPECT_GE(stepsPerSecond(frame, step), 59.5) << frame << " s a frame, " << step << " s a step";
    }
}

/// Every node's place and look, depth first.
void describe(const Node& node, std::string& text) {
    text += fmt::format("{} {} {} {} {} {} {} [", node.name(), node.position().x, node.position().y, node.scaleX(),
                        node.rotation(), node.opacity(), node.isVisible());
    for (const NodePtr& child : node.children()) describe(*child, text);
    text += "]\n";
}

struct Outcome {
    std::int64_t steps = 0;
    std::vector<std::string> windows;
    std::string scene;
    Bitmap screen;
};

/// A newcomer's first seconds, played as the window does on a display of this rate: the steps that are due, the
/// input before them, and a picture after them. The presses begin and end on whole seconds. Each screen is left as
/// soon as it takes a press: a clock that drops steps, or runs half a percent slow, shows within these seconds. The
/// pictures are drawn at a quarter of the design's density: they are there to show whether drawing, or drawing less
/// often, leaves a mark on what the game does or shows, which needs no more pixels, and each full-sized one cost as
/// much filling as sixteen of these, which kept the test for minutes on a busy machine.
Outcome playAt(int rate) {
    Harness game({.draws = true, .pixels = {kScreen.width / 4, kScreen.height / 4}});
    game.launch();
    Engine& engine = game.game().engine();
    FrameClock clock;
    const auto runFor = [&](int seconds) {
        for (int frame = 0; frame < seconds * rate; ++frame) {
            const int steps = clock.advance(1.0 / rate);
            game.step(steps);
            if (steps > 0) game.display().draw(engine);
        }
    };
    const auto press = [&](const std::string& window, const std::string& path) {
        const Vec2 point = game.node(window, path).worldBox().center();
        engine.touches().down(0, point);
        runFor(1);
        engine.touches().up(0, point);
    };
    runFor(3);
    press("firstAmin", "Image_21");
    runFor(1);
    press("Menu", "Weapons");
    runFor(1);
    Outcome outcome{engine.stepCount(), game.windows()};
    describe(engine.scene(), outcome.scene);
    outcome.screen = game.display().capture(engine);
    return outcome;
}

TEST(FrameClockTest, TheGameIsInTheSameStateAfterTheSameTimeAtFiftySixtyAndAHundredAndFortyFourHertz) {
    const Outcome usual = playAt(60);
    EXPECT_EQ(usual.steps, 60 * 7);
    EXPECT_THAT(usual.windows, testing::Contains("CWq")) << "the presses reached the weapons";
    for (const int rate : {50, 144}) {
        const Outcome other = playAt(rate);
        EXPECT_EQ(other.steps, usual.steps) << rate;
        const auto [mine, theirs] = std::ranges::mismatch(other.scene, usual.scene);
        EXPECT_TRUE(mine == other.scene.end() && theirs == usual.scene.end())
            << rate << " Hz differs at: " << std::string(mine, other.scene.end()).substr(0, 200);
        EXPECT_TRUE(other.screen.pixels == usual.screen.pixels) << rate;
    }
}

}  // namespace
}  // namespace mg
