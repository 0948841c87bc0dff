/*
 * Shows a gun's five stats as bars, each with its value now and after the next upgrade, and its
 * stored heat as a sixth. kStats ties each row of the layout to a caption and a field of GunBars,
 * and bars_ keeps the same order, so one index serves both.
 */
#include "screens/armoury/weapons/GunStats.h"

#include <algorithm>
#include <array>

#include "data/config/Guns.h"
#include "engine/base/NumberText.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/UserManager.h"
#include "ui/MyText.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

struct Stat {
    const char* labelKey;
    int GunBars::*percent;
};

constexpr std::array<Stat, 5> kStats{{
    {"伤害武", &GunBars::damage},
    {"精准武", &GunBars::accuracy},
    {"射速武", &GunBars::fireRate},
    {"装弹武", &GunBars::reload},
    {"暴击武", &GunBars::critical},
}};

}  // namespace

GunStats::GunStats(UiContext& ui, Node& panel) : ui_(ui), panel_(panel) {
    for (const Stat& stat : kStats) {
        // Rows are named from Stat1 on, and the bars made so far give the number.
        const Node& row = panel.get("Stat" + numberText(bars_.size() + 1));
        setCaption(ui.strings, row.get<Label>("Caption"), stat.labelKey);
        bars_.emplace_back(row.get("Bar"));
    }
    setCaption(ui.strings, panel.get<Label>("Heat/Caption"), "过热值");
}

void GunStats::updateGunListDate(const GunConfig& gun) const {
    // A locked gun has level 0 and is shown with the stats of level 1. At the top level the next
    // stats equal the present ones.
    const int level = std::max(ui_.user.getLock().at(gun.id), 1);
    const GunBars& now = gun.updateProportion.at(level);
    const GunBars& next = gun.updateProportion.at(std::min(level + 1, gun.topLevel()));
    for (std::size_t row = 0; row < kStats.size(); ++row) {
        bars_[row].fill(now.*kStats[row].percent, next.*kStats[row].percent, level);
    }
}

void GunStats::showHeat(const GunConfig& gun) const {
    panel_.get<LoadingBar>("Heat/Fill").setPercent(ui_.user.getCooling().at(gun.id));
}

}  // namespace mg
