#pragma once

// The meanings of the small numbers and list positions that the profile stores.

namespace mg {

/// The entries of "achievement".
namespace achievement_state {
inline constexpr int kRunning = 0;
inline constexpr int kClaimable = 1;
inline constexpr int kClaimed = 2;
}  // namespace achievement_state

/// The values of "topup", the first top-up offer.
namespace topup {
inline constexpr int kNotOfferedToday = 0;
inline constexpr int kOfferedToday = 1;
inline constexpr int kBought = 2;
}  // namespace topup

/// The positions in "button", whose flags return to 1 each day.
namespace offer_flag {
inline constexpr int kShareReward = 1;
inline constexpr int kPlusOneReward = 2;
inline constexpr int kNoPurchaseToday = 3;
inline constexpr int kCount = 4;
}  // namespace offer_flag

/// The positions in "achiever", the lifetime service record.
namespace service_record {
inline constexpr int kShots = 1;
inline constexpr int kHits = 2;
inline constexpr int kHeadshots = 3;
inline constexpr int kBestCombos = 4;
inline constexpr int kKills = 5;
inline constexpr int kLength = 10;

/// Where the fights of a rank from 1 to 5 are counted.
constexpr int fightsOfRank(int rank) {
    return kKills + rank;
}
}  // namespace service_record

/// The entry in "Freebag" of a social offer that has been claimed.
inline constexpr int kFreeOfferClaimed = 2;

}  // namespace mg
