#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "engine/base/Geometry.h"

#include <string>

namespace mg {

/// The values of a gun that an upgrade changes.
struct GunProperties {
    int harm = 0;                     ///< The damage of one pellet.
    int accuracy1 = 0;                ///< The first shot's spread on each axis, in screen pixels.
    int Frequency = 0;                ///< Frames from one shot to the next.
    double bulletPackChangeTime = 0;  ///< Seconds that a reload takes.
    double Crit = 0;                  ///< The chance of a critical hit, 0 to 1.
    int bulletPack = 0;               ///< The size of the magazine.
};

/// What the weapons screen shows at one gun level: five bars in percent, and the size of an ammunition purchase.
struct GunBars {
    int damage = 0;
    int accuracy = 0;
    int fireRate = 0;
    int reload = 0;
    int critical = 0;
    int roundsPerPurchase = 0;
};

/// A gun. Its level is 0 while it is not owned, 1 once unlocked and at most `levelMax` + 1.
struct GunConfig {
    int id = 0;
    std::string name{};
    std::string model{};  ///< The first-person armature.
    int unlockLevel = 0;  ///< The player level from which it costs dollars; below, it costs gold bars.
    int unlockDollar = 0;
    int unlockGold = 0;
    int levelMax = 0;               ///< The number of upgrades.
    List<int> updateDollarArray{};  ///< By gun level, the price of the next upgrade.
    int bulletInitialValue = 0;     ///< The reserve that unlocking gives.
    int bulletPackDollar = 0;       ///< The price of one ammunition purchase.

    // The gun's own values, which a lent gun fights with. See GunProperties and propertiesAt().
    int harm = 0;
    int accuracy1 = 0;
    int accuracy2 = 0;  ///< The spread of every later shot of a burst, at any level.
    int Frequency = 0;
    double bulletPackChangeTime = 0;
    double Crit = 0;
    int bulletPack = 0;  ///< Also the rounds in one unit of the gun's ammunition item.

    int bulletNumber = 1;            ///< Pellets per shot; 0 is one explosive shot.
    double headshotDamageValue = 0;  ///< The factor on a head hit's damage.
    int superheatStart = 0;          ///< Shots in a fight before the gun starts to heat.
    int superheatGrowth = 0;         ///< Shots per point of heat.
    double superheatCD = 0;          ///< Points of heat lost at each cooling tick.
    int superheatRepair = 0;         ///< Dollars per point of heat cleared.
    Vec2 muzzlePoint{};              ///< From the model's lower left corner.
    std::string fightSound{};        ///< Under "sounds/", like the next two.
    std::string reloadSound = "reloadSound.mp3";
    std::string emptyBulletSound = "emptyBulletSound.mp3";
    List<GunProperties> updatePropertyArray{};  ///< By gun level.
    List<GunBars> updateProportion{};           ///< By gun level.
    int LanguageDescription = 0;
    std::string Description{};

    // Design figures that neither the fight nor the screens consult.
    std::string showImagepng1{};
    std::string showImagepng2{};
    int harmsize = 0;

    /// The values that the gun fights with at a level. Level 0, a gun that is only lent, has the record's own.
    GunProperties propertiesAt(int level) const;
    int topLevel() const { return levelMax + 1; }
};

Table<GunConfig> makeGunConfigs();

}  // namespace mg
