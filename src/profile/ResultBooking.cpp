/*
 * Moves a settled fight into the profile. The constructor copies the level, the experience and the
 * amount to hand over; addExperienceStep() may then run any number of times before book(), which
 * hands over the rest, then pays and counts. In between, the running experience is held here and
 * is stored only when a level is raised.
 */
#include "profile/ResultBooking.h"

#include <algorithm>
#include <utility>

#include "data/TotalData.h"
#include "profile/GameCom.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"

namespace mg {

ResultBooking::ResultBooking(UserManager& user, GameDataManager& result, GameCom& ledger, const TotalData& data,
                             int step)
    : user_(user),
      result_(result),
      ledger_(ledger),
      data_(data),
      step_(step),
      level_(user.getlevel()),
      experience_(user.getExperience()),
      remaining_(result.font2) {}

int ResultBooking::experienceNeeded() const {
    return data_.data_levelConfigs.at(level_).levelExp;
}

bool ResultBooking::addExperienceStep() {
    // The last step may be shorter: 70 in steps of 30 go as 30, 30 and 10. The step must be above
    // 0, or the loop in book() would never end.
    const int step = std::min(step_, remaining_);
    remaining_ -= step;
    experience_ += step;
    if (experience_ <= experienceNeeded()) return false;
    // At the top level the surplus is dropped, but the remainder still runs down.
    if (!data_.data_levelConfigs.contains(level_ + 1)) {
        experience_ = experienceNeeded();
        return false;
    }
    // This must come before the level rises, because experienceNeeded() looks up the current
    // level.
    experience_ -= experienceNeeded();
    user_.setlevel(++level_);
    user_.setExperience(experience_);
    return true;
}

void ResultBooking::book() {
    if (std::exchange(booked_, true)) return;
    while (hasExperienceLeft()) {
        if (addExperienceStep()) ledger_.grantLevelReward(level_);
    }
    user_.setExperience(experience_);
    ledger_.GetGold(Currency::Dollars, result_.getMoney);
    ledger_.GetGold(Currency::Gold, result_.font10);
    if (result_.winLoss == Outcome::Won) user_.setPassControl(user_.getPassControl() + 1);
    result_.setDayTask(mission::kExperience, result_.font2);
    addToServiceRecord();
}

void ResultBooking::addToServiceRecord() {
    using namespace service_record;
    const SettlementResult& result = result_;
    List<int> record = user_.getServiceRecord();
    record.at(kShots) += result.font3;
    record.at(kHits) += result.font4;
    record.at(kHeadshots) += result.font5;
    record.at(kBestCombos) += result.font6;
    record.at(kKills) += result.font7;
    // Rank 1 is counted at position 6, and rank 5 at 10, the last.
    ++record.at(fightsOfRank(result.rank));
    user_.setServiceRecord(record);
}

}  // namespace mg
