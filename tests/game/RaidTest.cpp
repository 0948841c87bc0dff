// Whole raids, played by the bot, and what they leave in the profile.

#include <algorithm>

#include "battle/FightTally.h"
#include "data/TotalData.h"
#include "data/config/Goals.h"
#include "engine/base/Error.h"
#include "harness/Bot.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "support/FightTest.h"

namespace mg {
namespace {

// What launchEquipped puts in the profile. The expectations add gains to these same constants, so
// both sides move together.
constexpr int kDollars = 1000;
constexpr int kGold = 10;
constexpr int kRounds = 2000;
/// High enough that no raid here brings a level-up, with a reward of its own.
constexpr int kLevel = 19;
// Has to agree with the place filled in the perGun lists and with sendLock in launchEquipped: the
// third place is gun 3.
constexpr int kGun = 3;
constexpr int kArmour = 20;

// Launches a known profile, plays a raid and compares the profile afterwards with the starting
// constants plus what the fight itself reports. The expected sums are worked out here from the
// raid's configuration and the tally, not written down as fixed totals.
class RaidTest : public FightTest {
protected:
    /// Starts a raid with the gun that the briefings of the first chapter suggest, upgraded once.
    void start(int raidId) {
        launchEquipped();
        enterRaid(*this, raidId);
    }

    /// Starts the first checkpoint as a player does: from its place on the map, through the briefing, the loadout and
    /// the preview of its monster.
    void setOutForTheFirstCheckpoint() {
        launchEquipped();
        walkIntoTheFirstCheckpoint();
    }

    // The two snapshots are taken after the launch and before a raid begins, so later checks
    // measure the growth from this one fight.
    void launchEquipped() {
        launchArmed({{"Money", kDollars},
                     {"Gold", kGold},
                     {"level", kLevel},
                     {"Grenade", 2},
                     {"kit", 1},
                     {"ArmorHP", kArmour},
                     {"Lock", perGun({0, 0, 2})},
                     {"bulletNum", perGun({0, 0, kRounds})},
                     {"sendLock", "3"},
                     {"Use", kGun}});
        recordBefore_ = user().getServiceRecord();
        missionsBefore_ = user().getDayTask();
    }

    const SettlementResult& result() const { return context().progress; }
    UserManager& user() const { return context().user; }

    /// Lets the bot fight for a while, and then stands idle until the revive is offered.
    void fightAndFall() {
        Bot(*this).play(900);
        until([this] { return promptShows(); }, 6000);
        ASSERT_EQ(scene().phase(), FightPhase::AwaitingRevive);
    }

    // The settlement window opens before its button appears. Waiting for the button too keeps the
    // checks from reading the profile early.
    void awaitBooking() {
        until("CSettlement");
        until([this] { return node("CSettlement", "Button_01").isShown(); });
    }

    // Adds up the amounts because one item may stand in several entries of the table; an item that
    // didn't drop gives 0.
    int dropped(int itemId) const {
        int count = 0;
        for (const ItemAmount& drop : result().propTable) count += drop.item == itemId ? drop.amount : 0;
        return count;
    }

    /// What the dropped packages of a currency are worth.
    int inPackages(std::initializer_list<int> packages) const {
        int worth = 0;
        for (const int id : packages) worth += dropped(id) * context().data.data_itemConfigs.at(id).itemEffectValue;
        return worth;
    }

    // Takes the pay without the dropped packages, whose worth is added here. The fight must have
    // started from launchEquipped's profile.
    void expectProfileGained(int dollars, int gold, int experience) {
        EXPECT_EQ(user().getMoney(),
                  kDollars + dollars + inPackages({item::kSmallDollarPackage, item::kLargeDollarPackage}));
        EXPECT_EQ(user().getGold(), kGold + gold + inPackages({item::kSmallGoldPackage, item::kLargeGoldPackage}));
        EXPECT_EQ(user().getExperience(), experience);
        EXPECT_EQ(user().getGrenade(), 2 + dropped(item::kGrenade)) << "no grenade was thrown";
        EXPECT_EQ(user().getkit(), 1 + dropped(item::kMedkit));
        EXPECT_EQ(user().getArmorHP(), static_cast<int>(scene().armor()));
        EXPECT_LE(user().getArmorHP(), kArmour);
        EXPECT_EQ(user().getlevel(), kLevel);
        EXPECT_EQ(user().getUse(), kGun);

        // Shots from a lent gun don't come out of the player's own rounds. With his own gun, 120
        // shots and one found pack of 30 leave 2000 - 120 + 30 = 1910.
        const int spent = scene().lentGun() != 0 ? 0 : manager().tally().shots();
        const int found = dropped(item::ammunitionOfGun(kGun)) * context().data.data_gunConfigs.at(kGun).bulletPack;
        EXPECT_EQ(user().getbulletNum().at(kGun), kRounds - spent + found);
    }

    void expectWinBooked() {
        awaitBooking();
        const RaidConfig& raid = scene().m_fuben();
        const int earned = raid.raidRewardDollar + manager().getRewardDollar();
        // Ranks count from 1, as do the places in a List. Earnings of 250 at rank 2 bring 50
        // percent more, 250 + 125 = 375; the division drops any fraction of a dollar.
        const int bonusPercent = List<int>{100, 50, 20, 0, 0}.at(result().rank);
        expectProfileGained(earned + earned * bonusPercent / 100, raid.raidRewardGold,
                            raid.raidRewardEXP + manager().tally().experience());
        EXPECT_EQ(user().getPassControl(), 1);
        expectServiceRecorded();
    }

    /// The booking adds the fight to the service record, with a mark for its grade, and its experience to the
    /// experience mission.
    void expectServiceRecorded() {
        const FightTally& tally = manager().tally();
        List<int> record = recordBefore_;
        record.at(1) += tally.shots();
        record.at(2) += tally.hits();
        record.at(3) += tally.combo().combo_num_all();
        // The longest combo of the fight is added to the stored number, which is therefore a sum
        // over fights and not a record high.
        record.at(4) += tally.combo().combo_num_max();
        record.at(5) += tally.kills();
        // The grades follow the five totals: rank 1 is counted in place 6, rank 5 in place 10.
        record.at(5 + result().rank) += 1;
        EXPECT_EQ(user().getServiceRecord(), record);
        expectMissionGrew(mission::kExperience, result().font2);
    }

    // Compares with the snapshot from the launch, so an amount of 0 states that the mission stood
    // still.
    void expectMissionGrew(int mission, int amount) {
        EXPECT_EQ(user().getDayTask().at(mission), missionsBefore_.at(mission) + amount) << "mission " << mission;
    }

    /// The kills are stored by the time that the menu is back.
    void expectKillsCounted() {
        until("Menu");
        wait(1);
        // Without this, a fight with no kills would pass the comparison below as 0 equal to 0.
        // That comparison also relies on a profile that starts with no kills.
        EXPECT_GT(manager().get_destroy_monster_num(), 0);
        EXPECT_EQ(user().getkillZombies(), manager().get_destroy_monster_num());
        expectMissionGrew(mission::kKills, manager().get_destroy_monster_num());
    }

    void winAndLeave(int raidId) {
        start(raidId);
        winAndLeave();
    }

    // Expects a raid already begun. The order matters: the booking is checked while the settlement
    // is open, and its button then leads to the menu, where the kills are checked.
    void winAndLeave() {
        Bot(*this).play();
        ASSERT_FALSE(scene().inFight()) << "the bot fell at second " << scene().m_fubenTime();
        expectWinBooked();
        tap("CSettlement", "Button_01");
        expectKillsCounted();
    }

    List<int> recordBefore_;
    List<int> missionsBefore_;
};

TEST_F(RaidTest, TheBotWinsAKillRaid) {
    setOutForTheFirstCheckpoint();
    winAndLeave();
    EXPECT_GE(manager().get_destroy_monster_num(), 20);
    EXPECT_EQ(user().getCheckpointData().at(1), 4) << "the next checkpoint on its track";
}

TEST_F(RaidTest, TheBotWinsATimedRaid) {
    winAndLeave(3);
    EXPECT_EQ(scene().m_fubenTime(), 47);
}

TEST_F(RaidTest, TheBotWinsABossRaid) {
    winAndLeave(10);
    EXPECT_EQ(user().getkillboss(), 1);
}

TEST_F(RaidTest, TheBotWinsABonusRaidAndDownsMostTargets) {
    winAndLeave(1006);
    int targets = 0;
    // Adds up the waves due in the seconds that the raid lasted; waveAt gives null for a second
    // without one.
    for (int second = 0; second < scene().m_fubenTime(); ++second) {
        if (const Wave* wave = scene().m_fuben().waveAt(second)) targets += static_cast<int>(wave->group.size());
    }
    // Doubling the kills avoids a rounded half: of 21 targets, 10 kills give 20 and fail, 11 give
    // 22 and pass.
    EXPECT_GE(2 * manager().get_destroy_monster_num(), targets);
}

// Starts from a profile with no gun in use. The refusal must leave the menu as the one open window
// and no fight running, and the same player can then enter a bonus raid whose freeGun isn't 0.
TEST_F(RaidTest, TheShortcutRefusesARaidWithNoGunToFireAndTakesOneThatLendsAGun) {
    launchToMenu();
    ASSERT_EQ(user().getUse(), 0);
    try {
        enterRaid(*this, 3);
        ADD_FAILURE() << "a raid without a gun was started";
    } catch (const Error& refusal) {
        EXPECT_STREQ(refusal.what(), "no gun is equipped and raid 3 lends none");
    }
    EXPECT_FALSE(scene().inFight());
    EXPECT_EQ(windows(), std::vector<std::string>{"Menu"});

    const auto& bonusRaids = context().data.data_raid_JConfigs;
    const auto lending = std::ranges::find_if(bonusRaids, [](const RaidConfig& raid) { return raid.freeGun != 0; });
    // Guards the use of the iterator below, which must not be read if no raid lends a gun.
    ASSERT_NE(lending, bonusRaids.end());
    enterRaid(*this, lending->id);
    EXPECT_TRUE(scene().inFight());
    EXPECT_EQ(std::ranges::count(windows(), "CGame"), 1);
}

TEST_F(RaidTest, APaidReviveLetsTheRaidBeWon) {
    start(4);
    fightAndFall();
    confirmPrompt();
    wait(0.5);
    // Accepting the revive must have sent exactly one request.
    EXPECT_EQ(takeRequests().size(), 1);
    Bot(*this).play();
    expectWinBooked();
}

TEST_F(RaidTest, ADeclinedReviveKeepsSevenTenthsOfTheDollars) {
    start(4);
    fightAndFall();
    cancelPrompt();
    awaitBooking();
    // The division rounds down: 55 dollars leave 38. Experience is expected in full, while the
    // raid's gold isn't paid.
    expectProfileGained(manager().getRewardDollar() * 7 / 10, 0, manager().tally().experience());
    EXPECT_EQ(user().getPassControl(), 0);
    expectServiceRecorded();
    EXPECT_EQ(user().getCheckpointData().at(1), 1) << "a lost fight opens nothing";
}

TEST_F(RaidTest, QuittingPaysNothingButCountsTheKills) {
    start(1);
    Bot(*this).play(900);
    quitFight();
    expectKillsCounted();
    EXPECT_FALSE(shows("CSettlement"));
    // The zeros stand for the pay alone; the rounds fired before quitting are still expected to be
    // gone.
    expectProfileGained(0, 0, 0);
    EXPECT_EQ(user().getCheckpointData().at(1), 1);
    // The service record stays as it was at the launch, unlike after a lost fight, which is booked
    // with its grade.
    EXPECT_EQ(user().getServiceRecord(), recordBefore_);
    expectMissionGrew(mission::kExperience, 0);
}

}  // namespace
}  // namespace mg
