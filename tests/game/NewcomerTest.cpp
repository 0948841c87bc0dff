/*
 * Plays the first checkpoint from an empty save folder, then starts a second run on the same
 * folder and checks that the winnings are there. The two runs share nothing but that folder and
 * the dollar count noted by the test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "harness/Harness.h"
#include "harness/TempFolder.h"
#include "harness/campaign/Campaigner.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

/// One run of the program on a save folder.
class Newcomer final : public Harness {
public:
    explicit Newcomer(const TempFolder& saves) : Harness({.saveDir = saves.path()}) { launch(); }

    const UserManager& user() const { return context().user; }
};

TEST(NewcomerTest, WinsTheFirstCheckpointAndFindsItKept) {
    // Declared before both players, so the folder outlives them.
    const TempFolder saves;
    std::int64_t dollars = 0;
    {
        // The inner block destroys the first player before the second launches, so what the second
        // shows can't come from the first one's memory.
        Newcomer player(saves);
        Campaigner(player).playThrough(1);
        dollars = player.user().getMoney();
        EXPECT_EQ(player.log.reportCount(), 0);
        EXPECT_THAT(player.audio.missing(), testing::IsEmpty());
    }

    Newcomer player(saves);
    player.until("Menu");
    EXPECT_EQ(player.user().getMoney(), dollars);
    EXPECT_EQ(player.user().getLock().at(1), 2);
    EXPECT_THAT(player.user().getScendGunLock(), testing::ElementsAre(1));
    EXPECT_EQ(player.user().getPassControl(), 1);
    EXPECT_GT(player.user().getGold(), 0) << "the fight was paid";
    EXPECT_GT(player.user().getkillZombies(), 0);
    EXPECT_TRUE(player.node("Menu", "Checkpoint2").isShown());
    EXPECT_EQ(player.log.reportCount(), 0);
}

}  // namespace
}  // namespace mg
