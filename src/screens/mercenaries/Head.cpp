/*
 * Fills one mercenary card from its config and switches it between its states. The constructor
 * loads the layout and makes one stat bar per entry of kRows; showBars later walks the same table,
 * so bar and figure match by index. The level is passed in on each call and not kept, so the
 * caller has to call initLock and a bar method again after it changes.
 */
#include "screens/mercenaries/Head.h"

#include <algorithm>
#include <array>

#include "data/config/Partners.h"
#include "data/text/Strings.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/layout/LayoutLibrary.h"
#include "engine/widgets/ImageView.h"
#include "ui/MyText.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

struct StatRow {
    const char* name;
    const char* captionKey;
    int PartnerBars::*percent;
};

constexpr std::array<StatRow, 5> kRows{{
    {"Sx_Hp", "生命", &PartnerBars::health},
    {"Sx_Accurate", "精准", &PartnerBars::hitChance},
    {"Sx_Rr", "爆头率", &PartnerBars::headshotChance},
    {"Sx_Damage", "伤害", &PartnerBars::damage},
    {"Sx_Asb", "射速", &PartnerBars::fireRate},
}};

/// The light behind each portrait.
constexpr std::array<Color, 5> kAccents{
    {{79, 155, 232}, {127, 191, 63}, {242, 163, 36}, {224, 69, 46}, {176, 112, 240}}};

}  // namespace

Head::Head(const UiContext& game, const PartnerConfig& config)
    : wdiget(game.engine.layouts().load("CUI/game/Head.json")), game_(game), config_(config) {
    wdiget->setName("Card" + std::to_string(config.id));
    wdiget->setScale(kRestingScale);
    wdiget->get<ImageView>("Portrait").loadTexture("CUI/game/ImageView/head/" + config.showImagepng1 + ".png");
    // Ids have to run from 1 to 5, as at() throws for any other.
    wdiget->get("Accent").setColor(kAccents.at(config.id - 1));
    wdiget->get<Label>("Name").setText(config.name);
    wdiget->get<Label>("Description").setText(config.Description);
    for (const StatRow& row : kRows) {
        setCaption(game.strings, wdiget->get(row.name).get<Label>("Caption"), row.captionKey);
        bars_.emplace_back(wdiget->get(row.name).get("Bar"));
    }
}

void Head::initLock(int level, bool fighting) const {
    const bool hired = level > 0;
    wdiget->get("ImageS").setVisible(!hired);
    auto& strip = wdiget->get<ImageView>("headTiao");
    // The strip has two uses: Unlocked.png at level 0, and war.png for a hired mercenary who is
    // fighting. For a hired one at rest, war.png is loaded but stays hidden.
    strip.loadTexture(game_.strings.folder() + "/ImageView/head/" + (hired ? "war.png" : "Unlocked.png"));
    strip.setVisible(!hired || fighting);
}

void Head::SatrAction(bool grow, std::function<void()> then) const {
    // A scaling still under way is dropped together with its pending call, so two quick changes do
    // not pull the card both ways.
    wdiget->stopAllActions();
    wdiget->runAction(act::sequence(act::scaleTo(0.2, grow ? 1 : kRestingScale), act::call(std::move(then))));
}

void Head::showBars(int level, decltype(&StatBar::fill) show) const {
    // Level 0 shows the figures of level 1 against those of level 2. At kTopLevel the next level
    // is capped, so both sets are the same.
    const int shown = std::max(level, 1);
    const PartnerBars& now = config_.updateProportion.at(shown);
    const PartnerBars& next = config_.updateProportion.at(std::min(shown + 1, PartnerConfig::kTopLevel));
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const auto percent = kRows[row].percent;
        (bars_[row].*show)(now.*percent, next.*percent, shown - 1);
    }
}

}  // namespace mg
