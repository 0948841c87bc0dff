/*
 * Compares day stamps in the profile with today and, where one differs, renews what belongs to it.
 * The stamp is written along with the renewal, so further calls on the same day change nothing.
 */
#include "screens/menu/DailyResets.h"

#include "data/TotalData.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kLoginRewardLevel = 4;

void refillLottery(UserManager& user, const TotalData& data) {
    if (user.getrefTimer() == user.today()) return;
    user.setrefTimer(user.today());
    for (const LuckConfig& wheel : data.data_luckConfigs) user.setluckmout(wheel.id, wheel.freeTimes);
}

void reopenEndlessAndSocialRewards(UserManager& user, const TotalData& data) {
    if (user.getEndlesstimer() == user.today()) return;
    user.setEndlesstimer(user.today());
    user.setEndlessChallenge(0);
    user.setbutton(List<int>::filled(offer_flag::kCount, 1));

    // Works on the list of claims and writes it back whole; offers that do not repeat keep their
    // old entry.
    List<int> claims = user.getFreebag();
    for (const OverseasConfig& offer : data.data_overseasConfigs) {
        if (offer.Repeat) claims.at(offer.id) = 0;
    }
    user.setFreebag(claims);
}

}  // namespace

bool isLoginRewardDue(const UserManager& user) {
    return user.getDayend() == 0 && user.getlevel() >= kLoginRewardLevel;
}

void resetLoginReward(const UiContext& game) {
    UserManager& user = game.user;
    if (user.getfistTime() == user.today()) return;
    user.setfistTime(user.today());
    // Once the day count reaches the table's size there is no further reward to open, so the flag
    // stays as it is.
    if (user.getDay() < game.data.data_everydayConfigs.size()) user.setDayend(0);
    if (user.getTopup() != topup::kBought) user.setTopup(topup::kNotOfferedToday);
    // Has to follow the change of the flag, which the check reads. A player at level 3 gets no
    // reward window, so the missions are renewed here.
    if (!isLoginRewardDue(user)) game.progress.IniterDayTask();
}

void setfreeCout(const UiContext& game) {
    refillLottery(game.user, game.data);
    reopenEndlessAndSocialRewards(game.user, game.data);
}

}  // namespace mg
