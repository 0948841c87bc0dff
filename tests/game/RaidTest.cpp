// Whole raids, played by the bot, and what they leave in the profile.

#include "data/TotalData.h"
#include "harness/Bot.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "support/FightTest.h"

namespace mg {
namespace {

constexpr int kDollars = 1000;
constexpr int kGold = 10;
constexpr int kRounds = 2000;
/// High enough that no raid here brings a level-up, with a reward of its own.
constexpr int kLevel = 19;
constexpr int kGun = 3;

class RaidTest : public FightTest {
protected:
    /// Starts a raid with the gun that the briefings of the first chapter suggest, upgraded once.
    void start(int raidId) {
        fight(raidId, {{"Money", kDollars},
                       {"Gold", kGold},
                       {"level", kLevel},
                       {"Grenade", 2},
                       {"Lock", perGun({0, 0, 2})},
                       {"bulletNum", perGun({0, 0, kRounds})},
                       {"sendLock", "3"},
                       {"Use", kGun}});
    }

    const SettlementResult& result() const { return context().progress; }
    UserManager& user() const { return context().user; }

    /// Lets the bot fight for a while, and then stands idle until the revive is offered.
    void fightAndFall() {
        Bot(*this).play(900);
        until([this] { return promptShows(); }, 6000);
        ASSERT_EQ(scene().phase(), FightPhase::AwaitingRevive);
    }

    void awaitBooking() {
        until("CSettlement");
        until([this] { return node("CSettlement", "Button_01").isShown(); });
    }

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

    void expectProfileGained(int dollars, int gold, int experience) {
        EXPECT_EQ(user().getMoney(),
                  kDollars + dollars + inPackages({item::kSmallDollarPackage, item::kLargeDollarPackage}));
        EXPECT_EQ(user().getGold(), kGold + gold + inPackages({item::kSmallGoldPackage, item::kLargeGoldPackage}));
        EXPECT_EQ(user().getExperience(), experience);
        EXPECT_EQ(user().getGrenade(), 2 + dropped(item::kGrenade));

        const int spent = scene().lentGun() != 0 ? 0 : manager().tally().fire_all_indest;
        const int found = dropped(item::ammunitionOfGun(kGun)) * context().data.data_gunConfigs.at(kGun).bulletPack;
        EXPECT_EQ(user().getbulletNum().at(kGun), kRounds - spent + found);
    }

    void expectWinBooked() {
        awaitBooking();
        const RaidConfig& raid = scene().m_fuben();
        const int earned = raid.raidRewardDollar + manager().getRewardDollar();
        const int bonusPercent = List<int>{100, 50, 20, 0, 0}.at(result().rank);
        expectProfileGained(earned + earned * bonusPercent / 100, raid.raidRewardGold,
                            raid.raidRewardEXP + manager().tally().deathRrewardEXP);
        EXPECT_EQ(user().getPassControl(), 1);
    }

    /// The kills are stored by the time that the menu is back.
    void expectKillsCounted() {
        until("Menu");
        wait(1);
        EXPECT_GT(manager().get_destroy_monster_num(), 0);
        EXPECT_EQ(user().getkillZombies(), manager().get_destroy_monster_num());
    }

    void winAndLeave(int raidId) {
        start(raidId);
        Bot(*this).play();
        ASSERT_FALSE(scene().inFight()) << "the bot fell at second " << scene().m_fubenTime();
        expectWinBooked();
        tap("CSettlement", "Button_01");
        expectKillsCounted();
    }
};

TEST_F(RaidTest, TheBotWinsAKillRaid) {
    winAndLeave(1);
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
    for (int second = 0; second < scene().m_fubenTime(); ++second) {
        if (const Wave* wave = scene().m_fuben().waveAt(second)) targets += static_cast<int>(wave->group.size());
    }
    EXPECT_GE(2 * manager().get_destroy_monster_num(), targets);
}

TEST_F(RaidTest, APaidReviveLetsTheRaidBeWon) {
    start(4);
    fightAndFall();
    confirmPrompt();
    wait(0.5);
    EXPECT_EQ(takeRequests().size(), 1);
    Bot(*this).play();
    expectWinBooked();
}

TEST_F(RaidTest, ADeclinedReviveKeepsSevenTenthsOfTheDollars) {
    start(4);
    fightAndFall();
    cancelPrompt();
    awaitBooking();
    expectProfileGained(manager().getRewardDollar() * 7 / 10, 0, manager().tally().deathRrewardEXP);
    EXPECT_EQ(user().getPassControl(), 0);
}

TEST_F(RaidTest, QuittingPaysNothingButCountsTheKills) {
    start(1);
    Bot(*this).play(900);
    quitFight();
    expectKillsCounted();
    EXPECT_FALSE(shows("CSettlement"));
    expectProfileGained(0, 0, 0);
    EXPECT_EQ(user().getCheckpointData().at(1), 1);
}

}  // namespace
}  // namespace mg
