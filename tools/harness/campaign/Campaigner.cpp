/*
 * Drives whole raids from the menu to the settlement and keeps a record of each. For each raid,
 * beat repeats a round of setting out, fighting and returning to the menu until the fight is won.
 * The Navigator moves between windows, the collector and the outfitter prepare the player, and a
 * Bot plays the fight in turns. All of them act on the one harness, so each step relies on the
 * screen that the step before has left.
 */
#include "harness/campaign/Campaigner.h"

#include <algorithm>

#include "battle/Battle.h"
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "harness/Bot.h"
#include "harness/Harness.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"

namespace mg {
namespace {

// The fifth loss at a checkpoint ends the campaign with an Error before a sixth attempt.
constexpr int kMostLosses = 5;
/// No fight lasts this long unless it cannot be won.
constexpr int kLongestFightSeconds = 1200;

bool maySpendRealMoney(int checkpoint) {
    return chapterOf(checkpoint) > 1;
}

}  // namespace

Campaigner::Campaigner(Harness& harness, double tremor) : harness_(harness), tremor_(tremor) {}

void Campaigner::playThrough(int lastCheckpoint) {
    navigator_.await("the first window", [this] { return !harness_.shows("mainloading"); });
    navigator_.settle();
    while (nextCheckpoint() <= lastCheckpoint) {
        const int checkpoint = nextCheckpoint();
        beat(checkpoint);
        // A win must move the first open checkpoint on by exactly one. Without this check, a win
        // booked elsewhere would have the loop play the same checkpoint again and again.
        if (nextCheckpoint() != checkpoint + 1) navigator_.giveUp("after winning " + numberText(checkpoint));
    }
}

void Campaigner::playEndlessRaid() {
    beat(kEndlessRaidId);
}

int Campaigner::nextCheckpoint() const {
    // The lowest entry is the next one to play; the data must not be empty.
    return std::ranges::min(harness_.context().user.getCheckpointData());
}

void Campaigner::beat(int checkpoint) {
    // This reference points into records_, so nothing may add another record until the raid is
    // won.
    RaidRecord& record = records_.emplace_back(RaidRecord{.checkpoint = checkpoint});
    outfitter_.allowStore(maySpendRealMoney(checkpoint));
    for (;; ++record.losses) {
        if (record.losses == kMostLosses) navigator_.giveUp("losing at " + numberText(checkpoint));
        if (record.losses > 0 && maySpendRealMoney(checkpoint)) outfitter_.buyBestGun();
        // The tutorial itself takes a newcomer to the first fight.
        if (!isOnTheWayToAFight()) setOut(checkpoint);
        const bool won = fight(record);
        navigator_.toMenu();
        // The requests counted include those for revives, which have their own column: five
        // purchases with two revives add 3.
        record.purchases += takePurchases() - record.revives;
        if (won) return;
    }
}

void Campaigner::setOut(int checkpoint) {
    collector_.collect();
    outfitter_.shop();
    const bool endless = checkpoint == kEndlessRaidId;
    navigator_.open(endless ? "Endless" : "Checkpoint" + numberText(checkpoint), "CTask");
    navigator_.settle();
    navigator_.press("CTask", "Accept");
    navigator_.settle();
    // The last checkpoint of a chapter and the endless raid are packed for differently from the
    // rest.
    outfitter_.pack(endless || positionInChapter(checkpoint) == kCheckpointsPerChapter);
    navigator_.press("CGetready", "ImageView_bg/Button_01");
}

bool Campaigner::isOnTheWayToAFight() const {
    return harness_.shows("CNewMonster");
}

bool Campaigner::fight(RaidRecord& record) {
    const ScreenContext& game = harness_.context();
    const GameFireSence& scene = game.battle.scene;
    harness_.until("CGame");
    noteOutfit(record);
    record.revives = 0;
    const int medkits = game.user.getkit();

    for (int turns = 0; scene.inFight(); ++turns) {
        // Turns are counted beside the fight's clock, so that a fight whose clock stands still
        // gives up too.
        if (std::max(turns, scene.m_fubenTime()) > kLongestFightSeconds) {
            navigator_.giveUp("fighting at " + numberText(record.checkpoint));
        }
        if (navigator_.clearPopUp()) continue;
        if (harness_.promptShows()) answerPrompt(record);
        Bot(harness_, {.buysAmmunition = true, .usesMedkits = true, .tremor = tremor_}).play();
    }
    record.seconds = scene.m_fubenTime();
    // Medkits add up over the attempts, while the seconds are those of the latest. Kits gained in
    // the fight could outnumber those used, and then count as 0, not less.
    record.medkits += std::max(medkits - game.user.getkit(), 0);
    harness_.until("CSettlement");
    return game.progress.winLoss == Outcome::Won;
}

void Campaigner::answerPrompt(RaidRecord& record) {
    const bool dead = harness_.context().battle.scene.phase() == FightPhase::AwaitingRevive;
    const bool worthIt =
        record.revives < kFairRevives || record.checkpoint == kEndlessRaidId || outfitter_.carriesBestGun();
    // With the limit at 3, the first three revives are granted on any gun; a fourth needs the best
    // gun or the endless raid. Prompts that come up while the player is alive are cancelled.
    if (!dead || !worthIt || !maySpendRealMoney(record.checkpoint)) return harness_.cancelPrompt();
    harness_.confirmPrompt();
    ++record.revives;
}

void Campaigner::noteOutfit(RaidRecord& record) const {
    const ScreenContext& game = harness_.context();
    const int gunId = game.user.getScendGunLock().at(1);
    record.level = game.user.getlevel();
    record.gun = game.data.data_gunConfigs.at(gunId).name;
    record.gunLevel = game.user.getLock().at(gunId);
    record.mercenary = game.user.getMercenaryIndex();
}

int Campaigner::takePurchases() {
    const auto isPurchase = [](const ScriptedBridge::Request& request) { return request[1] == "purchase"; };
    return static_cast<int>(std::ranges::count_if(harness_.takeRequests(), isPurchase));
}

}  // namespace mg
