/*
 * Keeps the rounds and the heat of the gun in hand during a fight and settles them with the
 * profile. After open has taken up the first gun, reloads move rounds from reserve to magazine,
 * and write passes on only what has changed since the last settlement. The clock looks for the end
 * of a timed reload. Taking up a gun asks the fight's current hero for the magazine size, so that
 * hero must exist first.
 */
#include "battle/shooting/Arsenal.h"

#include <algorithm>

#include "battle/Battle.h"
#include "battle/BattleHud.h"
#include "battle/BattleWindows.h"
#include "battle/shooting/Hero.h"
#include "data/TotalData.h"
#include "engine/Engine.h"
#include "engine/base/Steps.h"
#include "profile/UserManager.h"

namespace mg {
namespace {

constexpr double kFullHeat = 100;

}  // namespace

Arsenal::Arsenal(Battle& battle) : battle_(battle), clock_(battle.services.engine) {}

void Arsenal::start() {
    if (clock_.isIdle()) clock_.start(0, [this](double) { countReload(); });
}

void Arsenal::open() {
    UserManager& user = battle_.services.user;
    const List<int> slots = user.getScendGunLock();
    canUseGunList.assign(slots.begin(), slots.end());
    // A 0 stands for an empty slot.
    std::erase(canUseGunList, 0);
    prvBullet.clear();
    bchangbuttle = false;
    // With an empty loadout there is only the lent gun to count.
    takeUp(user.getUse() != 0 ? user.getUse() : battle_.scene.lentGun());
}

void Arsenal::stop() {
    clock_.stop();
    bchangbuttle = false;
}

void Arsenal::store() {
    if (!isLent()) write();
}

void Arsenal::write() {
    UserManager& user = battle_.services.user;
    List<int> totals = user.getbulletNum();
    // Adds the change rather than overwriting: with 100 taken up, 70 left and 20 gained in the
    // profile meanwhile, 120 + 70 - 100 leaves 90.
    totals.at(gun_) += reserve_ + bullet_ - accountedFor_;
    accountedFor_ = reserve_ + bullet_;
    user.setbulletNum(totals);

    List<int> heats = user.getCooling();
    // The profile holds whole points, so a heat of 42.7 is stored as 42.
    heats.at(gun_) = static_cast<int>(heat_);
    user.setCooling(heats);
}

const GunConfig& Arsenal::gun() const {
    return battle_.services.data.data_gunConfigs.at(gun_);
}

bool Arsenal::isLent() const {
    return battle_.scene.lentGun() != 0;
}

int Arsenal::nextGun() const {
    // The first other gun in slot order, so two guns alternate; without another, the answer is the
    // gun in hand.
    const auto other = std::ranges::find_if(canUseGunList, [this](int gun) { return gun != gun_; });
    return other == canUseGunList.end() ? gun_ : *other;
}

void Arsenal::switchGun() {
    const int next = nextGun();
    // The hero changes first because takeUp reads the magazine size from it. The old gun's rounds
    // must be written and remembered before takeUp replaces them.
    battle_.manager.change_hero(next);
    write();
    prvBullet[gun_] = bullet_;
    takeUp(next);
    battle_.services.user.setUse(next);
}

void Arsenal::inBullet() {
    // With 12 of 30 rounds in the magazine and 10 in reserve, 18 are wanted but 10 are loaded.
    const int loaded = std::clamp(bulletPack_ - bullet_, 0, reserve_);
    bullet_ += loaded;
    reserve_ -= loaded;
}

void Arsenal::reload() {
    if (bchangbuttle || reserve_ <= 0 || bullet_ >= bulletPack_) return;
    const double seconds = battle_.manager.get_hero()->properties().bulletPackChangeTime;
    bchangbuttle = true;
    // Whether it starts within a step or between two, the first step that counts is the next one.
    reloadEnds_ = battle_.services.engine.stepCount() + std::max(1, stepsFor(seconds));
    battle_.services.windows.hud().showReload(seconds);
}

void Arsenal::buyBull() {
    reserve_ += bulletPack_;
    store();
    if (bullet_ == 0) reload();
}

void Arsenal::setCooling() {
    if (const Hero* firing = battle_.manager.get_hero()) addHeat(firing->config().superheatCD);
}

void Arsenal::updateNowGunCool(double amount) {
    if (!isLent()) addHeat(-amount);
}

void Arsenal::coolDown() {
    heat_ = 0;
    store();
}

int Arsenal::getNowBulletPack(int gunId) const {
    const GunConfig& firing = battle_.manager.get_hero()->config();
    const int level = battle_.services.user.getLock().at(gunId);
    // A level above the firing gun's top one counts as the top one.
    return firing.propertiesAt(std::min(level, firing.topLevel())).bulletPack;
}

void Arsenal::takeUp(int gunId) {
    const UserManager& user = battle_.services.user;
    const int total = user.getbulletNum().at(gunId);
    const auto kept = prvBullet.find(gunId);
    gun_ = gunId;
    accountedFor_ = total;
    bulletPack_ = getNowBulletPack(gunId);
    // The magazine never gets more than the total: 12 rounds for a magazine of 30 give 12 and an
    // empty reserve.
    bullet_ = std::min(total, kept == prvBullet.end() ? bulletPack_ : kept->second);
    reserve_ = total - bullet_;
    heat_ = user.getCooling().at(gunId);
}

void Arsenal::addHeat(double amount) {
    heat_ = std::clamp(heat_ + amount, 0.0, kFullHeat);
}

void Arsenal::countReload() {
    if (!bchangbuttle || battle_.services.engine.stepCount() < reloadEnds_) return;
    bchangbuttle = false;
    // The load is worked out only now, so a magazine bought during the reload counts.
    inBullet();
}

}  // namespace mg
