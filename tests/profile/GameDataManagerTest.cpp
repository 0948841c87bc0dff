/*
 * Checks the progress manager against the user object beneath it. Some values, such as kill
 * totals, wait in the manager until saveData, while others are written or read straight through,
 * and the tests pin down which is which. The helpers prepare the stored side, and showMenu runs
 * the save, reload and achievement pass that bring both sides together.
 */
#include "data/raids/RaidConfig.h"
#include "profile/ProfileFixture.h"

namespace mg {
namespace {

using mission_state::kClaimable;
using mission_state::kClosed;
using testing::ElementsAre;

class GameDataManagerTest : public ProfileFixture {
protected:
    // Writing the tracks to the user is not enough by itself; the reload lets the manager take
    // them up.
    void reachTracks(const List<int>& tracks) {
        user.setCheckpointData(tracks);
        progress.LoadData();
    }

    void setGunLevel(int gun, int level) {
        List<int> levels = user.getLock();
        levels.at(gun) = level;
        user.setLock(levels);
    }

    // Saving comes first so that the reload reads back what only the manager held, such as the
    // kills of a settlement. The achievement pass comes last and so works on the reloaded values.
    void showMenu() {
        progress.saveData();
        progress.LoadData();
        progress.setCJAchievement();
    }
};

TEST_F(GameDataManagerTest, ASettlementCountsItsKillsBossesAndGoldMonstersAndGrantsNothing) {
    const RaidConfig raid{};
    progress.setGameConfigDate(raid, RaidMode::Endless);
    progress.Initers({.kills = 30,
                      .drops = {{item::kMedkit, 1}},
                      .outcome = Outcome::Won,
                      .seconds = 60,
                      .bosses = 2,
                      .goldMonsters = 1});

    EXPECT_EQ(progress.getisWin(), Outcome::Won);
    // The raid config is empty, so the 1000 comes from the one full minute in 60 seconds of the
    // endless mode.
    EXPECT_EQ(progress.font9, 1000);
    EXPECT_THAT(progress.propTable, ElementsAre(ItemAmount{item::kMedkit, 1}));
    EXPECT_THAT(user.getDayTask(), ElementsAre(30, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0));
    EXPECT_EQ(user.getMoney(), 20000);
    // The daily counter above is already stored, but the kill total reaches the user only with the
    // save in showMenu.
    EXPECT_EQ(user.getkillZombies(), 0);
    showMenu();
    EXPECT_EQ(user.getkillZombies(), 30);
    EXPECT_EQ(user.getkillboss(), 2);

    // Choosing a raid sets the mode back to Story, even for the endless raid's id, so
    // setGameConfigDate has to supply the endless mode.
    progress.setCurrentCheckpoint(kEndlessRaidId);
    EXPECT_EQ(progress.getGameConfigDate().mode, RaidMode::Story);
}

TEST_F(GameDataManagerTest, AMissionsStateFollowsItsStageItsCounterAndTheMap) {
    reachTracks({7, 8, 6});
    // States between the special values are whole percentages, rounded down: 4 of 6 gives 66. The
    // row with 87 of 300 must give exactly 29, where 87 / 300.0 * 100 in doubles falls just below
    // and would be cut to 28. A closed stage stays closed however high its counter is.
    const std::tuple<int, int, int, int> cases[] = {
        // mission, stage, counter, state
        {1, 1, 7, 70},        {1, 1, 10, kClaimable}, {1, 2, 150, 50}, {1, 2, 87, 29},
        {1, 4, 999, kClosed}, {3, 3, 4, 66},          {4, 1, 1, 50},   {4, 2, 9, kClosed},
    };
    for (const auto& [id, stage, counter, state] : cases) {
        progress.getUnlockDayTask().at(id) = stage;
        progress.setDayTask1(id, counter);
        EXPECT_EQ(progress.getTask(id), state) << "mission " << id << ", stage " << stage;
    }
}

TEST_F(GameDataManagerTest, APropMissionSeesAPropAsSoonAsItIsOwned) {
    reachTracks({148, 149, 150});
    EXPECT_EQ(progress.getTask(15), 0);
    // No reload follows the grant, so the mission has to look at the user's props directly.
    ledger.addProp(5, 1);
    EXPECT_EQ(progress.getTask(15), kClaimable);
    EXPECT_EQ(progress.getTaskNum(), 1);
}

TEST_F(GameDataManagerTest, TheDailyResetIsStoredAtOnceAndSparesTheOneOffMissions) {
    for (const int id : {9, 10}) {
        progress.setDayTask(id, 4);
        progress.getUnlockDayTask().at(id) = 2;
    }
    // Storing the old counts first makes the checks below meaningful: they read the user with no
    // further save, so mission 9 can only show 0 and stage 1 if the reset stored them itself.
    progress.saveData();
    progress.IniterDayTask();
    EXPECT_EQ(user.getDayTask().at(9), 0);
    EXPECT_EQ(user.getUnlockDayTask().at(9), 1);
    EXPECT_EQ(user.getDayTask().at(10), 4);
    EXPECT_EQ(user.getUnlockDayTask().at(10), 2);
}

TEST_F(GameDataManagerTest, AchievementsBecomeClaimableOnceAndStayClaimed) {
    setGunLevel(5, 3);
    progress.setkillZombies(29);
    progress.setkillboss(1);
    progress.getchievement().at(16) = achievement_state::kClaimed;
    showMenu();
    EXPECT_EQ(progress.getAchievement().at(1), 0);
    // Level 3 is half way because progress counts from level 1 to level 5, 2 steps of 4; 3 / 5
    // would give 60.
    EXPECT_EQ(progress.getAchievement().at(5), 50);
    // A claimed achievement has no percentage at all, and it is left out of the claimable count
    // below.
    EXPECT_EQ(progress.getAchievement().at(16), std::nullopt);
    EXPECT_EQ(progress.getAchievement().at(17), 58);
    EXPECT_EQ(progress.getchievement().at(22), achievement_state::kClaimable);
    EXPECT_EQ(progress.getchievementNum(), 1);

    setGunLevel(5, 5);
    showMenu();
    EXPECT_EQ(progress.getchievement().at(5), achievement_state::kClaimable);
    EXPECT_EQ(progress.getchievement().at(16), achievement_state::kClaimed);
}

TEST_F(GameDataManagerTest, BadgesCountWhatIsOnSaleAndNeitherOwnedNorSeen) {
    user.setlevel(5);
    setGunLevel(2, 1);
    showMenu();
    EXPECT_EQ(progress.getGun(), 4);
    EXPECT_EQ(progress.getpartner(), 1);

    // Marks what is on show as seen. At level 6 the four guns counted before are gone from the
    // badge and one new gun remains, so the marks must outlast the save and reload in showMenu.
    progress.setGun();
    progress.setpartner();
    user.setlevel(6);
    showMenu();
    EXPECT_EQ(progress.getGun(), 1);
    EXPECT_EQ(progress.getpartner(), 0);
}

TEST_F(GameDataManagerTest, SpareGunsAreTheOwnedOnesOutsideTheLoadout) {
    for (const int gun : {1, 3, 4}) setGunLevel(gun, 1);
    // Gun 1 is owned but passed in as carried, so it is left out. Nothing is reloaded first, so
    // ownership is read from the user.
    EXPECT_THAT(progress.getunLockGun(1, 0), ElementsAre(3, 4));
}

}  // namespace
}  // namespace mg
