#include <algorithm>
#include <iostream>
#include <memory>
#include <sstream>

#include "data/raids/Checkpoints.h"
#include "engine/Engine.h"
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

/// Plays the first two chapters, and answers what a replay of them must repeat: each fight's outcome, and the
/// steps and draws that led there.
std::string playTwoChapters(Harness& game) {
    Campaigner player(game);
    player.playThrough(2 * kCheckpointsPerChapter);
    std::ostringstream trace;
    for (const RaidRecord& record : player.records()) {
        trace << record.checkpoint << ": " << record.seconds << " s, " << record.losses << " lost, level "
              << record.level << "\n";
    }
    Random next = game.random;
    trace << game.game().engine().stepCount() << " steps, next draw " << next.fraction() << "\n";
    return trace.str();
}

/// Takes and gives back blocks of every small size after each step, so that a game that it runs beside finds other
/// addresses free than it would alone.
class HeapStirrer {
public:
    void stir() {
        constexpr std::size_t kHeld = 64;
        constexpr std::size_t kLargest = 1024;
        ++turn_;
        held_.push_back(std::make_unique<char[]>(turn_ * 24 % kLargest + 1));
        if (held_.size() > kHeld) held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(turn_ * 7 % kHeld));
    }

private:
    std::size_t turn_ = 0;
    std::vector<std::unique_ptr<char[]>> held_;
};

// The replay runs on a heap that the first game has used and that is stirred all along, so that whatever depends on
// an address shows.
TEST_F(CampaignTest, TheSameSeedPlaysTheSameGameAgain) {
    const std::string first = playTwoChapters(*this);
    Harness again({.seed = chosenSeed()});
    HeapStirrer stirrer;
    again.afterStep = [&] { stirrer.stir(); };
    again.launch();
    EXPECT_EQ(playTwoChapters(again), first);
}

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
