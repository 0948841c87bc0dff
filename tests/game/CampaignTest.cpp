#include <algorithm>
#include <iostream>

#include "data/raids/Checkpoints.h"
#include "harness/campaign/Campaigner.h"
#include "support/GameTest.h"

namespace mg {
namespace {

using testing::Contains;
using testing::Field;
using testing::Gt;

/// `--gtest_random_seed=N` plays another campaign.
std::uint64_t chosenSeed() {
    return static_cast<std::uint64_t>(std::max(GTEST_FLAG_GET(random_seed), 1));
}

class CampaignTest : public GameTest {
protected:
    CampaignTest() : GameTest({.seed = chosenSeed()}) { launch(); }

    /// Plays on through the last checkpoint and the endless raid, and prints how it went.
    std::vector<RaidRecord> playToTheEnd(double tremor) {
        constexpr int kEndlessSeconds = 900;
        Campaigner player(*this, tremor);
        player.playThrough(kCheckpointCount);
        player.playEndlessRaid();
        std::cout << tableByChapter(player.records());
        EXPECT_GE(player.records().back().seconds, kEndlessSeconds);
        return player.records();
    }
};

TEST_F(CampaignTest, ANewPlayerWinsEveryCheckpointAndOutlastsTheEndlessRaid) {
    const std::vector<RaidRecord> records = playToTheEnd(0);

    ASSERT_EQ(records.size(), kCheckpointCount + 1);
    for (const RaidRecord& record : records) {
        SCOPED_TRACE(testing::Message() << "checkpoint " << record.checkpoint);
        EXPECT_LE(record.revives, Campaigner::kFairRevives);
        if (chapterOf(record.checkpoint) == 1) {
            EXPECT_EQ(record.revives + record.purchases + record.losses, 0);
        }
    }
    EXPECT_EQ(storedNumber("GuideId"), 23) << "the tutorial has run to its end";
}

TEST_F(CampaignTest, APoorShotGetsThroughOnRevivesAndBoughtGuns) {
    constexpr double kWiderThanABody = 90;
    Campaigner(*this).playThrough(kCheckpointsPerChapter);
    const std::vector<RaidRecord> records = playToTheEnd(kWiderThanABody);

    EXPECT_THAT(records, Contains(Field(&RaidRecord::revives, Gt(0))));
    EXPECT_THAT(records, Contains(Field(&RaidRecord::losses, Gt(0))));
    EXPECT_THAT(records, Contains(Field(&RaidRecord::purchases, Gt(0))));
}

}  // namespace
}  // namespace mg
