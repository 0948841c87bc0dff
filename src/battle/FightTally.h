#pragma once

#include <vector>

#include "battle/shooting/Combo.h"
#include "data/config/Ids.h"

namespace mg {

/// What the player has done and earned in one fight, written through these operations alone. Nothing of it is
/// granted or counted beyond the fight before the fight hands it over whole.
class FightTally final {
public:
    /// A round taken from the magazine, whether or not the gun fired it.
    void countShot() { ++shots_; }
    /// A pellet or shell of the player's that found a target.
    void countHit() { ++hits_; }
    /// A head hit of the player's on a walking enemy, which builds the chain.
    void countHeadshot() { combo_.addHeadshot(); }
    /// Runs the chain's window down by one tick.
    void tickCombo() { combo_.tick(); }
    /// The cash of a head hit, the player's or the ally's.
    void payHeadshot(int dollars) { headshotDollars_ += dollars; }
    /// The cash that a gold monster sheds at a hit, which counts with the kills'.
    void payGold(int dollars) { killDollars_ += dollars; }
    /// A kill, with what the target's record pays for it.
    void countKill(int dollars, int experience);
    /// A walking enemy that was killed was a boss.
    void countBoss() { ++bosses_; }
    /// A walking enemy that was killed was a gold monster.
    void countGoldMonster() { ++goldMonsters_; }
    /// A drop, which the results grant.
    void countDrop(int itemId, int count) { drops_.push_back({itemId, count}); }

    /// Rounds fired.
    int shots() const { return shots_; }
    /// Hits, which may outnumber the rounds.
    int hits() const { return hits_; }
    const Combo& combo() const { return combo_; }
    int kills() const { return kills_; }
    int bosses() const { return bosses_; }
    int goldMonsters() const { return goldMonsters_; }
    /// For kills and head hits, and from gold monsters.
    int dollars() const { return killDollars_ + headshotDollars_; }
    int experience() const { return experience_; }
    /// One entry a drop.
    const std::vector<ItemAmount>& drops() const { return drops_; }

private:
    int shots_ = 0;
    int hits_ = 0;
    Combo combo_;
    int kills_ = 0;
    int bosses_ = 0;
    int goldMonsters_ = 0;
    int killDollars_ = 0;
    int headshotDollars_ = 0;
    int experience_ = 0;
    std::vector<ItemAmount> drops_;
};

inline void FightTally::countKill(int dollars, int experience) {
    ++kills_;
    killDollars_ += dollars;
    experience_ += experience;
}

}  // namespace mg
