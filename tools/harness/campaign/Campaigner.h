#pragma once

#include <vector>

#include "harness/campaign/CampaignLog.h"
#include "harness/campaign/Navigator.h"
#include "harness/campaign/Outfitter.h"
#include "harness/campaign/RewardCollector.h"

namespace mg {

/// Plays the campaign as a thrifty player would, by touches alone: it collects its rewards, shops with what it has
/// earned, and lets the Bot fight. It never takes the free gold bars, and in the first chapter it neither revives nor
/// buys in the phone's store. Later it revives; when three revives are not enough it gives the fight up, buys the
/// best gun of its level and comes back to stay. Getting stuck is an Error.
class Campaigner final {
public:
    /// A checkpoint that takes more than this with the best gun is too hard.
    static constexpr int kFairRevives = 3;

    /// The game must have been launched with the desktop's bridge, and must not be launched again meanwhile.
    /// `tremor` is that of BotHabits.
    explicit Campaigner(Harness& harness, double tremor = 0);

    /// Wins every checkpoint from the first open one up to this one, and returns to the menu.
    void playThrough(int lastCheckpoint);
    /// Plays the endless raid until its clock runs out, however many revives that takes, and returns to the menu.
    void playEndlessRaid();

    const std::vector<RaidRecord>& records() const { return records_; }

private:
    int nextCheckpoint() const;
    void beat(int checkpoint);
    void setOut(int checkpoint);
    bool isOnTheWayToAFight() const;
    bool fight(RaidRecord& record);
    void answerPrompt(RaidRecord& record);
    void noteOutfit(RaidRecord& record) const;
    int takePurchases();

    Harness& harness_;
    double tremor_;
    Navigator navigator_{harness_};
    RewardCollector collector_{harness_, navigator_};
    Outfitter outfitter_{harness_, navigator_};
    std::vector<RaidRecord> records_;
};

}  // namespace mg
