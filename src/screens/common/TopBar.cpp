/*
 * Writes the player's money, level and experience into the bar found in a window's layout. It does
 * not follow the profile by itself, so refresh must be called after a change.
 */
#include "screens/common/TopBar.h"

#include "data/TotalData.h"
#include "engine/widgets/LoadingBar.h"
#include "profile/UserManager.h"
#include "ui/GUIbutton.h"
#include "ui/GameEngineQel.h"
#include "ui/UiContext.h"

namespace mg {

TopBar::TopBar(UiContext& ui, const Node& layout, std::function<void()> onAddGold)
    : ui_(ui), bar_(layout.get("TopBar")) {
    auto& plus = bar_.get<Button>("AddGold");
    // Tested before the handler is moved away in the next statement.
    plus.setVisible(onAddGold != nullptr);
    ComponentUtil::createGUIbutton(ui, plus, std::move(onAddGold));
}

void TopBar::refresh() const {
    using GAMEENGINEQEL::SetString_Vexel;
    const UserManager& user = ui_.user;
    SetString_Vexel(bar_.get<Label>("Dollars/Value"), user.getMoney());
    SetString_Vexel(bar_.get<Label>("Gold/Value"), user.getGold());
    SetString_Vexel(bar_.get<Label>("Level"), "LV." + numberText(user.getlevel()));
    // Held as a double to keep the fraction in the division: 150 of 600 points gives 25 percent.
    const double needed = ui_.data.data_levelConfigs.at(user.getlevel()).levelExp;
    bar_.get<LoadingBar>("Experience/Fill").setPercent(user.getExperience() / needed * 100);
}

}  // namespace mg
