#include "battle/GameFireSence.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleHud.h"
#include "battle/BattleWindows.h"
#include "battle/FightAssets.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/draw/TextureCache.h"
#include "engine/tilemap/TileMap.h"
#include "profile/UserManager.h"

namespace mg {

GameFireSence::GameFireSence(Battle& battle)
    : battle_(battle), services_(battle.services), stage_(services_.engine), clock_(services_.engine) {}

void GameFireSence::enter_sence(int checkpointId, RaidMode mode) {
    const RaidConfig& raid = services_.data.raid(mode, checkpointId);
    // All is read before anything changes, so that a damaged file leaves no half-begun fight behind.
    HitMap hitMap(readSceneTiles(services_.engine.assets(), raid));
    preloadFight(services_, raid);
    services_.engine.prepare(*services_.engine.textures().get(scenePicture(raid)));

    raid_ = &raid;
    mode_ = mode;
    seconds_ = 0;
    health_ = kFullHealth;
    heldAlive_ = false;
    armor_ = services_.user.getArmorHP();
    stage_.show(*services_.world.layers.get_layer_model(), scenePicture(raid));
    hitMap_ = std::move(hitMap);

    GameSenceManager& manager = battle_.manager;
    manager.init();
    manager.make_hero(gunInHand());
    manager.arsenal().open();
    gameContinue();
    if (const int mercenary = services_.user.getMercenaryIndex()) manager.make_Mercenary(mercenary);
    phase_ = FightPhase::Fighting;
}

/// A lent gun leaves the player's own choice as it is.
int GameFireSence::gunInHand() {
    if (lentGun() != 0) return lentGun();
    const auto slots = services_.user.getScendGunLock();
    const auto filled = std::ranges::find_if(slots, [](int gun) { return gun != 0; });
    if (filled != slots.end()) services_.user.setUse(*filled);
    return services_.user.getUse();
}

int GameFireSence::fubenID() const {
    return raid_ ? raid_->id : 0;
}

int GameFireSence::lentGun() const {
    return raid_ ? raid_->freeGun : 0;
}

void GameFireSence::setFubenHP(double health) {
    health_ = std::clamp(health, 0.0, kFullHealth);
}

void GameFireSence::hurt(double damage) {
    constexpr double kLeastHealth = 1;
    setFubenHP(heldAlive_ ? std::max(std::min(health_, kLeastHealth), health_ - damage) : health_ - damage);
}

void GameFireSence::wearArmor(double damage) {
    armor_ = std::max(0.0, armor_ - damage);
}

void GameFireSence::gamePuse() {
    clock_.stop();
}

void GameFireSence::gameContinue() {
    stage_.setDragFactor(services_.user.getSensitivity() / 20.0 + 1);
    if (clock_.isIdle()) clock_.start(1, [this](double) { gameUpdata(); });
}

void GameFireSence::gameOut() {
    phase_ = FightPhase::Idle;
    gamePuse();
    stage_.hide();
    services_.user.setArmorHP(static_cast<int>(armor_));
}

/// One tick of the clock. Deaths and kills between ticks are only noticed here.
void GameFireSence::gameUpdata() {
    const bool alive = health_ > 0;
    // A player whom a lesson holds cannot fight back, so the raid sends no more attackers until they can.
    if (alive && heldAlive_) return;
    if (alive) runSecond();
    const bool won = alive && isWon();
    ++seconds_;
    if (won) gameResult(true);
    if (!alive) offerRevive();
}

void GameFireSence::runSecond() {
    GameSenceManager& manager = battle_.manager;
    if (const auto healing = manager.allySkill(SkillType::Heal)) setFubenHP(health_ + *healing);
    if (const RaidWarning* warning = raid_->warningAt(seconds_)) manager.waringEff(warning->sound);
    if (const Wave* wave = raid_->waveAt(seconds_)) manager.manager_monster(wave->group);
}

bool GameFireSence::isWon() const {
    const int progress = raid_->winMode == WinMode::Kills ? battle_.manager.get_destroy_monster_num() : seconds_;
    return progress >= raid_->winModeValue;
}

void GameFireSence::offerRevive() {
    phase_ = FightPhase::AwaitingRevive;
    battle_.manager.gamePusefun();
    // The endless raid ends with the player's death, and still counts as won.
    const auto decline = [this] {
        if (phase_ == FightPhase::AwaitingRevive) gameResult(mode_ == RaidMode::Endless);
    };
    services_.windows.hud().isResurgence([this] { revive(); }, decline);
}

void GameFireSence::revive() {
    if (phase_ != FightPhase::AwaitingRevive) return;
    phase_ = FightPhase::Fighting;
    health_ = kFullHealth;
    // The tick that found the player dead skipped its wave, which a kill raid may not be able to spare.
    --seconds_;
    battle_.manager.gameContinue();
    battle_.manager.boom();
}

void GameFireSence::gameResult(bool won) {
    phase_ = FightPhase::Ending;
    battle_.manager.gamePusefun();
    services_.windows.hud().gameEndrunAction(won ? EndLetters::Win : EndLetters::Loss, [this, won] {
        if (phase_ == FightPhase::Ending) services_.windows.hideHud([this, won] { settle(won); });
    });
}

void GameFireSence::settle(bool won) {
    if (phase_ != FightPhase::Ending) return;
    battle_.manager.gameOut(won);
    services_.windows.showResults();
}

}  // namespace mg
