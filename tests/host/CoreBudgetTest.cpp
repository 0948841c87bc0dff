#include <gtest/gtest.h>

#include <vector>

#include "host/CoreBudget.h"

namespace mg {
namespace {

TEST(CoreBudgetTest, TakesEveryCoreOnlyWhileFewWouldLetFramesFallBelowTwentyASecond) {
    struct Case {
        const char* name;
        std::vector<double> frames;  ///< Milliseconds of work, each for ten frames.
        bool allCores;               ///< After the last.
    };
    const Case cases[] = {
        {"a menu", {5}, false},
        {"a fight that keeps up", {30, 40}, false},
        {"a crowd", {30, 70}, true},
        {"a crowd that every core fills in time", {70, 30}, true},
        {"a crowd that has thinned out", {70, 15}, false},
        {"the crowd comes again", {70, 15, 70}, true},
    };
    for (const auto& [name, frames, allCores] : cases) {
        CoreBudget budget;
        for (const double milliseconds : frames) {
            for (int frame = 0; frame < 10; ++frame) budget.afterFrame(milliseconds / 1000);
        }
        EXPECT_EQ(budget.wantsAllCores(), allCores) << name;
    }
}

TEST(CoreBudgetTest, AFewDearOrCheapFramesChangeNothing) {
    CoreBudget budget;
    for (int frame = 0; frame < 30; ++frame) EXPECT_FALSE(budget.afterFrame(frame % 3 == 0 ? 0.2 : 0.03)) << frame;
    for (int frame = 0; frame < 4; ++frame) budget.afterFrame(0.06);
    for (int frame = 0; frame < 30; ++frame) EXPECT_TRUE(budget.afterFrame(frame % 3 == 0 ? 0.01 : 0.03)) << frame;
}

}  // namespace
}  // namespace mg
