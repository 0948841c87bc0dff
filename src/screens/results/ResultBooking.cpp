/*
 * Works on copies of level and experience taken at construction, so it has to be built once the
 * fight's result is known. addExperienceStep() moves experience from remaining_ into experience_,
 * and book() repeats that until nothing is left, then pays and records.
 */
#include "screens/results/ResultBooking.h"

#include <algorithm>
#include <utility>

#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/common/LevelReward.h"
#include "screens/results/RunningCount.h"

namespace mg {

ResultBooking::ResultBooking(UiContext& game)
    : game_(game),
      level_(game.user.getlevel()),
      experience_(game.user.getExperience()),
      remaining_(game.progress.font2) {}

int ResultBooking::experienceNeeded() const {
    return game_.data.data_levelConfigs.at(level_).levelExp;
}

bool ResultBooking::addExperienceStep() {
    // The last step is cut to what remains: 200 goes in 66 steps of 3 and one of 2.
    const int step = std::min(RunningCount::stepFor(game_.progress.font2), remaining_);
    remaining_ -= step;
    experience_ += step;
    // Holding exactly the needed amount does not raise the level yet.
    if (experience_ <= experienceNeeded()) return false;
    if (!game_.data.data_levelConfigs.contains(level_ + 1)) {
        // At the last configured level the experience stays at the full bar.
        experience_ = experienceNeeded();
        return false;
    }
    // This has to come before level_ moves on, since experienceNeeded() reads it. With 100 needed,
    // 98 held and a step of 5, 3 carry over.
    experience_ -= experienceNeeded();
    game_.user.setlevel(++level_);
    game_.user.setExperience(experience_);
    return true;
}

void ResultBooking::book() {
    if (std::exchange(booked_, true)) return;
    while (hasExperienceLeft()) {
        if (addExperienceStep()) grantLevelReward(game_, level_);
    }
    GameDataManager& result = game_.progress;
    game_.user.setExperience(experience_);
    game_.ledger.GetGold(Currency::Dollars, result.getMoney);
    game_.ledger.GetGold(Currency::Gold, result.font10);
    if (result.winLoss == Outcome::Won) game_.user.setPassControl(game_.user.getPassControl() + 1);
    result.setDayTask(mission::kExperience, result.font2);
    addToServiceRecord();
}

void ResultBooking::addToServiceRecord() {
    using namespace service_record;
    const SettlementResult& result = game_.progress;
    List<int> record = game_.user.getServiceRecord();
    record.at(kShots) += result.font3;
    record.at(kHits) += result.font4;
    record.at(kHeadshots) += result.font5;
    record.at(kBestCombos) += result.font6;
    record.at(kKills) += result.font7;
    ++record.at(fightsOfRank(result.rank));
    game_.user.setServiceRecord(record);
}

}  // namespace mg
