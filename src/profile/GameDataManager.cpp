/*
 * Holds the player's progress in working fields, which LoadData() fills from user_, and works out
 * from them fight results, daily missions, badges and the guns and mercenaries newly on sale.
 * Mission counts are stored at each change, but kill totals wait for saveData(). A raid must be
 * chosen before Initers() settles a fight, and setCJAchievement() must run before
 * getchievementNum() can count badges newly reached.
 */
#include "profile/GameDataManager.h"

#include <algorithm>
#include <stdexcept>

#include "data/TotalData.h"
#include "profile/UserManager.h"

namespace mg {

namespace {

/// The ids of the guns or mercenaries that a badge counts.
template <typename Record>
std::vector<int> newlyOnSale(const Table<Record>& table, int playerLevel, const List<int>& levels,
                             const List<int>& seen) {
    std::vector<int> ids;
    for (const Record& record : table) {
        // A record counts while the player's level allows it, it is not owned and it has not been
        // looked at, so buying or viewing it takes it off the list.
        if (playerLevel >= record.unlockLevel && levels.at(record.id) == 0 && seen.at(record.id) == 0) {
            ids.push_back(record.id);
        }
    }
    return ids;
}

}  // namespace

void GameDataManager::Initer() {
    setCurrentCheckpoint(0);
    // Assigns only the SettlementResult part of this object, which clears the last fight's result
    // and leaves the other fields alone.
    static_cast<SettlementResult&>(*this) = {};
    levelledUp_ = false;
    LoadData();
}

void GameDataManager::LoadData() {
    level = user_.getlevel();
    Zombies = user_.getkillZombies();
    boss = user_.getkillboss();
    DayTask = user_.getDayTask();
    UnlockDayTask = user_.getUnlockDayTask();
    chievement = user_.getachievement();
    Lock = user_.getLock();
    MercenaryData = user_.getMercenaryData();
    GunToview = user_.getGunToview();
    PartnerToview = user_.getPartnerToview();
    CheckpointData = user_.getCheckpointData();
}

// DayTask is not written here because setDayTask() stores it at once, nor are the gun and
// mercenary levels, which the methods here only read.
void GameDataManager::saveData() {
    user_.setkillboss(boss);
    user_.setkillZombies(Zombies);
    user_.setUnlockDayTask(UnlockDayTask);
    user_.setachievement(chievement);
}

// Falls back to story mode on each call, so another mode has to be set afterwards.
void GameDataManager::setCurrentCheckpoint(int checkpoint) {
    CurrentCheckpoint = checkpoint;
    GameConfigDate.mode = RaidMode::Story;
}

void GameDataManager::Initers(const BattleStatistics& fight) {
    const auto [raid, mode] = GameConfigDate;
    if (!raid) throw std::logic_error("a fight cannot be settled before a raid is chosen");
    static_cast<SettlementResult&>(*this) = settle(fight, *raid, mode, propInfo, data_.global());
    setkillZombies(fight.kills);
    setkillboss(fight.bosses);
    if (fight.goldMonsters > 0) setgoldZombies(fight.goldMonsters);
}

void GameDataManager::setkillZombies(int count) {
    Zombies += count;
    setDayTask(mission::kKills, count);
}

void GameDataManager::setgoldZombies(int count) {
    setDayTask(mission::kGoldMonsters, count);
}

void GameDataManager::setHandgrenades(int count) {
    setDayTask(mission::kGrenades, count);
}

List<int> GameDataManager::getProps() const {
    return user_.getProps();
}

void GameDataManager::setProps(const List<int>& counts) {
    user_.setProps(counts);
}

std::vector<int> GameDataManager::getunLockGun(int firstGun, int secondGun) {
    // Read again because Deals and GameCom change gun levels through user_, not through this
    // class.
    Lock = user_.getLock();
    std::vector<int> guns;
    for (int id = 1; id <= Lock.size(); ++id) {
        // Ids start at 1, so passing 0 for an empty slot leaves out nothing.
        if (Lock.at(id) > 0 && id != firstGun && id != secondGun) guns.push_back(id);
    }
    return guns;
}

int GameDataManager::CheckpointMax() const {
    return std::max({CheckpointData.at(1), CheckpointData.at(2), CheckpointData.at(3)});
}

int GameDataManager::getGun() const {
    return static_cast<int>(newlyOnSale(data_.data_gunConfigs, level, Lock, GunToview).size());
}

void GameDataManager::setGun() {
    // The list of ids is complete before the loop starts, so marking entries does not disturb it.
    // Afterwards getGun() gives 0 until another gun comes on sale.
    for (const int id : newlyOnSale(data_.data_gunConfigs, level, Lock, GunToview)) GunToview.at(id) = 1;
    user_.setGunToview(GunToview);
}

int GameDataManager::getpartner() const {
    return static_cast<int>(newlyOnSale(data_.data_partnerConfigs, level, MercenaryData, PartnerToview).size());
}

void GameDataManager::setpartner() {
    for (const int id : newlyOnSale(data_.data_partnerConfigs, level, MercenaryData, PartnerToview)) {
        PartnerToview.at(id) = 1;
    }
    user_.setPartnerToview(PartnerToview);
}

// Adds to the count despite its name: 12 with an amount of 5 becomes 17.
void GameDataManager::setDayTask(int missionId, int amount) {
    DayTask.at(missionId) += amount;
    SaveDayTask();
}

void GameDataManager::SaveDayTask() {
    user_.setDayTask(DayTask);
}

void GameDataManager::IniterDayTask() {
    for (const MissionConfig& config : data_.data_missionConfigs) {
        if (!config.Repeat) continue;
        DayTask.at(config.id) = 0;
        UnlockDayTask.at(config.id) = 1;
    }
    SaveDayTask();
    user_.setUnlockDayTask(UnlockDayTask);
}

int GameDataManager::getTask(int missionId) const {
    const MissionConfig& config = data_.data_missionConfigs.at(missionId);
    const int stage = UnlockDayTask.at(missionId);
    // The stage is tested first because a stage past the last one has no entry in opening.
    if (stage > config.stages() || CheckpointMax() < config.opening.at(stage)) return mission_state::kClosed;

    const int target = config.value.at(stage);
    // Here the target is the id of a battle prop, not a number to reach, so there is no percentage
    // in between.
    if (config.type == MissionType::OwnProp) {
        return getProps().at(item::slotOfProp(target)) > 0 ? mission_state::kClaimable : 0;
    }
    const int count = DayTask.at(missionId);
    // Whole percent, rounded down: 7 of 20 gives 35, and 199 of 200 gives 99. A target of 0 is met
    // at once, so it is not divided by.
    return count >= target ? mission_state::kClaimable : count * 100 / target;
}

int GameDataManager::getTaskNum() const {
    const auto claimable = [this](const MissionConfig& config) {
        return getTask(config.id) == mission_state::kClaimable;
    };
    return static_cast<int>(std::ranges::count_if(data_.data_missionConfigs, claimable));
}

void GameDataManager::setCJAchievement() {
    Achievement = List<std::optional<double>>::filled(chievement.size(), std::nullopt);
    for (const AchievementConfig& config : data_.data_achievementConfigs) {
        // A badge that is not running keeps an empty entry. One that reaches 100 still shows it on
        // this pass, then turns claimable and is passed over on the next.
        if (chievement.at(config.id) != achievement_state::kRunning) continue;
        const double percent = std::min(percentOf(config), 100.0);
        Achievement.at(config.id) = percent;
        if (percent >= 100) chievement.at(config.id) = achievement_state::kClaimable;
    }
}

int GameDataManager::getchievementNum() const {
    return static_cast<int>(std::ranges::count(chievement, achievement_state::kClaimable));
}

double GameDataManager::percentOf(const AchievementConfig& achievement) const {
    // Multiplying first keeps whole percentages exact.
    switch (achievement.type) {
        case AchievementType::GunUpgraded: {
            // Level 1 is the gun as unlocked, so level 4 counts 3 upgrades, which is 50 percent of
            // a levelMax of 6. A gun not owned counts 0, not -1.
            const int upgrades = std::max(Lock.at(achievement.value) - 1, 0);
            return 100.0 * upgrades / data_.data_gunConfigs.at(achievement.value).levelMax;
        }
        case AchievementType::Kills: return 100.0 * Zombies / achievement.value;
        case AchievementType::BossKills: return 100.0 * boss / achievement.value;
        case AchievementType::PropBought: break;  // The shop makes these claimable.
    }
    return 0;
}

}  // namespace mg
