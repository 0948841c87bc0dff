#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/FightTally.h"
#include "battle/shooting/Arsenal.h"
#include "battle/shooting/Trigger.h"
#include "core/Timer.h"
#include "data/config/Partners.h"

namespace mg {

class Battle;
class BattleTarget;
class Hero;
class Mercenary;
struct BattleServices;
struct MonsterConfig;

/// The inside of a fight: it spawns the waves, owns the gun with its rounds and the ally, routes damage to the
/// player, keeps the tally, pauses and resumes everything, and hands the tally to the settlement at the end.
class GameSenceManager final {
public:
    explicit GameSenceManager(Battle& battle);
    ~GameSenceManager();

    /// Clears the tally and starts the frame and combo ticks, for the fight that the scene is entering.
    void init();
    /// Settles the fight and tears it down. Quitting counts as a loss. Does nothing outside a fight.
    void gameOut(bool won = false);

    // A pause holds the clock, the trigger, the combo, the enemies and the ally; effects and fades play on. A resume
    // does nothing unless the fight is still being fought, and every timer then waits a full interval.

    /// Pauses the fight and the HUD.
    void gamePuse();
    /// Pauses the fight alone.
    void gamePusefun();
    void gameContinue();
    void gameContinuefun();
    bool paused() const { return frameTimer_.isIdle(); }

    /// Puts this gun into the player's hands in place of any other, ready to fire.
    void make_hero(int gunId);
    /// The same in a running fight; does nothing outside one.
    void change_hero(int gunId);
    /// The gun, or null outside a fight.
    Hero* get_hero() const { return hero_.get(); }
    /// The rounds and the heat of the guns in the loadout.
    Arsenal& arsenal() { return arsenal_; }
    const Arsenal& arsenal() const { return arsenal_; }
    void make_Mercenary(int mercenaryId);
    /// The ally, or null.
    Mercenary* get_Mercenary() const { return mercenary_.get(); }
    /// The value of the ally's skill if it is of this type. A fallen ally's skill still counts.
    std::optional<double> allySkill(SkillType type) const;
    /// Whether the battle prop of this loadout slot was taken into the fight.
    bool hasProp(int slot) const;

    /// Spawns a wave: flying targets in a bonus raid, walking enemies in any other.
    void manager_monster(const std::vector<int>& monsterIds);
    /// Launches a shooter's missile from a point of the picture.
    void monster_Projectile(const MonsterConfig& shooter, Vec2 from);
    /// Every enemy, missile and flying target, dying ones included, in the order of their spawning.
    std::vector<BattleTarget*> targets() const;
    /// Announces a large wave.
    void waringEff(const std::string& sound);

    /// An attack on the player. A living ally takes it whole, or else any armour does, or else the health.
    void Attack_hero(double damage);
    /// The blast of a grenade or a revive, which reaches every target.
    void boom();
    /// The medkit: heals the player and the ally, even a fallen one.
    void addFubenHP();

    /// What the fight counts, which the guns, the enemies and the ally write to.
    FightTally& tally() { return tally_; }
    const FightTally& tally() const { return tally_; }
    int get_destroy_monster_num() const { return tally_.kills(); }
    /// The damage bonus of the headshot chain, in percent.
    int getComboHarm() const { return tally_.combo().combo_harm(); }
    /// The dollars earned so far.
    int getRewardDollar() const { return tally_.dollars(); }

private:
    BattleTarget& spawn(const std::string& kind, const std::string& model, Vec2 position, Vec2 attackPoint);
    void startTicks();
    void Updata();
    void ComboFun();
    void handOver(bool won);

    Battle& battle_;
    const BattleServices& services_;
    FightTally tally_;
    Arsenal arsenal_;
    Trigger trigger_;
    std::unique_ptr<Hero> hero_;
    std::unique_ptr<Mercenary> mercenary_;
    timer frameTimer_;
    timer comboTimer_;
};

}  // namespace mg
