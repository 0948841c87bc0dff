#include <gtest/gtest.h>

#include "host/FrameClock.h"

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

TEST(FrameClockTest, AStallIsCaughtUpByFourStepsAndThenForgotten) {
    FrameClock clock;
    EXPECT_EQ(clock.advance(3600), 4);
    EXPECT_EQ(clock.advance(1.0 / 60), 1);
}

}  // namespace
}  // namespace mg
