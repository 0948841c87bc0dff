/*
 * Builds a fight with a steady number of enemies and keeps it going. The constructor goes from
 * launch through the menu into the endless raid, then collects the kinds of enemies that its waves
 * use. After that fillField alternates tend with a fixed number of steps, and a caller that plays
 * on has to keep calling tend, as nothing else here heals the player or holds the crowd at its
 * size.
 */
#include "bench/BusyFight.h"

#include <algorithm>
#include <set>

#include "battle/Battle.h"
#include "battle/enemies/BattleTarget.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "harness/RaidShortcut.h"
#include "host/HeadlessDisplay.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

/// About as long as a walker needs to reach the player and strike.
constexpr int kRoundsOfLife = 40;
/// About as long as the slowest walker needs to come from the horizon to the player.
constexpr int kRoundsToReachThePlayer = 80;
constexpr int kAssaultRifle = 5;
constexpr int kPistol = 1;
constexpr int kTriggerFinger = 0;

// The lists are changed as local copies and take effect through the setters. This has to happen
// before the raid is entered.
void equip(UserManager& user) {
    List<int> levels = user.getLock();
    List<int> rounds = user.getbulletNum();
    for (const int gun : {kAssaultRifle, kPistol}) {
        levels.at(gun) = 1;
        rounds.at(gun) = 9000;
    }
    user.setLock(levels);
    user.setbulletNum(rounds);
    user.setScendGunLock({kAssaultRifle, kPistol});
    user.setMercenaryData({1, 0, 0, 0, 0});
    user.setMercenaryIndex(1);
    user.setFirstGame(true);
    user.setGuideId(23);
}

}  // namespace

BusyFight::BusyFight(int enemies, bool draws, Surface surface, Crowd crowd)
    : Harness({.draws = draws, .surface = surface}), enemies_(enemies), shape_(crowd) {
    launch();
    equip(context().user);
    // No player comes to a fight without having seen these, and with them the driver has compiled its shaders.
    until([&] {
        if (draws) drawFrame();
        return shows("Menu");
    });
    wait(1);
    tap("Menu", "Checkpoint1");
    until("CTask");
    wait(1);
    if (draws) drawFrame();
    enterRaid(*this, kEndlessRaidId);

    // The set drops repeated kinds and sorts them, so the spawning order does not depend on the
    // waves: groups {2, 1} and {2, 3} give 1, 2, 3.
    std::set<int> kinds;
    for (const Wave& wave : context().battle.scene.m_fuben().times) kinds.insert(wave.group.begin(), wave.group.end());
    kinds_.assign(kinds.begin(), kinds.end());
    down(kTriggerFinger, *game().secondFinger());
}

void BusyFight::fillField() {
    const int rounds = shape_ == Crowd::StrungOut ? kRoundsOfLife : kRoundsToReachThePlayer;
    for (int round = 0; round < rounds; ++round) {
        tend();
        step(kStepsPerRound);
    }
}

void BusyFight::tend() {
    GameSenceManager& manager = context().battle.manager;
    manager.addFubenHP();
    audio.takeStarted();

    if (shape_ == Crowd::StrungOut) {
        // Replacing this many each round gives an enemy about 40 rounds. 80 enemies give 2; the
        // division drops the remainder, so 100 give 2 as well.
        const int turnover = enemies_ / kRoundsOfLife;
        crowd_ = std::min(crowd_ + turnover, enemies_);
        // Leaves room for exactly one turnover, which the loop at the end fills again.
        thinOut(crowd_ - turnover, Retire::Oldest);
    } else {
        // The raid's own waves come on top.
        crowd_ = enemies_ * 9 / 10;
        // For 40 enemies, spawning stops at 36 and thinning starts above 44; between the two the
        // raid's waves decide.
        thinOut(enemies_ * 11 / 10, Retire::Newest);
    }
    // Counts after the thinning. spawned_ runs on across calls, so the kinds take turns evenly.
    for (int count = alive(); count < crowd_; ++count) manager.manager_monster({kinds_[spawned_++ % kinds_.size()]});
}

int BusyFight::alive() const {
    const auto isAlive = [](const BattleTarget* target) { return !target->isDying(); };
    return static_cast<int>(std::ranges::count_if(context().battle.manager.targets(), isAlive));
}

void BusyFight::thinOut(int keep, Retire which) {
    GameWorld& world = context().world;
    // The ids are gathered first because destroying an armature changes the collection being
    // walked. Age is taken from the order of that walk, and the cast throws if an armature is not
    // a BattleTarget.
    std::vector<int> oldestFirst;
    for (const auto& [id, armature] : world.armatures()) {
        if (!dynamic_cast<const BattleTarget&>(*armature).isDying()) oldestFirst.push_back(id);
    }
    if (which == Retire::Newest) std::ranges::reverse(oldestFirst);
    // The signed size matters: with 3 enemies and 5 to keep the bound is -2 and nothing is
    // destroyed, where an unsigned one would wrap round.
    for (int index = 0; index < std::ssize(oldestFirst) - keep; ++index) world.destroy_armature(oldestFirst[index]);
}

}  // namespace mg
