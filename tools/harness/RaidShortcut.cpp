/*
 * Puts a running harness straight into a raid. enterRaid first checks that it can go ahead, then
 * closes the window on show, fills the progress with props, checkpoint and raid settings, enters
 * the battle scene and last shows the HUD. The raid's mode follows from its id alone and is needed
 * to look its settings up.
 */
#include "harness/RaidShortcut.h"

#include <algorithm>
#include <string>

#include "battle/Battle.h"
#include "data/TotalData.h"
#include "engine/base/Error.h"
#include "harness/Harness.h"
#include "profile/GameDataManager.h"
#include "profile/UserManager.h"
#include "screens/Screen.h"
#include "ui/GameUIManager.h"

namespace mg {
namespace {

// The endless id is tested before the offset, so it is Endless on whichever side it lies. An id
// equal to the offset still counts as Story.
RaidMode modeOf(int raidId) {
    if (raidId == kEndlessRaidId) return RaidMode::Endless;
    return raidId > kBonusRaidOffset ? RaidMode::Bonus : RaidMode::Story;
}

/// The fight takes the lent gun, else the first filled loadout slot, else the gun in hand.
bool hasGunFor(const ScreenContext& game, const RaidConfig& raid) {
    if (raid.freeGun != 0) return true;
    const auto slots = game.user.getScendGunLock();
    return game.user.getUse() != 0 || std::ranges::any_of(slots, [](int gun) { return gun != 0; });
}

}  // namespace

void enterRaid(Harness& harness, int raidId) {
    ScreenContext& game = harness.context();
    if (game.battle.scene.inFight()) throw Error("a fight is running");
    const RaidMode mode = modeOf(raidId);
    const RaidConfig& raid = game.data.raid(mode, raidId);
    if (!hasGunFor(game, raid)) throw Error("no gun is equipped and raid " + std::to_string(raidId) + " lends none");

    game.windows.hide_show_window();
    harness.wait(Dlgbase::kClosingSeconds);

    auto props = List<int>::filled(prop_slot::kCount, 0);
    // Each lent item goes to the slot of its kind and the other slots stay 0; of two items for one
    // slot, the later wins.
    for (const int itemId : raid.freeItem) props.at(item::slotOfProp(itemId)) = itemId;
    game.progress.LoadData();
    game.progress.setReadyDate(props);
    game.progress.setCurrentCheckpoint(raidId);
    game.progress.setGameConfigDate(raid, mode);
    game.battle.scene.enter_sence(raidId, mode);
    game.windows.show_window("CGame");
    const Dlgbase* hud = game.windows.find_window("CGame");
    if (hud == nullptr) throw Error("the HUD cannot be built");
    harness.until([&] { return !hud->view->hasActions(); });
}

}  // namespace mg
