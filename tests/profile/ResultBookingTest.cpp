/*
 * Books a finished fight, whose result the fixture writes into the progress manager, and checks
 * what reaches the user: level, experience, money, gold, raid progress and service record. Booking
 * can run in one go or follow single experience steps, and the two paths differ in who grants a
 * level's reward. Expected rewards are summed from the level tables, so changed reward amounts do
 * not break the tests, but changed experience thresholds do.
 */
#include "profile/ProfileFixture.h"
#include "profile/ResultBooking.h"
#include "profile/StoredStates.h"

namespace mg {
namespace {

class ResultBookingTest : public ProfileFixture {
protected:
    // The base constructor has already set up a new profile, so these values replace its defaults;
    // zero balances leave only booked amounts in the sums.
    ResultBookingTest() {
        user.setlevel(1);
        user.setExperience(0);
        user.setMoney(0);
        user.setGold(0);
        user.setPassControl(4);
        progress.winLoss = Outcome::Won;
        progress.rank = 2;
        progress.font2 = 600;  // 50 to pass level 1, 500 to pass level 2, and 50 over.
        progress.font3 = 40;
        progress.font7 = 12;
        progress.getMoney = 1500;
        progress.font10 = 3;
    }

    /// How much of an item reaching each of these levels grants.
    std::int64_t rewarded(int item, std::initializer_list<int> levels) const {
        // Adds up every matching entry, as a level's reward list may name an item more than once.
        // Pass the levels reached, not those left: going from 1 to 3 means {2, 3}.
        std::int64_t amount = 0;
        for (const int level : levels) {
            for (const ItemAmount& reward : data.data_levelConfigs.at(level).levelReward) {
                if (reward.item == item) amount += reward.amount;
            }
        }
        return amount;
    }

    /// Hands the experience over ten at a time, as the results window does for 600.
    ResultBooking booking() { return {user, progress, ledger, data, 10}; }
};

TEST_F(ResultBookingTest, BooksTheWholeFightOnceWithTheRewardsOfTheLevelsItRaises) {
    // Copies taken before booking, since the new profile's own counts are not assumed to be zero.
    const List<int> record = user.getServiceRecord();
    const int counted = progress.getDayTask().at(mission::kExperience);
    ResultBooking fight = booking();
    fight.book();
    // A second call on the same object must change nothing; otherwise the 1500 dollars and the 600
    // experience would count twice.
    fight.book();

    EXPECT_EQ(user.getlevel(), 3);
    EXPECT_EQ(user.getExperience(), 50);
    EXPECT_EQ(user.getMoney(), 1500 + rewarded(item::kDollars, {2, 3}));
    EXPECT_EQ(user.getGold(), 3 + rewarded(item::kGold, {2, 3}));
    EXPECT_EQ(user.getPassControl(), 5);
    EXPECT_EQ(progress.getDayTask().at(mission::kExperience), counted + 600);
    const List<int> booked = user.getServiceRecord();
    EXPECT_EQ(booked.at(service_record::kShots), record.at(service_record::kShots) + 40);
    EXPECT_EQ(booked.at(service_record::kKills), record.at(service_record::kKills) + 12);
    EXPECT_EQ(booked.at(service_record::fightsOfRank(2)), record.at(service_record::fightsOfRank(2)) + 1);
}

TEST_F(ResultBookingTest, ALevelRaisedStepByStepLeavesItsRewardToTheWindow) {
    ResultBooking fight = booking();
    // Starts at 1 because the loop condition makes the first step before the counter moves. Five
    // steps hand over exactly 50, which does not yet report a new level; the sixth does. The limit
    // ends the loop if no step ever reports one.
    int steps = 1;
    while (!fight.addExperienceStep()) ASSERT_LT(++steps, 60);
    EXPECT_EQ(steps, 6) << "level 1 is passed by the sixth step of ten";
    EXPECT_EQ(user.getlevel(), 2);
    EXPECT_EQ(user.getMoney(), 0);

    // Books the remaining experience and pays for level 3 only. The reward of level 2, raised by a
    // step, stays with the caller, which must grant it.
    fight.book();
    EXPECT_EQ(user.getlevel(), 3);
    EXPECT_EQ(user.getMoney(), 1500 + rewarded(item::kDollars, {3}));
}

TEST_F(ResultBookingTest, ALostFightPassesNoRaid) {
    progress.winLoss = Outcome::Lost;
    booking().book();
    EXPECT_EQ(user.getPassControl(), 4);
}

}  // namespace
}  // namespace mg
