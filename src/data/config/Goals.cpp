/*
 * Builds the mission ladders and the single-goal achievements as rows of numbers and text ids. A
 * mission names one currency, which row() repeats for its stages. Achievements with fixed goals
 * start at id 16, and the guns of the catalogue fill the ids below, so the gun table has to exist
 * first.
 */
#include "data/config/Goals.h"

namespace mg {

namespace {

using enum Currency;

constexpr bool kDaily = true;
constexpr bool kOnce = false;

// MissionConfig::stages() reads the length of `value` alone, so `targets`, `rewards` and
// `openings` must be equally long. The five targets of mission 2 give five entries of Dollars.
MissionConfig row(int id, bool daily, MissionType type, const List<int>& targets, Currency currency,
                  const List<int>& rewards, const List<int>& openings, int text) {
    return {.id = id,
            .Repeat = daily,
            .type = type,
            .value = targets,
            .rewardType = List<Currency>::filled(targets.size(), currency),
            .rewardValue = rewards,
            .opening = openings,
            .Languageinfo = text};
}

}  // namespace

// The constants in the `mission` namespace refer to these rows by id, such as kGoldMonsters to row
// 11, so both must be renumbered together. Openings may differ by stage: mission 4 opens its
// stages at checkpoints 6, 9 and 12. The one-time missions wait for 150, the last checkpoint of
// the ten map pages (10 * 5 * 3).
Table<MissionConfig> makeMissionConfigs() {
    using enum MissionType;
    // clang-format off
    return {
        row(1, kDaily, Counter, {10, 300, 600}, Dollars, {500, 2000, 3000}, {1, 1, 1}, 602),
        row(2, kDaily, Counter, {500, 1000, 2000, 4000, 6000}, Dollars, {500, 1000, 2000, 4000, 5000}, {2, 2, 2, 2, 2}, 603),
        row(3, kDaily, Counter, {2, 4, 6}, Dollars, {500, 3000, 5000}, {4, 4, 4}, 604),
        row(4, kDaily, Counter, {2, 4, 6}, Dollars, {1000, 3000, 5000}, {6, 9, 12}, 606),
        row(5, kDaily, Counter, {4, 6, 8}, Gold, {2, 2, 5}, {8, 8, 15}, 607),
        row(6, kDaily, Counter, {2, 3, 4}, Dollars, {2000, 3000, 4000}, {12, 17, 22}, 608),
        row(7, kDaily, Counter, {10, 18, 30}, Dollars, {1000, 3000, 5000}, {15, 20, 25}, 609),
        row(8, kDaily, Counter, {1, 3, 5}, Gold, {2, 5, 5}, {25, 30, 35}, 610),
        row(9, kDaily, Counter, {1, 3, 5}, Gold, {2, 2, 5}, {30, 35, 40}, 611),
        row(10, kOnce, Counter, {500, 2000, 5000}, Dollars, {3000, 5000, 8000}, {150, 150, 150}, 612),
        row(11, kOnce, GoldMonsters, {2, 5, 8}, Dollars, {3000, 5000, 8000}, {150, 150, 150}, 613),
        row(12, kOnce, Counter, {5, 20, 50}, Dollars, {3000, 5000, 10000}, {150, 150, 150}, 614),
        row(13, kOnce, OwnProp, {11}, Dollars, {2000}, {150}, 615),
        row(14, kOnce, OwnProp, {12}, Gold, {5}, {150}, 616),
        row(15, kOnce, OwnProp, {5}, Gold, {20}, {150}, 617),
    };
    // clang-format on
}

// Ids 26 to 33 must agree with achievementOfPropSlot(), which gives 26 for slot 1 and 33 for slot
// 8.
Table<AchievementConfig> makeAchievementConfigs(const Table<GunConfig>& guns) {
    using enum AchievementType;
    // clang-format off
    Table<AchievementConfig> achievements{
        // id, type, target, reward, badge, title, description
        {16, Kills, 1, Dollars, 500, "1.png", 1139, 1159},
        {17, Kills, 50, Dollars, 1000, "2.png", 1142, 1160},
        {18, Kills, 200, Dollars, 3000, "3.png", 1143, 1161},
        {19, Kills, 500, Dollars, 5000, "4.png", 1144, 1162},
        {20, Kills, 2000, Dollars, 10000, "5.png", 1145, 1163},
        {21, Kills, 5000, Dollars, 20000, "12.png", 1146, 1164},
        {22, BossKills, 1, Dollars, 2000, "17.png", 1147, 1165},
        {23, BossKills, 5, Dollars, 5000, "6.png", 1148, 1166},
        {24, BossKills, 20, Dollars, 10000, "8.png", 1149, 1167},
        {25, BossKills, 50, Dollars, 50000, "10.png", 1150, 1168},
        {26, PropBought, 3, Gold, 100, "7.png", 1151, 1169},
        {27, PropBought, 1, Gold, 30, "14.png", 1152, 1170},
        {28, PropBought, 2, Gold, 50, "18.png", 1153, 1171},
        {29, PropBought, 4, Gold, 2, "13.png", 1154, 1172},
        {30, PropBought, 5, Gold, 2, "15.png", 1155, 1173},
        {31, PropBought, 6, Gold, 2, "16.png", 1156, 1174},
        {32, PropBought, 7, Gold, 2, "9.png", 1157, 1175},
        {33, PropBought, 8, Gold, 2, "11.png", 1158, 1176},
    };
    // clang-format on

    // The ids below those belong to the guns.
    const List<int> dollarsByGun{1000,  2500,  3000,  4500,  10000, 13000,  30000, 25000,
                                 28000, 35000, 40000, 50000, 65000, 200000, 400000};
    // Table::add replaces a record of the same id, so gun ids must stay below 16 to spare the kill
    // achievements. A new gun also needs its own amount in the list above. Text ids come in pairs:
    // gun 1 takes 1109 and 1110, gun 15 takes 1137 and 1138, just before the 1139 of achievement
    // 16.
    for (const GunConfig& gun : guns) {
        const int title = 1107 + 2 * gun.id;
        achievements.add({gun.id, GunUpgraded, gun.id, Dollars, dollarsByGun.at(gun.id), gun.name, title, title + 1});
    }
    return achievements;
}

}  // namespace mg
