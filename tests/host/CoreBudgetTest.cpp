#include <gtest/gtest.h>

#include <vector>

#include "host/CoreBudget.h"

namespace mg {
namespace {

/// Between two and four cores, as on a small machine.
constexpr int kFewest = 2;
constexpr int kMost = 4;

/// The work between two frames: a few milliseconds of steps on one core, and the drawing, which so many milliseconds
/// of one core fill, shared out over the cores in use.
double busySeconds(double fillMilliseconds, int cores) {
    constexpr double kStepsMilliseconds = 3;
    return (kStepsMilliseconds + fillMilliseconds / cores) / 1000;
}

TEST(CoreBudgetTest, SettlesOnTheFewestCoresThatKeepFramesAtTwentyASecondOneAtATime) {
    struct Case {
        const char* name;
        std::vector<double> fills;  ///< Milliseconds of one core that a frame's drawing takes, each for 40 frames.
        int cores;                  ///< After the last.
    };
    const Case cases[] = {
        {"a menu", {5}, 2},
        {"a fight that keeps up on two", {60}, 2},
        {"a crowd that three fill in time", {60, 100}, 3},
        {"a denser crowd needs four", {60, 150}, 4},
        {"more than four could fill is still four", {400}, 4},
        {"a crowd that has thinned out", {150, 40}, 2},
        {"from four to three as it thins", {150, 100}, 3},
        {"the crowd comes again", {100, 40, 100}, 3},
    };
    for (const auto& [name, fills, cores] : cases) {
        CoreBudget budget(kFewest, kMost);
        for (const double fill : fills) {
            for (int frame = 0; frame < 40; ++frame) budget.afterFrame(busySeconds(fill, budget.cores()));
        }
        EXPECT_EQ(budget.cores(), cores) << name;
    }
}

TEST(CoreBudgetTest, TakesOrGivesBackOneCoreAtATime) {
    CoreBudget budget(kFewest, kMost);
    std::vector<int> seen;
    for (int frame = 0; frame < 20; ++frame) {
        if (const int cores = budget.afterFrame(0.2); seen.empty() || seen.back() != cores) seen.push_back(cores);
    }
    for (int frame = 0; frame < 40; ++frame) {
        if (const int cores = budget.afterFrame(0.005); seen.back() != cores) seen.push_back(cores);
    }
    EXPECT_EQ(seen, (std::vector{2, 3, 4, 3, 2}));
}

TEST(CoreBudgetTest, AFewDearOrCheapFramesChangeNothing) {
    CoreBudget budget(kFewest, kMost);
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(budget.afterFrame(frame % 3 == 0 ? 0.2 : 0.03), 2) << frame;
    for (int frame = 0; frame < 4; ++frame) budget.afterFrame(0.06);
    for (int frame = 0; frame < 30; ++frame) EXPECT_EQ(budget.afterFrame(frame % 3 == 0 ? 0.01 : 0.03), 3) << frame;
}

}  // namespace
}  // namespace mg
