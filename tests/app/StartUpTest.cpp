#include "support/GameTest.h"

#include "app/GameStateManager.h"
#include "core/Timer.h"
#include "engine/base/Error.h"
#include "harness/TempFolder.h"
#include "profile/GameCom.h"

namespace mg {
namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, EndsInTheSceneStateWithTheDefaultsStored) {
    launch();
    EXPECT_EQ(game().states().get_state(), "scene");
    EXPECT_FALSE(game().states().set_state("nowhere"));
    EXPECT_EQ(game().states().get_state(), "scene");
    EXPECT_EQ(store->read("GameFirst"), Store::Value(true));
}

TEST_F(StartUpTest, AnExceptionInATimerGivesOneReportAndTheGameGoesOn) {
    launchToMenu();
    int calls = 0;
    timer ticking(game().engine());
    ticking.start(0, [&](double) {
        if (++calls == 1) throw Error("thrown on purpose");
    });
    step(3);
    EXPECT_EQ(calls, 3);
    expectedReports = 1;
}

TEST(Saving, AChargeAndItsGoodsLastTogetherOrNotAtAll) {
    const TempFolder saves;
    const auto buyAndReopen = [&](int stepsBeforeTheEnd) {
        {
            Harness harness({.saveDir = saves.path()});
            harness.launch();
            harness.set("Money", 100);
            harness.set("kit", 0);
            EXPECT_TRUE(harness.context().ledger.Goldmode(Currency::Dollars, 60));
            harness.context().ledger.Prop(item::kMedkit, 5);
            harness.step(stepsBeforeTheEnd);
        }
        const Harness reopened({.saveDir = saves.path()});
        return std::pair(*reopened.store->read("Money"), *reopened.store->read("kit"));
    };
    EXPECT_EQ(buyAndReopen(0), (std::pair<Store::Value, Store::Value>(100, 0)));
    EXPECT_EQ(buyAndReopen(1), (std::pair<Store::Value, Store::Value>(40, 5)));
}

}  // namespace
}  // namespace mg
