/*
 * Answers the fight's requests for windows by passing them to the window registry under fixed
 * names, so that the battle code depends on neither the registry nor the window classes.
 */
#include "app/RegisteredBattleWindows.h"

#include "battle/BattleHud.h"
#include "core/WindowNames.h"
#include "engine/base/Error.h"
#include "ui/GameUIManager.h"

namespace mg {

BattleHud& RegisteredBattleWindows::hud() {
    auto* hud = windows_.find_window<BattleHud>(window_name::kHud);
    if (hud == nullptr) throw Error("the fight has no HUD");
    return *hud;
}

void RegisteredBattleWindows::hideHud(std::function<void()> done) {
    windows_.hide_window(window_name::kHud, std::move(done));
}

void RegisteredBattleWindows::showResults() {
    windows_.show_window(window_name::kResults);
}

}  // namespace mg
