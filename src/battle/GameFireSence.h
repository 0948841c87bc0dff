#pragma once

#include "battle/HitMap.h"
#include "battle/Stage.h"
#include "core/Timer.h"
#include "data/raids/Checkpoints.h"

namespace mg {

class Battle;
struct BattleServices;
struct RaidConfig;

/// How far a fight has come. A pause does not change it.
enum class FightPhase {
    Idle,  ///< Between fights.
    Fighting,
    AwaitingRevive,  ///< The player has died, and the revive offer is due or open.
    Ending,          ///< The end letters have begun.
};

/// The battle scene ("sence"): the picture and its hit map, the player's health and armour, and the clock that
/// heals, warns, spawns and decides the end of the fight once a second. What happens between two ticks is the
/// business of GameSenceManager. A "fuben" is a raid.
class GameFireSence final {
public:
    static constexpr double kFullHealth = 100;

    explicit GameFireSence(Battle& battle);

    /// Starts a fight. The HUD must be shown before the next step. A damaged file is an AssetError, thrown before
    /// anything has changed.
    void enter_sence(int checkpointId, RaidMode mode);

    FightPhase phase() const { return phase_; }
    bool inFight() const { return phase_ != FightPhase::Idle; }

    // The fight that runs, or that ran last.

    const RaidConfig& m_fuben() const { return *raid_; }
    int fubenID() const;
    RaidMode fuben_Type() const { return mode_; }
    /// The gun that the raid lends, or 0.
    int lentGun() const;
    /// The ticks that the clock has run.
    int m_fubenTime() const { return seconds_; }
    /// The player's health, from 0 to 100.
    double fubenHp() const { return health_; }
    /// Held between 0 and 100.
    void setFubenHP(double health);
    /// Takes a blow off the health, which leaves a player whom a lesson holds alive.
    void hurt(double damage);
    /// While a lesson over the running fight holds the player's touches, the player cannot fight back: blows leave
    /// them the least of health, and the clock that sends the waves waits. The next fight begins without the hold.
    void holdAlive(bool held) { heldAlive_ = held; }
    double armor() const { return armor_; }
    /// Takes a whole hit off the armour, however little is left of it.
    void wearArmor(double damage);

    Stage& stage() { return stage_; }
    Vec2 toScreen(Vec2 picturePoint) const { return stage_.toScreen(picturePoint); }
    /// The drag factor, from 1 to 6.
    double Sensitivity() const { return stage_.dragFactor(); }
    /// Shakes the picture.
    void BoomEff() { stage_.shake(); }
    /// What a shot at this point of the picture strikes when no enemy is in the way.
    Terrain isInTheBarrier(Vec2 point) const { return hitMap_.terrainAt(point); }

    // The scene's share of the manager's operations of the same names.

    void gamePuse();
    void gameContinue();
    void gameOut();

private:
    int gunInHand();
    void gameUpdata();
    void runSecond();
    bool isWon() const;
    void offerRevive();
    void revive();
    void gameResult(bool won);
    void settle(bool won);

    Battle& battle_;
    const BattleServices& services_;
    Stage stage_;
    HitMap hitMap_;
    timer clock_;
    FightPhase phase_ = FightPhase::Idle;
    const RaidConfig* raid_ = nullptr;
    RaidMode mode_ = RaidMode::Story;
    int seconds_ = 0;
    double health_ = kFullHealth;
    double armor_ = 0;
    bool heldAlive_ = false;
};

}  // namespace mg
