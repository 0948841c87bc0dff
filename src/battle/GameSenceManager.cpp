/*
 * Drives a fight with two timers, one that feeds the HUD and the trigger and one that runs the
 * headshot chain, while GameFireSence calls in from its own clock to send waves and end the fight.
 * Enemies are not kept here: they live among the world's armatures, and targets() looks them up
 * anew for each pause, resume or blast. A fight needs init() and then make_hero() before the first
 * tick, which uses the gun. At the end gameOut() hands the tally over before it takes anything
 * down.
 */
#include "battle/GameSenceManager.h"

#include "battle/Battle.h"
#include "battle/BattleHud.h"
#include "battle/BattleWindows.h"
#include "battle/Rolls.h"
#include "battle/effects/Feedback.h"
#include "battle/enemies/Projectile.h"
#include "battle/enemies/Zombie.h"
#include "battle/shooting/Hero.h"
#include "battle/shooting/Mercenary.h"
#include "battle/shooting/Shots.h"
#include "core/GameWorld.h"
#include "data/TotalData.h"
#include "engine/base/NumberText.h"
#include "profile/GameDataManager.h"

namespace mg {

GameSenceManager::GameSenceManager(Battle& battle)
    : battle_(battle),
      services_(battle.services),
      arsenal_(battle),
      trigger_(battle),
      frameTimer_(services_.engine),
      comboTimer_(services_.engine) {}

// Defined here because the header only declares Hero and Mercenary, and their unique_ptrs need the
// full types to delete them.
GameSenceManager::~GameSenceManager() = default;

void GameSenceManager::init() {
    tally_ = {};
    arsenal_.start();
    startTicks();
}

// A timer that already runs is left alone, so a resume without a pause before it neither restarts
// a tick nor doubles it.
void GameSenceManager::startTicks() {
    if (frameTimer_.isIdle()) frameTimer_.start(0, [this](double) { Updata(); });
    if (comboTimer_.isIdle()) comboTimer_.start(Combo::kTickSeconds, [this](double) { ComboFun(); });
}

void GameSenceManager::Updata() {
    const GameFireSence& scene = battle_.scene;
    BattleHud& hud = services_.windows.hud();
    hud.set(scene.fubenHp(), scene.armor(), scene.m_fubenTime(),
            numberText(tally_.kills()) + "/" + numberText(scene.m_fuben().winModeValue));
    trigger_.step(hud, *hero_);
}

void GameSenceManager::ComboFun() {
    tally_.tickCombo();
    const Combo& combo = tally_.combo();
    services_.windows.hud().setCombo(combo.combo_num(), combo.combo_harm(), combo.combo_cd_time());
}

void GameSenceManager::gameOut(bool won) {
    if (!battle_.scene.inFight()) return;
    // Must come first: it reads the ally's skill, and the ally is destroyed below.
    handOver(won);
    // This makes the phase Idle, so a second gameOut() returns at the check above and the fight is
    // settled once.
    battle_.scene.gameOut();
    services_.world.destroy_allarmature();
    hero_.reset();
    mercenary_.reset();
    arsenal_.stop();
    frameTimer_.stop();
    comboTimer_.stop();
}

void GameSenceManager::handOver(bool won) {
    services_.progress.Initers({
        .shots = tally_.shots(),
        .hits = tally_.hits(),
        .headshots = tally_.combo().combo_num_all(),
        .bestCombo = tally_.combo().combo_num_max(),
        .kills = tally_.kills(),
        .health = battle_.scene.fubenHp(),
        .drops = tally_.drops(),
        .outcome = won ? Outcome::Won : Outcome::Lost,
        .dollars = tally_.dollars(),
        .experience = tally_.experience(),
        .seconds = battle_.scene.m_fubenTime(),
        .allySkill = mercenary_ ? mercenary_->config().skillType : SkillType::None,
        .allySkillValue = mercenary_ ? mercenary_->config().skillValue : 0,
        .bosses = tally_.bosses(),
        .goldMonsters = tally_.goldMonsters(),
    });
}

void GameSenceManager::gamePuse() {
    if (!battle_.scene.inFight()) return;
    services_.windows.hud().Pausefun();
    gamePusefun();
}

// Has no check of the phase, because the scene also calls it for the revive offer and the end
// letters, after it has left Fighting.
void GameSenceManager::gamePusefun() {
    for (BattleTarget* target : targets()) target->pause();
    battle_.scene.gamePuse();
    frameTimer_.stop();
    comboTimer_.stop();
    if (mercenary_) mercenary_->Puse();
}

void GameSenceManager::gameContinue() {
    if (battle_.scene.phase() != FightPhase::Fighting) return;
    services_.windows.hud().goon();
    gameContinuefun();
}

void GameSenceManager::gameContinuefun() {
    // Checked here as well as in gameContinue(), since this can be called by itself.
    // GameFireSence::revive() has to set the phase back to Fighting before it resumes, or nothing
    // would start again.
    if (battle_.scene.phase() != FightPhase::Fighting) return;
    for (BattleTarget* target : targets()) target->Continue();
    battle_.scene.gameContinue();
    startTicks();
    if (mercenary_) mercenary_->Continue();
}

void GameSenceManager::change_hero(int gunId) {
    if (battle_.scene.inFight()) make_hero(gunId);
}

// Unlike change_hero() it does not ask for a running fight, because enter_sence() calls it while
// the phase is still Idle. The attack callback looks hero_ up when it runs, so it acts for the gun
// then in hand.
void GameSenceManager::make_hero(int gunId) {
    hero_ = std::make_unique<Hero>(services_, gunId, [this] { hero_attack_taget(battle_, *hero_); });
    trigger_.makeReady(*hero_);
}

void GameSenceManager::make_Mercenary(int mercenaryId) {
    const auto quarry = [this]() -> std::optional<Vec2> {
        const BattleTarget* target = allyQuarry(battle_);
        return target != nullptr ? std::optional(target->aimPoint()) : std::nullopt;
    };
    // The attack callback reaches the ally through mercenary_, which is filled only after the
    // constructor returns, so the constructor must not run it.
    mercenary_ = std::make_unique<Mercenary>(
        services_, mercenaryId, battle_.scene.stage().picture(),
        [this] { Mercenary_attack_taget(battle_, *mercenary_); }, quarry);
}

std::optional<double> GameSenceManager::allySkill(SkillType type) const {
    if (!mercenary_ || mercenary_->config().skillType != type) return std::nullopt;
    return mercenary_->config().skillValue;
}

bool GameSenceManager::hasProp(int slot) const {
    return services_.progress.hasReadyProp(slot);
}

void GameSenceManager::manager_monster(const std::vector<int>& monsterIds) {
    const RaidConfig& raid = battle_.scene.m_fuben();
    const bool flying = battle_.scene.fuben_Type() == RaidMode::Bonus;
    const Point nearLeft = raid.referencePoint[0];
    const Point farLeft = raid.referencePoint[2];
    // Distances are divided by this ratio to fit the picture's depth. With farLeft.x 300, born.x
    // 100 and a ratio of 2, a monster starts at x 300 + 100 / 2 = 350, on the line farLeft.y. The
    // attack point scales its y in this way but takes its x unscaled.
    const double ratio = raid.depthRatio();
    for (const int id : monsterIds) {
        // Both points are drawn for each monster by itself, so two of a wave may share one.
        const Point born = anyOf(services_.random, raid.monsterBorthPoint);
        const Point attack = anyOf(services_.random, raid.firstAttackPoint);
        const Vec2 spawnPoint{farLeft.x + born.x / ratio, static_cast<double>(farLeft.y)};
        const Vec2 attackPoint{static_cast<double>(nearLeft.x + attack.x), nearLeft.y + attack.y / ratio};
        const std::string& model = services_.data.monsterConfigs.at(id).model;
        BattleTarget& monster = spawn(flying ? Projectile::kKind : Zombie::kKind, model, spawnPoint, attackPoint);
        if (flying) dynamic_cast<Projectile&>(monster).setIn_or_Out(true);
        monster.setTypeID(id);
    }
}

void GameSenceManager::monster_Projectile(const MonsterConfig& shooter, Vec2 from) {
    // The missile bears its shooter's id as its type, and its launch point doubles as its attack
    // point.
    spawn(Projectile::kKind, Projectile::kMissileModel, from, from).setTypeID(shooter.id);
}

BattleTarget& GameSenceManager::spawn(const std::string& kind, const std::string& model, Vec2 position,
                                      Vec2 attackPoint) {
    const int id = services_.world.create_armature(kind, {model, &battle_.scene.stage().picture()});
    // The kind must create a BattleTarget, or this cast throws. The world owns the target, so the
    // returned reference holds only while the armature exists.
    auto& target = dynamic_cast<BattleTarget&>(*services_.world.armatures().at(id));
    target.set_position(position.x, position.y);
    target.set_AttackPosition(attackPoint);
    return target;
}

std::vector<BattleTarget*> GameSenceManager::targets() const {
    std::vector<BattleTarget*> targets;
    for (const auto& [id, armature] : services_.world.armatures()) {
        if (auto* target = dynamic_cast<BattleTarget*>(armature.get())) targets.push_back(target);
    }
    return targets;
}

void GameSenceManager::waringEff(const std::string& sound) {
    playSound(services_, sound);
    services_.windows.hud().WarningEff();
}

void GameSenceManager::Attack_hero(double damage) {
    // The ally shields the player to its last point: damage beyond its remaining blood is not
    // passed on, and the hurt effect is skipped.
    if (mercenary_ && mercenary_->blood() > 0) return mercenary_->beAttack(damage);

    GameFireSence& scene = battle_.scene;
    if (scene.armor() > 0) {
        // Armour of 1 absorbs a hit of 30 whole: it falls to 0 and the health stays untouched.
        // Only the next hit reaches the health.
        scene.wearArmor(damage);
    } else {
        // The Shield skill is a factor on the damage, for health alone: a value of 0.8 turns 10
        // into 8. Without such an ally the factor is 1.
        scene.hurt(damage * allySkill(SkillType::Shield).value_or(1));
    }
    services_.windows.hud().HurtEff();
}

void GameSenceManager::boom() {
    if (!battle_.scene.inFight()) return;
    Stage& stage = battle_.scene.stage();
    playEffect(services_, stage.picture(),
               {.name = effect::kBlast,
                .position = stage.underCrosshair(),
                .secondsPerFrame = 0.1,
                .zOrder = kOverEnemies,
                .scale = 2});
    playSound(services_, kBlastSound);
    for (BattleTarget* target : targets()) target->hurtByBlast();
    battle_.scene.BoomEff();
}

void GameSenceManager::addFubenHP() {
    battle_.scene.setFubenHP(GameFireSence::kFullHealth);
    if (mercenary_) mercenary_->addBlood();
}

}  // namespace mg
