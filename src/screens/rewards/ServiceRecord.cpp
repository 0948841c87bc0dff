/*
 * Fills one page with the player's level, experience, shooting totals and fights per grade. The
 * constructor writes the captions once, while setMilitary reads the profile afresh, so it has to
 * run again whenever the profile has changed. Both walk kTotals, so a line added there gets its
 * caption and its value together.
 */
#include "screens/rewards/ServiceRecord.h"

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kGrades = 5;

/// A line of the page, and the entry of the stored record that it shows.
struct Total {
    const char* line;
    const char* captionKey;
    int entry;
    bool withShareOfShots = false;
};

constexpr Total kTotals[] = {
    {"Shots", "射击次数", service_record::kShots},
    {"Hits", "命中次数", service_record::kHits, true},
    {"Headshots", "爆头次数", service_record::kHeadshots, true},
    {"Streaks", "连续次数", service_record::kBestCombos},
    {"Kills", "击杀次数", service_record::kKills},
};

}  // namespace

ServiceRecord::ServiceRecord(const UiContext& game, const Node& page) : game_(game), page_(page) {
    for (const Total& total : kTotals) {
        page.get(total.line).get<Label>("Caption").setText(game.strings.label(total.captionKey).text);
    }
}

void ServiceRecord::setMilitary() const {
    const int level = game_.user.getlevel();
    const int experience = game_.user.getExperience();
    const int needed = game_.data.data_levelConfigs.at(level).levelExp;
    page_.get<Label>("Level").setText("Lv" + numberText(level));
    page_.get<Label>("Experience/Value").setText(numberText(experience) + "/" + numberText(needed));
    // The factor 100.0 comes first to keep the division in floating point: 150 of 600 gives 25,
    // where 150 / 600 in integers would give 0.
    page_.get<LoadingBar>("Experience/Fill").setPercent(100.0 * experience / needed);

    const List<int> record = game_.user.getServiceRecord();
    const int shots = record.at(service_record::kShots);
    for (const Total& total : kTotals) {
        const int count = record.at(total.entry);
        // With no shots fired the share is 0 instead of a division by zero. Otherwise 50 hits from
        // 200 shots give 25 percent. Lines without the flag drop the text again below.
        const std::string share = "(" + numberText(shots == 0 ? 0 : 100.0 * count / shots, 2) + "%)";
        page_.get(total.line).get<Label>("Value").setText(numberText(count) + (total.withShareOfShots ? share : ""));
    }
    for (int rank = 1; rank <= kGrades; ++rank) {
        const int fights = record.at(service_record::fightsOfRank(rank));
        page_.get<Label>("Grade" + numberText(rank) + "/Value").setText(numberText(fights));
    }
}

}  // namespace mg
