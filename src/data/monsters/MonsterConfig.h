#pragma once

#include "data/monsters/HitShapes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace mg {

enum class MonsterType { Walker = 1, Shooter = 3, Gold = 4, BonusTarget = 5 };
enum class AttackType { Melee = 0, Ranged = 2 };

/// The colour that a monster's armature is multiplied by.
struct MonsterColor {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;

    bool operator==(const MonsterColor&) const = default;
};

/// How a monster crosses the field.
struct MoveRule {
    int zigzag = 0;  ///< The sideways swing of its path, in pixels.
    int hop = 0;     ///< Above 0 it hops from point to point; the size does not matter.
};

/// One outcome of a drop. A roll from 0 to 100 takes the last entry whose threshold lies below it.
struct DropEntry {
    int threshold = 0;
    int itemId = 0;
    int count = 0;
};

/// One kind of enemy: its model, combat values, rewards and sounds. Records never change, so a
/// spawned enemy refers to its record and keeps only its own blood.
struct MonsterConfig {
    int id = 0;
    std::string model;  ///< The name of its armature.
    HurtTable collisionPoint;
    HeadTable headshotArea;
    MonsterColor monsterColor;
    MonsterType monsterType = MonsterType::Walker;
    bool boss = false;

    int blood = 0;  ///< Hit points.
    int harm = 0;   ///< What one attack costs the player.
    AttackType attackType = AttackType::Melee;
    int attackTime = 0;  ///< Seconds between attacks.
    int speed = 0;
    MoveRule moveRule;
    double headDefenseValue = 1;  ///< Multiplies the damage of a head hit.
    double bodyDefenseValue = 1;  ///< Multiplies the damage of a body hit.

    int deathRrewardDollar = 0;
    int deathRrewardEXP = 0;
    int headshotDollar = 0;       ///< Paid at every head hit.
    int goldMonsterblood = 0;     ///< The blood that a gold monster must have lost before hits pay.
    int goldMonsterDollar = 0;    ///< What a hit on a gold monster pays.
    int dropItemProbability = 0;  ///< Any value above 0 rolls a drop at every death.
    std::vector<DropEntry> dropItemId;

    /// What a drop roll from 0 to 100 gives: the last entry whose threshold lies below it, or none.
    const DropEntry* dropFor(int roll) const {
        const DropEntry* drop = nullptr;
        for (const DropEntry& entry : dropItemId) {
            if (entry.threshold < roll) drop = &entry;
        }
        return drop;
    }

    std::string headshotEffect1 = "effect_headshoot_no";  ///< The effect of a body hit.
    std::string headshotEffect2 = "effect_headshoot";     ///< The effect of a head hit.
    std::string headshotSound1;                           ///< The sound of a head hit, without extension.
    std::string headshotSound2;                           ///< The sound of a body hit; empty for none.
    std::string deathSound;                               ///< A file name with its extension.
    std::string attackSound;                              ///< Likewise; played when a flying target is hit.

    // Carried, and read by nothing.
    int harmSize = 0;
    int headshotComboDollar = 20;
    int dropItemValue = 0;
    int Special = 0;
    std::string headshotShowPng;
    std::string RemoteBulletPng;
};

}  // namespace mg
