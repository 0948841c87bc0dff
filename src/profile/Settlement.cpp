/*
 * Rates a finished fight and turns it into rewards, without touching the profile. settle() takes
 * the rank first, because the rank fixes the bonus percentage, then fills in the rewards of a win
 * or a loss, and applies the battle props and the mercenary's skill last, since they build on
 * those amounts.
 */
#include "profile/Settlement.h"

#include <cmath>
#include <cstdint>

#include "data/raids/RaidConfig.h"

namespace mg {

namespace {

constexpr int kSecondsPerMinute = 60;
const List<int> kBonusPercentByRank{100, 50, 20, 0, 0};

/// So many percent of an amount, rounded down.
int percentOf(int amount, std::int64_t percent) {
    // The 64-bit percentage widens the product, so a large amount does not overflow before the
    // division.
    return static_cast<int>(amount * percent / 100);
}

/// An amount times a factor of the tables, rounded down. In doubles 350 * 0.7 would round down to 244.
int scaled(int amount, double factor) {
    // The factor becomes a whole percentage first: 0.7 gives 70, and 350 * 70 / 100 is 245.
    return percentOf(amount, std::lround(factor * 100));
}

/// Health weighs 70 points of 100, the headshot rate 20 and the hit rate 10.
double scoreOf(const BattleStatistics& fight) {
    const double health = fight.outcome == Outcome::Won ? fight.health : 0;
    // With 10 shots, 6 hits and 2 headshots this is (40 + 60) / 10 = 10 points. Without a shot it
    // is 0, which avoids a division by zero.
    const double aim = fight.shots > 0 ? (20.0 * fight.headshots + 10.0 * fight.hits) / fight.shots : 0;
    return health * 70 / 100 + aim;
}

void rewardWin(SettlementResult& result, const BattleStatistics& fight, const RaidConfig& raid, RaidMode mode,
               const GlobalConfig& global) {
    // Only full minutes pay: 150 seconds count as 2.
    const int paidMinutes = mode == RaidMode::Endless ? fight.seconds / kSecondsPerMinute : 0;
    result.font2 = raid.raidRewardEXP + fight.experience;
    result.font9 = raid.raidRewardDollar + fight.dollars + paidMinutes * global.endlessRewardDollar;
    result.font10 = raid.raidRewardGold + paidMinutes * global.endlessRewardGold;
    result.font12 = result.font9 + percentOf(result.font9, result.font8);
}

// A loss pays no gold bars and no rank bonus.
void rewardLoss(SettlementResult& result, const BattleStatistics& fight, const GlobalConfig& global) {
    result.font2 = fight.experience;
    result.font9 = scaled(fight.dollars, global.lostReward);
    result.font12 = result.font9;
}

}  // namespace

int rankOf(const BattleStatistics& fight, const RaidConfig& raid) {
    constexpr double kRoundingError = 1e-9;  // A score that is exactly on a bound has reached it.
    const double score = scoreOf(fight) + kRoundingError;
    int rank = 1;
    for (const ScoreBand& band : raid.raidScore) {
        // Only the low bounds are compared, so the ranges must run from the best to the worst.
        if (score >= band.min) return rank;
        ++rank;
    }
    return SettlementResult::kWorstRank;
}

SettlementResult settle(const BattleStatistics& fight, const RaidConfig& raid, RaidMode mode,
                        const List<int>& readyProps, const GlobalConfig& global) {
    SettlementResult result;
    result.winLoss = fight.outcome;
    result.rank = rankOf(fight, raid);
    result.font3 = fight.shots;
    result.font4 = fight.hits;
    result.font5 = fight.headshots;
    result.font6 = fight.bestCombo;
    result.font7 = fight.kills;
    result.font8 = kBonusPercentByRank.at(result.rank);
    result.propTable = fight.drops;

    if (fight.outcome == Outcome::Won) {
        rewardWin(result, fight, raid, mode, global);
    } else {
        rewardLoss(result, fight, global);
    }

    if (readyProps.at(prop_slot::kDoubleExperience) != 0) result.font2 *= 2;
    // The prop repeats the dollars before the rank's bonus, while the skill takes its share after
    // it. With 300 dollars at rank 2, font12 is 450; the prop adds 300, a skill of 0.1 adds 45,
    // and getMoney is 795.
    if (readyProps.at(prop_slot::kExtraDollars) != 0) result.font11 = result.font9;
    if (fight.allySkill == SkillType::ExtraDollars) result.font11 += scaled(result.font12, fight.allySkillValue);
    result.getMoney = result.font11 + result.font12;
    return result;
}

}  // namespace mg
