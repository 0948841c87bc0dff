#pragma once

#include <vector>

#include "data/List.h"
#include "data/config/Globals.h"
#include "data/config/Ids.h"
#include "data/config/Partners.h"
#include "data/raids/Checkpoints.h"

namespace mg {

struct RaidConfig;

enum class Outcome { Won = 0, Lost = 1 };

/// What a fight reports when it ends.
struct BattleStatistics {
    int shots = 0;
    int hits = 0;
    int headshots = 0;
    int bestCombo = 0;
    int kills = 0;
    double health = 0;  ///< What the player has left, 0 to 100.
    std::vector<ItemAmount> drops{};
    Outcome outcome = Outcome::Lost;
    int dollars = 0;
    int experience = 0;
    int seconds = 0;
    SkillType allySkill = SkillType::None;  ///< That of the mercenary who came along, if any did.
    double allySkillValue = 0;
    // Counted beyond the fight, and not rated.
    int bosses = 0;        ///< Bosses killed.
    int goldMonsters = 0;  ///< Gold monsters killed.
};

/// A fight's rating and rewards. The `font` fields are named after the labels of the results window.
struct SettlementResult {
    static constexpr int kWorstRank = 5;

    Outcome winLoss = Outcome::Lost;
    int rank = kWorstRank;              ///< 1 is the best.
    int font2 = 0;                      ///< Experience gained.
    int font3 = 0;                      ///< Shots fired.
    int font4 = 0;                      ///< Hits.
    int font5 = 0;                      ///< Headshots.
    int font6 = 0;                      ///< The best combo.
    int font7 = 0;                      ///< Kills.
    int font8 = 0;                      ///< The rank's bonus, in percent.
    int font9 = 0;                      ///< Dollars before that bonus.
    int font10 = 0;                     ///< Gold bars gained.
    int font11 = 0;                     ///< Extra dollars from the battle prop and the mercenary's skill.
    int font12 = 0;                     ///< Dollars after the rank's bonus.
    int getMoney = 0;                   ///< The dollars to grant: `font11` and `font12`.
    std::vector<ItemAmount> propTable;  ///< The drops, in the order in which they fell.
};

/// The rank that a fight earns: that of the first of the raid's score ranges whose low bound its score reaches.
int rankOf(const BattleStatistics& fight, const RaidConfig& raid);

/// Works out a fight's rewards, and grants none of them. `readyProps` holds an item id or 0 for each prop slot.
SettlementResult settle(const BattleStatistics& fight, const RaidConfig& raid, RaidMode mode,
                        const List<int>& readyProps, const GlobalConfig& global);

}  // namespace mg
