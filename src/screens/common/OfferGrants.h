#pragma once

// The goods of the real-money offers. Both a purchase and the restore of one grant them.

namespace mg {

struct UiContext;

/// The gun that comes with the first top-up pack.
inline constexpr int kTopUpGun = 5;

/// Gives the first top-up pack, a gun and nine items, and marks it as bought.
void grantTopUpPack(const UiContext& game);

}  // namespace mg
