#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/Timer.h"
#include "profile/GunInFight.h"

namespace mg {

class Battle;
struct GunConfig;

/// The rounds and the heat of the guns that were taken into a fight. Between fights the profile holds one total for
/// each gun; here it is split into a magazine and a reserve, and no move between the three makes or loses a round.
/// While a raid lends a gun, the player's own gun in hand is the one counted, shown and charged for, and nothing of
/// it is stored.
class Arsenal final : public GunInFight {
public:
    explicit Arsenal(Battle& battle);

    /// Starts the count of reloads for the fight being entered. It goes on through every pause, and it comes before
    /// the fight's other ticks, so that the step in which a reload ends may fire.
    void start();
    /// Takes up the fight's first gun with a full magazine, once the gun that fires has been made.
    void open();
    /// Ends the count with the fight. A reload that runs is dropped.
    void stop();
    /// Writes the total and the heat of the gun in hand to the profile. Rounds that the profile has gained meanwhile,
    /// from a payment that was answered late, are kept.
    void store();

    int gunInHand() const { return gun_; }
    /// The gun table's record of the gun in hand.
    const GunConfig& gun() const override;
    /// Whether the raid lends the gun that fires.
    bool isLent() const;
    bool hasSecondGun() const { return canUseGunList.size() > 1; }
    /// The gun that a switch would take up.
    int nextGun() const;
    /// Stores the gun in hand, has the fight put the next one into the player's hands and takes it up, with its
    /// magazine as it was left.
    void switchGun();

    int bullet() const { return bullet_; }
    int Bullets() const { return reserve_; }
    int bulletPack() const { return bulletPack_; }
    double heat() const override { return heat_; }
    /// Whether a timed reload runs.
    bool getchangbuttle() const { return bchangbuttle; }

    int getBullet() const { return bullet_; }
    /// Takes rounds out of the magazine.
    void setBullet(int spent) { bullet_ -= spent; }
    /// Fills the magazine as far as the reserve allows, at once.
    void inBullet();
    /// Starts a timed reload, which lasts the firing gun's reload time, unless one runs or there is nothing to load.
    void reload();
    /// Adds one magazine's worth of rounds to the reserve, which the unlimited reserve makes out of nothing.
    void addSpareMagazine() { reserve_ += bulletPack_; }
    /// Adds a magazine that has been paid for to the reserve, and stores it as its charge is stored. An empty
    /// magazine begins to reload.
    void buyBull() override;

    /// Heats the gun by one point.
    void addCooling() { addHeat(1); }
    /// Heats the gun in hand by as much as it loses in one round of cooling.
    void setCooling();
    /// Lets the gun in hand lose heat, unless it is lent.
    void updateNowGunCool(double amount);
    /// Cools the gun in hand down, once it has been paid for, and stores it.
    void coolDown() override;

private:
    /// The magazine size of the gun that fires, at the level at which the player owns `gunId`.
    int getNowBulletPack(int gunId) const;
    /// Writes the gun in hand to the profile, lent or not.
    void write();
    void takeUp(int gunId);
    /// Heats or cools the gun, between 0 and 100.
    void addHeat(double amount);
    void countReload();

    Battle& battle_;
    timer clock_;
    int gun_ = 0;
    int bullet_ = 0;                 ///< The rounds in the magazine.
    int reserve_ = 0;                ///< The rounds beside it.
    int bulletPack_ = 0;             ///< The size of the magazine.
    double heat_ = 0;                ///< From 0 to 100.
    bool bchangbuttle = false;       ///< Whether a timed reload runs.
    std::int64_t reloadEnds_ = 0;    ///< The step in which the reload is done.
    int accountedFor_ = 0;           ///< The share of the profile's total that was taken up.
    std::vector<int> canUseGunList;  ///< The guns of the loadout, in slot order.
    std::map<int, int> prvBullet;    ///< The magazine of each gun that has been put away.
};

}  // namespace mg
