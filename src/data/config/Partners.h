#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "engine/base/Geometry.h"

#include <string>

namespace mg {

/// What a mercenary does for the player beside shooting, and what its `skillValue` means.
enum class SkillType {
    None = 0,
    Heal,          ///< Health added to the player's each second.
    Shield,        ///< The factor on damage that reaches the player's health.
    Damage,        ///< The factor on the player's shots at walking and jumping enemies.
    ExtraDollars,  ///< The factor of the rated dollars that is paid on top.
};

/// A mercenary's fighting values at one level.
struct PartnerProperties {
    int health = 0;
    int damage = 0;
    double hitChance = 0;
    int cadence = 0;  ///< Frames of rest between two shots.
    double reloadSeconds = 0;
    double headshotChance = 0;
};

/// The bars of a mercenary's card at one level, in percent.
struct PartnerBars {
    int health = 0;
    int damage = 0;
    int hitChance = 0;
    int fireRate = 0;
    int reload = 0;
    int headshotChance = 0;
};

/// A mercenary. Its level is 0 while it is not hired, then 1 to kTopLevel.
struct PartnerConfig {
    /// The lists hold values for one level more, which is not on sale.
    static constexpr int kTopLevel = 5;

    int id = 0;
    std::string model{};          ///< The armature is "pelterno_" and this.
    std::string showImagepng1{};  ///< The portrait under "CUI/game/ImageView/head/", without ".png".
    int Languagename = 0;
    int LanguageDescription = 0;
    int unlockLevel = 0;  ///< The player level from which it costs dollars; below, it costs gold bars.
    int unlockDollar = 0;
    int unlockGold = 0;
    List<int> updateDollarArray{};   ///< By level, the price of the next upgrade.
    int bulletPack = 0;              ///< Shots before a reload.
    double headshotDamageValue = 0;  ///< The factor on a head hit's damage.
    SkillType skillType = SkillType::None;
    double skillValue = 0;
    std::string fightSound{};                       ///< Under "sounds/".
    Vec2 muzzlePoint{};                             ///< From the model's lower left corner.
    List<PartnerProperties> updatePropertyArray{};  ///< By level.
    List<PartnerBars> updateProportion{};           ///< By level.
    std::string name{};
    std::string Description{};
};

Table<PartnerConfig> makePartnerConfigs();

}  // namespace mg
