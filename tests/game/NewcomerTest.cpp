#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/TotalData.h"
#include "engine/scene/Node.h"
#include "harness/Bot.h"
#include "harness/Harness.h"
#include "harness/TempFolder.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

/// A newcomer, who touches whatever the tutorial points at and reads the profile only to know where that is.
class Newcomer final : public Harness {
public:
    explicit Newcomer(const TempFolder& saves) : Harness({.saveDir = saves.path()}) { launch(); }

    const UserManager& user() const { return context().user; }

    void followTutorial() {
        constexpr int kMostPagesInARow = 20;
        for (int page = 0; page < kMostPagesInARow && shows("guide"); ++page) {
            const NewHandConfig& step = context().data.data_newHandConfigs.at(user().getGuideId());
            tap(step.area.at(user().getGuideIdIndex() + 1).center());
            wait(1);
        }
    }

    void fightToTheResults() {
        constexpr int kMostInterruptions = 20;
        for (int round = 0; round < kMostInterruptions && !shows("CSettlement"); ++round) {
            Bot(*this, {.buysAmmunition = true}).play();
            followTutorial();
            wait(1);
        }
    }
};

TEST(NewcomerTest, WinsTheFirstCheckpointAndFindsItKept) {
    const TempFolder saves;
    std::int64_t dollars = 0;
    {
        Newcomer player(saves);
        player.until("Menu", 2 * Harness::kPatience);
        player.wait(1);
        player.followTutorial();
        ASSERT_THAT(player.user().getScendGunLock(), testing::ElementsAre(1));
        player.until("CGame");
        player.fightToTheResults();

        ASSERT_TRUE(player.shows("CSettlement"));
        const std::int64_t beforePay = player.user().getMoney();
        player.until([&] { return player.node("CSettlement", "Button_01").isShown(); });
        if (player.shows("CSJPrompt")) player.tap("CSJPrompt", "Button2");
        player.wait(1);
        player.tap("CSettlement", "Button_01");
        player.until("Menu");
        dollars = player.user().getMoney();
        EXPECT_GT(dollars, beforePay);
        EXPECT_EQ(player.log.reportCount(), 0);
        EXPECT_THAT(player.audio.missing(), testing::IsEmpty());
    }

    Newcomer player(saves);
    player.until("Menu");
    EXPECT_EQ(player.user().getMoney(), dollars);
    EXPECT_EQ(player.user().getLock().at(1), 2);
    EXPECT_THAT(player.user().getScendGunLock(), testing::ElementsAre(1));
    EXPECT_EQ(player.user().getPassControl(), 1);
    EXPECT_GT(player.user().getkillZombies(), 0);
    EXPECT_TRUE(player.node("Menu", "Checkpoint2").isShown());
    EXPECT_EQ(player.log.reportCount(), 0);
}

}  // namespace
}  // namespace mg
