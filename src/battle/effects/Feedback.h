#pragma once

#include <string>

#include "engine/base/Geometry.h"

// The sounds and flip-book effects with which a fight answers what happens in it.

namespace mg {

class Node;
struct BattleServices;

namespace effect {

inline constexpr const char* kBlast = "effect_boom";
inline constexpr const char* kShellHit = "effect_Grenade_hurt";
inline constexpr const char* kShellMiss = "effect_Grenade_no_hurt";
inline constexpr const char* kFloorMiss = "effect_nohurt_floor";
inline constexpr const char* kWallMiss = "effect_nohurt";

}  // namespace effect

inline constexpr const char* kBlastSound = "FightBoom.mp3";
inline constexpr const char* kEmptyMagazineSound = "emptyBulletSound.mp3";

/// A z-order among the picture's children that no enemy reaches.
inline constexpr int kOverEnemies = 1000;
/// The z-order of a hit's effect among a figure's children.
inline constexpr int kOnFigure = 100;

/// One play of an effect, in the space of the node that it joins.
struct EffectPlay {
    std::string name;
    Vec2 position;
    double secondsPerFrame = 0;
    int zOrder = 0;
    double scale = 1;
};

/// The numbered muzzle flashes that a shooter picks from, and their size on its figure.
struct MuzzleFlashes {
    int first;
    int last;
    double scale;
};

inline constexpr MuzzleFlashes kGunFlashes{1, 5, 1};
inline constexpr MuzzleFlashes kAllyFlashes{6, 8, 0.3};

std::string muzzleFlashName(int number);

/// The file of a monster's hit sound, which its record names without an extension. No name gives no file.
std::string hitSoundFile(const std::string& name);

std::string soundPath(const std::string& file);

/// Plays a file of the sound folder once. An empty name plays nothing.
void playSound(const BattleServices& services, const std::string& file);

/// Plays an effect once, after which it removes itself.
void playEffect(const BattleServices& services, Node& parent, const EffectPlay& play);

/// Plays a random flash behind a figure. `muzzlePoint` counts from the lower left corner of its content.
void flashMuzzle(const BattleServices& services, Node& figure, Vec2 muzzlePoint, const MuzzleFlashes& flashes);

}  // namespace mg
