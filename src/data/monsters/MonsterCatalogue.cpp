/*
 * Builds the monster records in one pass. For the ids up to the last chapter's boss, a roster
 * entry gives the hand-set values, while the role and the id's steps give harm, rewards and drops.
 * The bonus targets skip the roster and take fixed values. Both kinds start from makeFigure, which
 * finds the hit shapes by model name, so an unknown name throws std::out_of_range and no table is
 * returned.
 */
#include "data/monsters/MonsterCatalogue.h"

#include "data/IdStep.h"
#include "data/monsters/MonsterIds.h"
#include "data/monsters/MonsterRoster.h"
#include "data/monsters/MonsterSounds.h"
#include "data/raids/Checkpoints.h"

#include <algorithm>

namespace mg {
namespace {

constexpr int kAttackHarm = 10;

// Rewards rise with the id, often in the middle of a chapter.
constexpr IdStep kDeathDollars[] = {{1, 5},    {56, 10},  {110, 15}, {161, 20}, {215, 25},
                                    {266, 30}, {320, 35}, {371, 40}, {425, 45}, {476, 50}};
constexpr IdStep kHeadshotDollars[] = {{1, 10}, {161, 20}, {371, 40}};
// Unlike the dollars, experience also steps down: from 4 to 3 at ids 16 and 51, and from 5 to 4 at
// 85.
constexpr IdStep kDeathExperience[] = {{1, 4},    {16, 3},   {31, 4},   {51, 3},   {71, 4},   {81, 5},
                                       {85, 4},   {145, 5},  {180, 6},  {215, 7},  {250, 8},  {285, 9},
                                       {320, 10}, {355, 11}, {390, 13}, {425, 15}, {460, 18}, {495, 22}};
/// The ammunition item that a monster most often drops. The rarer drop is the next item.
constexpr IdStep kDroppedAmmunition[] = {{1, 53},   {55, 54},  {89, 55},  {143, 56}, {195, 57}, {265, 58},
                                         {318, 59}, {370, 60}, {423, 61}, {475, 62}, {528, 63}};
// Both values are above 0, so a monster with a drop list rolls at each death on either side of id
// 283.
constexpr IdStep kDropProbability[] = {{1, 99}, {283, 1}};

/// These shrug off body hits and are weak at the head.
constexpr int kArmoured[] = {75, 76, 77, 78, 79, 83, 105};
// Gold monsters drop ammunition and others do not, but for these two.
constexpr int kShooterWithDrop = 89;
constexpr int kGoldMonsterWithoutDrop = 90;

MonsterConfig makeFigure(int id, std::string_view shortModel) {
    MonsterConfig monster;
    monster.id = id;
    monster.model = "pelterno_";
    monster.model += shortModel;
    const HitShapes& shapes = hitShapesOf(monster.model);
    monster.collisionPoint = shapes.hurt;
    monster.headshotArea = shapes.head;
    return monster;
}

// Reads monsterType, so assignRole must have run first; otherwise a gold monster would be paid and
// stocked as a walker.
void assignRewards(MonsterConfig& monster) {
    const int id = monster.id;
    const bool gold = monster.monsterType == MonsterType::Gold;
    monster.deathRrewardDollar = stepValue(kDeathDollars, id);
    monster.deathRrewardEXP = stepValue(kDeathExperience, id);
    monster.headshotDollar = stepValue(kHeadshotDollars, id);
    if (gold) {
        monster.goldMonsterblood = 2;
        monster.goldMonsterDollar = monster.deathRrewardDollar;
    }
    // Reads as two rules: a gold monster drops unless it is 90, and another monster drops just
    // when it is 89.
    if (gold ? id != kGoldMonsterWithoutDrop : id == kShooterWithDrop) {
        const int item = stepValue(kDroppedAmmunition, id);
        monster.dropItemProbability = stepValue(kDropProbability, id);
        // The thresholds must ascend, because dropFor keeps the last one below the roll. For id 15
        // the item is 53: rolls 1 to 60 give five of 53, rolls 61 to 100 give three of 54, and a
        // roll of 0 gives nothing.
        monster.dropItemId = {{0, item, 5}, {60, item + 1, 3}};
    }
}

// A boss keeps the type Walker and the melee attack, so code that looks for bosses must test the
// flag and not the type.
void assignRole(MonsterConfig& monster, MonsterRole role) {
    monster.boss = role == MonsterRole::Boss;
    monster.harm = role == MonsterRole::Gold ? 0 : kAttackHarm;
    if (role == MonsterRole::Gold) monster.monsterType = MonsterType::Gold;
    if (role == MonsterRole::Shooter) {
        monster.monsterType = MonsterType::Shooter;
        monster.attackType = AttackType::Ranged;
    }
}

MonsterConfig makeMonster(int id) {
    const RosterEntry entry = rosterEntry(id);
    MonsterConfig monster = makeFigure(id, entry.model);
    monster.monsterColor = entry.color;
    monster.blood = entry.blood;
    monster.speed = entry.speed;
    monster.moveRule = entry.moveRule;
    monster.attackTime = entry.attackTime;
    // Armour goes by id and not by tint: 88 and 140 are cyan too but keep both factors at 1. Here
    // 100 damage becomes 150 at the head and 20 at the body.
    if (std::ranges::count(kArmoured, id) > 0) {
        monster.headDefenseValue = 1.5;
        monster.bodyDefenseValue = 0.2;
    }
    assignRole(monster, entry.role);
    assignRewards(monster);
    assignSounds(monster);
    return monster;
}

MonsterConfig makeBonusTarget(int id, std::string_view shortModel, int dollars) {
    MonsterConfig target = makeFigure(id, shortModel);
    target.monsterType = MonsterType::BonusTarget;
    target.blood = 50;
    target.speed = 15;
    target.deathRrewardDollar = dollars;
    target.deathRrewardEXP = 4;
    target.headshotDollar = 10;
    target.attackSound = "attackSound1.mp3";
    target.deathSound = "deathSoundw2.mp3";
    target.headshotSound1 = "headshotSound1_2";
    return target;
}

}  // namespace

Table<MonsterConfig> makeMonsterConfigs() {
    Table<MonsterConfig> monsters;
    for (int id = 1; id <= monsterIdAt(kChapterCount, kMonstersPerChapter); ++id) monsters.add(makeMonster(id));
    monsters.add(makeBonusTarget(kFirstBonusTarget, "monster10", 20));
    monsters.add(makeBonusTarget(kFirstBonusTarget + 1, "monster11", 40));
    monsters.add(makeBonusTarget(kFirstBonusTarget + 2, "monster14", 60));
    return monsters;
}

}  // namespace mg
