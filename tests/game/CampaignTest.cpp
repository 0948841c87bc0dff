#include <iostream>

#include "data/raids/Checkpoints.h"
#include "harness/campaign/Campaigner.h"
#include "support/GameTest.h"

namespace mg {
namespace {

/// `--gtest_random_seed=N` plays another campaign.
std::uint64_t chosenSeed() {
    return static_cast<std::uint64_t>(std::max(GTEST_FLAG_GET(random_seed), 1));
}

class CampaignTest : public GameTest {
protected:
    CampaignTest() : GameTest({.seed = chosenSeed()}) {}
};

TEST_F(CampaignTest, ANewPlayerWinsEveryCheckpointAndOutlastsTheEndlessRaid) {
    constexpr int kEndlessSeconds = 900;
    launch();
    Campaigner player(*this);
    EXPECT_NO_THROW({
        player.playThrough(kCheckpointCount);
        player.playEndlessRaid();
    });
    std::cout << tableByChapter(player.records());

    ASSERT_EQ(player.records().size(), kCheckpointCount + 1);
    EXPECT_GE(player.records().back().seconds, kEndlessSeconds);
    for (const RaidRecord& record : player.records()) {
        if (record.checkpoint == kEndlessRaidId) continue;
        SCOPED_TRACE(testing::Message() << "checkpoint " << record.checkpoint);
        EXPECT_LE(record.revives, Campaigner::kFairRevives);
        if (chapterOf(record.checkpoint) == 1) {
            EXPECT_EQ(record.revives + record.purchases + record.losses, 0);
        }
    }
}

}  // namespace
}  // namespace mg
