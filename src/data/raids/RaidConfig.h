#pragma once

#include "data/Point.h"
#include "data/raids/Checkpoints.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace mg {

enum class RaidType { Normal = 1, Boss = 2, Endless = 3, Bonus = 4 };
enum class WinMode { Kills = 1, Time = 2 };

/// The ids of the monsters that enter a fight together, in the order in which they are spawned.
using WaveGroup = std::vector<int>;

/// A wave and the fight second at which it comes.
struct Wave {
    int second = 0;
    WaveGroup group;
};

/// A warning and the fight second at which it is given.
struct RaidWarning {
    int second = 0;
    std::string image = "warning.png";  ///< Read by nothing.
    std::string sound = "warning.mp3";
};

/// The scores, both ends included, that earn one rank.
struct ScoreBand {
    int min = 0;
    int max = 0;
};

/// Where a raid's monsters appear and where they head, in pixels of the scene picture.
struct SpawnLayout {
    /// The left and right end of the attack line, then those of the spawn line.
    std::array<Point, 4> referencePoint;
    std::vector<Point> monsterBorthPoint;  ///< Offsets along the spawn line, before perspective.
    std::vector<Point> firstAttackPoint;   ///< Offsets from the attack line's left end.

    // Carried, and read by nothing.
    std::vector<Point> secondAttackPoint;
    Point bossAttackPoint;
    int referenceHeight = 500;

    /// How many times longer the attack line is than the spawn line.
    double depthRatio() const {
        return static_cast<double>(referencePoint[1].x - referencePoint[0].x) /
               (referencePoint[3].x - referencePoint[2].x);
    }
};

/// One fight that the player can choose: a story checkpoint, a bonus raid or the endless raid.
struct RaidConfig : SpawnLayout {
    int id = 0;
    RaidType raidType = RaidType::Normal;
    std::string mapName;  ///< The scene picture and its hit map.
    int difficulty = 0;   ///< The stars lit in the briefing, of five.
    int weaponId = 0;     ///< The gun that the briefing suggests.
    WinMode winMode = WinMode::Kills;
    int winModeValue = 0;           ///< The kills, or the fight second, that win.
    std::vector<Wave> times;        ///< Not sorted; read it through waveAt.
    std::vector<RaidWarning> warm;  ///< Not sorted; read it through warningAt.

    int monsterInfoID = 0;  ///< The monster previewed before the fight, or 0.
    std::string monsterInfo;
    int LanguagemonsterInfo = 0;  ///< The id of the text that fills monsterInfo.
    std::string raidInfo;
    int LanguageraidInfo = 0;  ///< The id of the text that fills raidInfo.

    std::array<ScoreBand, 4> raidScore;  ///< Ranks 1 to 4.
    int raidRewardDollar = 0;
    int raidRewardEXP = 0;
    int raidRewardGold = 0;
    Point mainPonit;  ///< The checkpoint's button on its page of the stage map.

    int freeGun = 0;            ///< The gun that a bonus raid lends, or 0.
    std::vector<int> freeItem;  ///< The battle props that a bonus raid lends, by item id.

    // Carried, and read by nothing.
    std::optional<std::array<int, 3>> raidObject;
    int free = 0;

    /// The first wave listed for a fight second, or null. A later one of the same second never comes.
    const Wave* waveAt(int second) const;
    /// The first warning listed for a fight second, or null.
    const RaidWarning* warningAt(int second) const;
};

}  // namespace mg
