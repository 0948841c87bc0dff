/*
 * Lowers the heat of owned guns on a timer of the UI layer, which does not depend on the menu
 * being visible. Each tick stores the new heat first and then tells the weapons window and the
 * fight's gauge, if they are visible.
 */
#include "screens/menu/GunCooling.h"

#include <algorithm>

#include "core/GameWorld.h"
#include "core/WindowNames.h"
#include "data/TotalData.h"
#include "profile/UserManager.h"
#include "screens/common/WindowRoles.h"
#include "ui/GameUIManager.h"
#include "ui/UiContext.h"

namespace mg {
namespace {

constexpr double kTickSeconds = 20;

void coolGuns(const UiContext& game) {
    const List<int> levels = game.user.getLock();
    List<int> heat = game.user.getCooling();
    for (const GunConfig& gun : game.data.data_gunConfigs) {
        // Level 0 means not owned. Heat stops at zero: 5 less 8 gives 0.
        if (levels.at(gun.id) != 0) heat.at(gun.id) = std::max(0, static_cast<int>(heat.at(gun.id) - gun.superheatCD));
    }
    game.user.setCooling(heat);

    auto* weapons = dynamic_cast<GunDisplay*>(game.windows.find_visible_window(window_name::kWeapons));
    auto* hud = dynamic_cast<HeatGauge*>(game.windows.find_visible_window(window_name::kHud));
    for (const GunConfig& gun : game.data.data_gunConfigs) {
        if (levels.at(gun.id) == 0) continue;
        if (weapons != nullptr) weapons->updatePerssNum(gun.id);
        if (hud != nullptr && gun.id == game.user.getUse()) hud->updateNowGunCool(gun.superheatCD);
    }
}

}  // namespace

void startGunCooling(const UiContext& game) {
    // `game` is held by reference and must outlive the timer.
    game.world.layers.get_layer_ui()->every(kTickSeconds, [&game] { coolGuns(game); });
}

}  // namespace mg
