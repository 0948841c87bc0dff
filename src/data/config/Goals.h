#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "data/config/Guns.h"
#include "data/config/Ids.h"

#include <string>

namespace mg {

/// The ids of the missions that something counts towards.
namespace mission {

inline constexpr int kKills = 1;
inline constexpr int kExperience = 2;
inline constexpr int kGunUpgrades = 3;
inline constexpr int kShares = 4;
inline constexpr int kGrenades = 5;
inline constexpr int kLotteryDraws = 6;
inline constexpr int kGunsUnlocked = 7;
inline constexpr int kEndlessRuns = 9;
inline constexpr int kGoldMonsters = 11;

}  // namespace mission

enum class MissionType {
    Counter = 1,
    GoldMonsters,  ///< Counted like any other counter.
    OwnProp,       ///< The target is the item id of a battle prop to own.
};

/// A mission: a ladder of stages. Its lists have one entry for each stage.
struct MissionConfig {
    int id = 0;
    bool Repeat = false;  ///< Starts again each day.
    MissionType type = MissionType::Counter;
    List<int> value{};  ///< The targets.
    List<Currency> rewardType{};
    List<int> rewardValue{};
    List<int> opening{};  ///< The checkpoint that the furthest map track must have reached.
    int Languageinfo = 0;
    List<std::string> info{};

    int stages() const { return value.size(); }
};

enum class AchievementType {
    GunUpgraded = 1,  ///< The gun with the achievement's id is at its top level.
    Kills,
    BossKills,
    PropBought,  ///< The shop has sold a battle prop; see achievementOfPropSlot().
};

/// An achievement: one goal with one reward.
struct AchievementConfig {
    int id = 0;
    AchievementType type = AchievementType::GunUpgraded;
    int value = 0;  ///< The gun id, or the count to reach.
    Currency rewardType = Currency::None;
    int rewardValue = 0;
    std::string iconPng{};  ///< The badge under "CUI/game/ImageView/chenjiu/", or the name of the gun.
    int Languagename = 0;
    int Languageinfo = 0;
    std::string name{};
    std::string info{};
};

/// The id of the achievement for buying the battle prop of a slot.
constexpr int achievementOfPropSlot(int slot) {
    return slot + 25;
}

Table<MissionConfig> makeMissionConfigs();
Table<AchievementConfig> makeAchievementConfigs(const Table<GunConfig>& guns);

}  // namespace mg
