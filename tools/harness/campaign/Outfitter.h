#pragma once

#include <cstdint>
#include <string>

namespace mg {

class Harness;
class Navigator;
class UserManager;
struct GunConfig;

/// Spends the player's money in the real windows: on the gun first, then on a mercenary, armour and medkits. It pays
/// with what the player has earned, and turns to the phone's store only for what it cannot do without.
class Outfitter final {
public:
    Outfitter(Harness& harness, Navigator& navigator) : harness_(harness), navigator_(navigator) {}

    /// Whether missing dollars may be bought for real money.
    void allowStore(bool allowed) { storeAllowed_ = allowed; }

    /// Gets the strongest gun that the purse allows, with ammunition, and a mercenary from what is left.
    void shop();
    /// Gets the best gun of the player's level, fully upgraded, whatever it costs.
    void buyBestGun();
    bool carriesBestGun() const;

    /// With the loadout open: looks after armour and medkits, and takes the props that are in stock if asked to.
    void pack(bool withProps);

private:
    /// A gun at one of its levels.
    struct Choice {
        const GunConfig* gun = nullptr;
        int level = 0;

        double firepower() const;
    };

    Choice carried() const;
    Choice strongestWithin(std::int64_t dollars) const;
    std::int64_t priceOf(Choice choice) const;
    std::int64_t ammunitionPrice(Choice choice) const;
    std::int64_t spareDollars() const;

    void acquire(Choice choice);
    void stockAmmunition();
    void showGun(const GunConfig& gun);
    /// Presses a button of the weapons screen that costs dollars, and answers whether they could be found.
    bool pay(const std::string& button, int price);

    void hireMercenary();
    void showMercenary(int mercenaryId);
    void buyInLoadout(const std::string& button);

    const UserManager& user() const;

    Harness& harness_;
    Navigator& navigator_;
    bool storeAllowed_ = false;
};

}  // namespace mg
