/*
 * Fills the loadout's armour panel from the profile, the armour table and the deals. refresh
 * redraws the whole panel from current values, so it has to run again after an upgrade, a repair
 * or a change of level.
 */
#include "screens/armoury/loadout/ArmorPanel.h"

#include <fmt/format.h>

#include "data/TotalData.h"
#include "data/text/Strings.h"
#include "engine/base/NumberText.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/Deals.h"
#include "profile/UserManager.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr int kCaptionText = 2313;

}  // namespace

void ArmorPanel::refresh() const {
    const bool unlocked = isUnlocked();
    const int points = ui_.user.getArmorHP();
    panel_.get("Panel_37").setVisible(!unlocked);
    panel_.get("Figures").setVisible(unlocked);
    panel_.get<Label>("ImageView_01/Label_01").setText(unlocked ? ui_.strings.text(kCaptionText) : unlockText());
    panel_.get<Label>("BitmapLabel_02").setText("LV." + numberText(ui_.user.getArmorlevel()));
    panel_.get<Label>("Label_2726").setText(numberText(points) + "/" + numberText(fullPoints()));
    // The factor 100.0 comes first to keep the division out of whole numbers: 1 point of 3 gives
    // 33.3 percent, where 1 / 3 alone would give 0.
    panel_.get<LoadingBar>("Points/Fill").setPercent(100.0 * points / fullPoints());
    // The brightness follows the same tests that the window repeats when a button is tapped.
    panel_.get<Button>("Button_01").setBright(canUpgrade());
    panel_.get<Button>("Button_02").setBright(canRepair());
}

bool ArmorPanel::canUpgrade() const {
    return ui_.deals.canUpgradeArmor();
}

bool ArmorPanel::canRepair() const {
    return ui_.deals.canRepairArmor();
}

bool ArmorPanel::isUnlocked() const {
    // Reaching the level is enough: with an unlock level of 5, a player of level 5 has armour.
    return ui_.user.getlevel() >= ui_.data.global().armorUnlockLevel;
}

int ArmorPanel::fullPoints() const {
    return ui_.data.data_armorConfigs.at(ui_.user.getArmorlevel()).armorValue;
}

std::string ArmorPanel::unlockText() const {
    const std::string level = numberText(ui_.data.global().armorUnlockLevel);
    // The pattern is known only at run time, so the compiler cannot check it, and a malformed one
    // throws here.
    return fmt::format(fmt::runtime(ui_.strings.named("loadout.armorLocked")), level);
}

}  // namespace mg
