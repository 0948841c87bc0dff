/*
 * Splits a gun's stored total into magazine and reserve, and books only the difference back. It
 * relies on open running first, as that sets the loadout and the gun that the other methods work
 * on.
 */
#include "screens/fight/hud/Arsenal.h"

#include <algorithm>

#include "profile/UserManager.h"

namespace mg {
namespace {

constexpr double kFullHeat = 100;

}  // namespace

void Arsenal::open(int gunId, int magazineSize) {
    const List<int> slots = user_.getScendGunLock();
    canUseGunList.assign(slots.begin(), slots.end());
    std::erase(canUseGunList, 0);
    prvBullet.clear();
    takeUp(gunId, magazineSize);
}

void Arsenal::store() {
    List<int> totals = user_.getbulletNum();
    // With 100 rounds taken up and 90 left, this adds -10, so a total that has meanwhile grown to
    // 150 becomes 140. Moving the mark afterwards keeps a second store from booking those shots
    // again.
    totals.at(gun_) += Bullets + bullet - accountedFor_;
    accountedFor_ = Bullets + bullet;
    user_.setbulletNum(totals);

    List<int> heats = user_.getCooling();
    heats.at(gun_) = static_cast<int>(_Cooling);
    user_.setCooling(heats);
}

int Arsenal::nextGun() const {
    const auto other = std::ranges::find_if(canUseGunList, [this](int gun) { return gun != gun_; });
    return other == canUseGunList.end() ? gun_ : *other;
}

void Arsenal::switchTo(int gunId, int magazineSize) {
    store();
    prvBullet[gun_] = bullet;
    takeUp(gunId, magazineSize);
    user_.setUse(gunId);
}

void Arsenal::inBullet() {
    const int loaded = std::clamp(bulletPack - bullet, 0, Bullets);
    bullet += loaded;
    Bullets -= loaded;
}

void Arsenal::addHeat(double amount) {
    _Cooling = std::clamp(_Cooling + amount, 0.0, kFullHeat);
}

void Arsenal::takeUp(int gunId, int magazineSize) {
    const int total = user_.getbulletNum().at(gunId);
    const auto kept = prvBullet.find(gunId);
    gun_ = gunId;
    accountedFor_ = total;
    bulletPack = magazineSize;
    // A total smaller than the magazine leaves the reserve at 0, not below.
    bullet = std::min(total, kept == prvBullet.end() ? magazineSize : kept->second);
    Bullets = total - bullet;
    _Cooling = user_.getCooling().at(gunId);
}

}  // namespace mg
