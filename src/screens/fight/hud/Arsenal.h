#pragma once

#include <map>
#include <vector>

namespace mg {

class UserManager;

/// The rounds and the heat of the guns that were taken into a fight. Between fights the profile holds one total for
/// each gun; here it is split into a magazine and a reserve, and no move between the three makes or loses a round.
class Arsenal final {
public:
    explicit Arsenal(UserManager& user) : user_(user) {}

    /// Reads the loadout and takes up a gun with a full magazine of that size.
    void open(int gunId, int magazineSize);
    /// Writes the total and the heat of the gun in hand to the profile. Rounds that the profile has gained meanwhile,
    /// from a payment that was answered late, are kept.
    void store();

    int gunInHand() const { return gun_; }
    bool hasSecondGun() const { return canUseGunList.size() > 1; }
    /// The gun that a switch would take up.
    int nextGun() const;
    /// Stores the gun in hand and takes up another, whose magazine is as it was left.
    void switchTo(int gunId, int magazineSize);

    bool canReload() const { return Bullets > 0 && bullet < bulletPack; }
    /// Fills the magazine as far as the reserve allows.
    void inBullet();
    /// Heats or cools the gun, between 0 and 100.
    void addHeat(double amount);

    int bullet = 0;       ///< The rounds in the magazine.
    int Bullets = 0;      ///< The reserve.
    int bulletPack = 0;   ///< The size of the magazine.
    double _Cooling = 0;  ///< The heat.

private:
    void takeUp(int gunId, int magazineSize);

    UserManager& user_;
    int gun_ = 0;
    int accountedFor_ = 0;           ///< The share of the profile's total that was taken up.
    std::vector<int> canUseGunList;  ///< The guns of the loadout, in slot order.
    std::map<int, int> prvBullet;    ///< The magazine of each gun that has been put away.
};

}  // namespace mg
