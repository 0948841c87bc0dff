#pragma once

// What a new day gives back. Each reset has a day stamp of its own, and does nothing while that stamp is today's.

namespace mg {

class UserManager;
struct UiContext;

/// Whether the menu's show opens the login reward.
bool isLoginRewardDue(const UserManager& user);

/// Opens the next login reward and the first top-up offer. The login reward's window starts the daily missions
/// afresh; on a day on which it will not show, that happens here.
void resetLoginReward(const UiContext& game);

/// Refills the free lottery draws, and reopens the free endless run and the daily social rewards.
void setfreeCout(const UiContext& game);

}  // namespace mg
