#include "app/RegisteredBattleWindows.h"

#include "battle/BattleHud.h"
#include "engine/base/Error.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

constexpr const char* kHudWindow = "CGame";

}  // namespace

BattleHud& RegisteredBattleWindows::hud() {
    auto* hud = windows_.find_window<BattleHud>(kHudWindow);
    if (hud == nullptr) throw Error("the fight has no HUD");
    return *hud;
}

void RegisteredBattleWindows::hideHud(std::function<void()> done) {
    windows_.hide_window(kHudWindow, std::move(done));
}

void RegisteredBattleWindows::showResults() {
    windows_.show_window("CSettlement");
}

}  // namespace mg
