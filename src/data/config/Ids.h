#pragma once

namespace mg {

/// What a price is paid in, or a reward is paid out in.
enum class Currency {
    None = 0,
    Dollars = 1,
    Gold = 2,       ///< Gold bars.
    RealMoney = 3,  ///< Paid in the phone's store, through a pay id.
};

/// The item ids, which every reward, offer, shop row and monster drop shares.
namespace item {

inline constexpr int kDollars = 1;
inline constexpr int kGold = 2;
inline constexpr int kMedkit = 3;
inline constexpr int kGrenade = 4;
inline constexpr int kFirstProp = 5;
inline constexpr int kLastPermanentProp = 7;
inline constexpr int kLastProp = 12;
inline constexpr int kFirstAmmunition = 51;
inline constexpr int kLastAmmunition = 65;
inline constexpr int kSmallDollarPackage = 101;
inline constexpr int kLargeDollarPackage = 102;
inline constexpr int kSmallGoldPackage = 103;
inline constexpr int kLargeGoldPackage = 104;

constexpr bool isProp(int id) {
    return id >= kFirstProp && id <= kLastProp;
}
/// Whether a battle prop is kept for good once bought; the others are used up when taken into a fight.
constexpr bool isPermanentProp(int id) {
    return id >= kFirstProp && id <= kLastPermanentProp;
}
constexpr bool isAmmunition(int id) {
    return id >= kFirstAmmunition && id <= kLastAmmunition;
}
constexpr bool isDollarPackage(int id) {
    return id == kSmallDollarPackage || id == kLargeDollarPackage;
}
constexpr bool isGoldPackage(int id) {
    return id == kSmallGoldPackage || id == kLargeGoldPackage;
}

/// A battle prop's slot in the loadout, which is also its position in the stored prop counts.
constexpr int slotOfProp(int id) {
    return id - kFirstProp + 1;
}
constexpr int propOfSlot(int slot) {
    return slot + kFirstProp - 1;
}
constexpr int gunOfAmmunition(int id) {
    return id - kFirstAmmunition + 1;
}
constexpr int ammunitionOfGun(int gunId) {
    return gunId + kFirstAmmunition - 1;
}

}  // namespace item

/// The loadout slots of the battle props that do something. Slots 3 and 8 have no effect.
namespace prop_slot {

inline constexpr int kUnlimitedAmmunition = 1;
inline constexpr int kInstantReload = 2;
inline constexpr int kPiercingShots = 4;
inline constexpr int kRapidFire = 5;
inline constexpr int kExtraDollars = 6;
inline constexpr int kDoubleExperience = 7;
inline constexpr int kCount = 8;

}  // namespace prop_slot

/// So many of one item.
struct ItemAmount {
    int item = 0;
    int amount = 0;

    bool operator==(const ItemAmount&) const = default;
};

/// A social, leaderboard or advert action of the native bridge.
enum class SdkKind {
    None = 0,
    Advert,
    FacebookLogin,
    FacebookLike,
    FacebookShare,
    FacebookInvite,
    TwitterShare,
    TwitterFollow,
    GoogleLogin,
    GooglePlusOne,
    GoogleShare,
    GoogleFollow,
    ShowLeaderboard,
    SubmitScore,
    GetRank,
};

}  // namespace mg
