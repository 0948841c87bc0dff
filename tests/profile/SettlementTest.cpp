/*
 * Feeds fight statistics to rankOf and settle and checks the returned numbers, with no profile or
 * stored state involved. The fixture holds the raid and the props taken, which a test may change
 * between calls, and resultOf passes them on with a default GlobalConfig. A win goes from score to
 * rank to dollar bonus, and then to the prop and ally extras; a loss keeps just a share of what
 * was earned in the fight.
 */
#include "profile/Settlement.h"

#include <gtest/gtest.h>

#include "data/raids/RaidConfig.h"

namespace mg {
namespace {

using enum Outcome;

class SettlementTest : public testing::Test {
protected:
    SettlementTest() {
        // Ranges run from best to worst, and the position of the one reached, counted from 1, is
        // the rank. A score below the last range gets rank 5.
        raid.raidScore = {{{90, 100}, {75, 89}, {40, 74}, {1, 39}}};
        raid.raidRewardDollar = 5150;
        raid.raidRewardEXP = 100;
        raid.raidRewardGold = 3;
    }

    void take(int slot) { props.at(slot) = item::propOfSlot(slot); }
    SettlementResult resultOf(const BattleStatistics& fight, RaidMode mode = RaidMode::Story) const {
        return settle(fight, raid, mode, props, GlobalConfig{});
    }

    RaidConfig raid;
    List<int> props = List<int>::filled(prop_slot::kCount, 0);
};

TEST_F(SettlementTest, TheRankIsThatOfTheFirstRangeThatTheScoreReaches) {
    // The scores fit 10 * hits / shots + 20 * headshots / shots, plus 0.7 * health on a win: 40
    // hits and 19 headshots from 40 shots give 10 + 9.5 + 70 = 89.5. Only lower bounds decide, so
    // 89.5 falls to rank 2 and 160 still gets rank 1. Zero shots must add nothing rather than
    // divide by zero.
    const std::tuple<const char*, BattleStatistics, int> cases[] = {
        {"70, unhurt without a shot", {.health = 100, .outcome = Won}, 3},
        {"90, on a bound", {.shots = 6, .hits = 6, .headshots = 3, .health = 100, .outcome = Won}, 1},
        {"89.5, between ranges", {.shots = 40, .hits = 40, .headshots = 19, .health = 100, .outcome = Won}, 2},
        {"160, three pellets a shot", {.shots = 1, .hits = 3, .headshots = 3, .health = 100, .outcome = Won}, 1},
        {"9, a loss ignores health", {.shots = 10, .hits = 5, .headshots = 2, .health = 100, .outcome = Lost}, 4},
        {"0.5, below every range", {.shots = 20, .hits = 1, .outcome = Lost}, 5},
    };
    for (const auto& [name, fight, rank] : cases) EXPECT_EQ(rankOf(fight, raid), rank) << name;
}

TEST_F(SettlementTest, EachRankAddsItsOwnShareOfTheDollars) {
    // 6000 dollars before the bonus in every row.
    const struct {
        // The 6000 is the raid's 5150 plus 850 from the fight. The rows score 90, 80, 70, 35 and
        // 0.7, one for each rank, and rank 3, for example, gives 6000 + 20% = 7200.
        BattleStatistics fight;
        int rank, percent, dollars;
    } rows[] = {
        {{.shots = 6, .hits = 6, .headshots = 3, .health = 100, .outcome = Won, .dollars = 850}, 1, 100, 12000},
        {{.shots = 10, .hits = 10, .health = 100, .outcome = Won, .dollars = 850}, 2, 50, 9000},
        {{.health = 100, .outcome = Won, .dollars = 850}, 3, 20, 7200},
        {{.health = 50, .outcome = Won, .dollars = 850}, 4, 0, 6000},
        {{.health = 1, .outcome = Won, .dollars = 850}, 5, 0, 6000},
    };
    for (const auto& [fight, rank, percent, dollars] : rows) {
        const SettlementResult result = resultOf(fight);
        EXPECT_EQ(result.rank, rank);
        EXPECT_EQ(result.font8, percent) << "rank " << rank;
        EXPECT_EQ(result.font12, dollars) << "rank " << rank;
    }
}

TEST_F(SettlementTest, AWinAddsTheRankBonusThePropAndTheMercenary) {
    BattleStatistics fight{.shots = 10, .hits = 10, .health = 100, .outcome = Won, .dollars = 850, .experience = 20};
    // Taken before the prop is added, because take changes the fixture for every later call.
    const SettlementResult plain = resultOf(fight);
    EXPECT_EQ(plain.font8, 50);
    EXPECT_EQ(plain.font9, 6000);
    EXPECT_EQ(plain.font12, 9000);
    EXPECT_EQ(plain.getMoney, 9000);
    EXPECT_EQ(plain.font2, 120);
    EXPECT_EQ(plain.font10, 3);

    take(prop_slot::kExtraDollars);
    fight.allySkill = SkillType::Damage;
    fight.allySkillValue = 1.4;
    // The prop adds the 6000 from before the rank bonus, not the 9000 after it. The ally's 1.4 is
    // ignored while its skill is Damage.
    EXPECT_EQ(resultOf(fight).getMoney, 15000);
    fight.allySkill = SkillType::ExtraDollars;
    // The ally's share does include the rank bonus, but not the prop: 9000 * 1.4 = 12600. All
    // together, 9000 + 6000 + 12600 = 27600.
    EXPECT_EQ(resultOf(fight).font11, 6000 + 12600);
    EXPECT_EQ(resultOf(fight).getMoney, 27600);
}

TEST_F(SettlementTest, ALossKeepsAnExactShareOfItsDollarsAndItsExperience) {
    take(prop_slot::kDoubleExperience);
    // The share is 70%, rounded down: 1001 gives 700.7 and so 700. The second pair needs exact
    // arithmetic, as 350 * 0.7 in doubles falls just below 245 and would be cut to 244. The raid's
    // own dollars, gold and 100 experience are not paid; the prop doubles the 20 to 40.
    for (const auto& [earned, kept] : {std::pair{1001, 700}, {350, 245}}) {
        const SettlementResult result = resultOf({.outcome = Lost, .dollars = earned, .experience = 20});
        EXPECT_EQ(result.getMoney, kept);
        EXPECT_EQ(result.font10, 0);
        EXPECT_EQ(result.font2, 40);
    }
}

TEST_F(SettlementTest, OnlyTheEndlessRaidPaysForFullMinutes) {
    // Each full minute adds 1000 dollars and one gold, and a started minute adds nothing: 179
    // seconds pay for 2. The same fight in Story mode stays at 5150 whatever its length.
    for (const auto& [seconds, minutes] : {std::pair{59, 0}, {60, 1}, {150, 2}, {179, 2}}) {
        const BattleStatistics fight{.outcome = Won, .seconds = seconds};
        EXPECT_EQ(resultOf(fight, RaidMode::Endless).font9, 5150 + minutes * 1000);
        EXPECT_EQ(resultOf(fight, RaidMode::Endless).font10, 3 + minutes);
        EXPECT_EQ(resultOf(fight).font9, 5150);
    }
}

}  // namespace
}  // namespace mg
