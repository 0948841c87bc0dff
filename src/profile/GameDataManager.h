#pragma once

#include <optional>
#include <vector>

#include "data/List.h"
#include "data/raids/Checkpoints.h"
#include "engine/base/Geometry.h"
#include "profile/Settlement.h"
#include "profile/StoredStates.h"

namespace mg {

class TotalData;
class UserManager;
struct AchievementConfig;

/// The states of a mission that are not a percentage.
namespace mission_state {
inline constexpr int kClosed = -2;  ///< Finished, or its current stage is not open yet.
inline constexpr int kClaimable = -1;
}  // namespace mission_state

/// The raid that the player has accepted.
struct ChosenRaid {
    const RaidConfig* raid = nullptr;  ///< Null until the first choice of a run.
    RaidMode mode = RaidMode::Story;
};

/// The progress that screens share: the coming fight, the last fight's result (the inherited fields), missions,
/// achievements and badges. Its rules run on working copies of the profile, which LoadData() fills and which must be
/// filled before any other use. A copy reaches the store only where a method says so.
class GameDataManager final : public SettlementResult {
public:
    GameDataManager(UserManager& user, const TotalData& data) : user_(user), data_(data) {}

    /// Forgets the chosen checkpoint and the last result, and loads the working copies.
    void Initer();
    /// Fills the working copies from the profile.
    void LoadData();
    /// Stores the kill counts, the mission stages and the achievement states.
    void saveData();

    // The coming fight.

    /// Chooses a checkpoint, and sets the raid mode back to the story.
    void setCurrentCheckpoint(int checkpoint);
    int getCurrentCheckpoint() const { return CurrentCheckpoint; }
    /// Chooses the raid, a record of the tables, that the next fight and its settlement follow.
    void setGameConfigDate(const RaidConfig& raid, RaidMode mode) { GameConfigDate = {&raid, mode}; }
    ChosenRaid getGameConfigDate() const { return GameConfigDate; }
    /// The ready props: for each slot, the item id of the battle prop when it is taken along, else 0.
    void setReadyDate(List<int> readyProps) { propInfo = std::move(readyProps); }
    const List<int>& getReadyDate() const { return propInfo; }
    bool hasReadyProp(int slot) const { return propInfo.at(slot) != 0; }
    /// The screen point that the briefing grows from.
    void setTaskPostion(Vec2 point) { taskPosition_ = point; }
    Vec2 getTaskPostion() const { return taskPosition_; }

    // The last fight.

    /// Settles a fight of the chosen raid into the result fields, and counts its kills, bosses and gold monsters
    /// beyond it. It grants nothing.
    void Initers(const BattleStatistics& fight);
    void setisWin(Outcome outcome) { winLoss = outcome; }
    Outcome getisWin() const { return winLoss; }
    /// Whether the last settlement raised the player's level.
    void setgxsj(bool levelledUp) { levelledUp_ = levelledUp; }
    bool getgxsj() const { return levelledUp_; }

    // Counting.

    /// Adds to the lifetime kills and to their mission.
    void setkillZombies(int count);
    /// Adds to the lifetime boss kills.
    void setkillboss(int count) { boss += count; }
    /// Adds to the mission of gold monsters killed.
    void setgoldZombies(int count);
    /// Adds to the mission of grenades thrown.
    void setHandgrenades(int count);

    // What the player has.

    /// The stored count of each battle prop, by slot.
    List<int> getProps() const;
    void setProps(const List<int>& counts);
    /// The player's level as of the last LoadData().
    int getlevel() const { return level; }
    /// The ids of the guns owned now, ascending, but for the two given.
    std::vector<int> getunLockGun(int firstGun, int secondGun);
    /// The furthest of the three map tracks.
    int CheckpointMax() const;

    // Badges: what the player's level has put on sale, and the player has neither bought nor seen.

    int getGun() const;
    /// Marks those guns as seen, and stores that.
    void setGun();
    int getpartner() const;
    /// Marks those mercenaries as seen, and stores that.
    void setpartner();

    // Missions.

    /// Adds to a mission's counter, and stores the counters.
    void setDayTask(int missionId, int amount);
    /// Replaces a mission's counter, in the working copy only.
    void setDayTask1(int missionId, int value) { DayTask.at(missionId) = value; }
    /// Stores the counters.
    void SaveDayTask();
    /// The working counters and stages themselves, by mission id.
    List<int>& getDayTask() { return DayTask; }
    List<int>& getUnlockDayTask() { return UnlockDayTask; }
    /// Starts the daily missions afresh, and stores counters and stages.
    void IniterDayTask();
    /// One of mission_state, or else the whole percentage of the current stage, 0 to 99.
    int getTask(int missionId) const;
    /// How many missions can be claimed.
    int getTaskNum() const;

    // Achievements.

    /// Works out the percentage of each running achievement, and makes the complete ones claimable.
    void setCJAchievement();
    /// Those percentages by achievement id; nothing for one that was no longer running.
    const List<std::optional<double>>& getAchievement() const { return Achievement; }
    /// The working states themselves, by achievement id; see achievement_state.
    List<int>& getchievement() { return chievement; }
    /// How many achievements can be claimed.
    int getchievementNum() const;

private:
    double percentOf(const AchievementConfig& achievement) const;

    UserManager& user_;
    const TotalData& data_;

    int CurrentCheckpoint = 0;
    ChosenRaid GameConfigDate;
    List<int> propInfo = List<int>::filled(prop_slot::kCount, 0);
    Vec2 taskPosition_;
    bool levelledUp_ = false;
    List<std::optional<double>> Achievement;

    // The working copies.
    int level = 0;
    int Zombies = 0;  ///< Lifetime kills.
    int boss = 0;     ///< Lifetime boss kills.
    List<int> DayTask;
    List<int> UnlockDayTask;
    List<int> chievement;
    List<int> Lock;
    List<int> MercenaryData;
    List<int> GunToview;
    List<int> PartnerToview;
    List<int> CheckpointData;
};

}  // namespace mg
