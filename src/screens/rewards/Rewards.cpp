/*
 * Starts a flight of icons on a jumpAcrio that the caller owns, and redraws the main menu if that
 * window exists. flyReward must set the flight's item, path and callbacks before it starts it.
 */
#include "screens/rewards/Rewards.h"

#include "core/WindowNames.h"
#include "data/config/Ids.h"
#include "screens/menu/DlgMenu.h"
#include "ui/GameUIManager.h"
#include "ui/animations/JumpAction.h"

namespace mg {
namespace {

constexpr int kFlightTicks = 8;

// Dollars and gold have counters of their own; every other item id shares the one target (570,
// 585).
Vec2 counterOf(int itemId) {
    constexpr Vec2 kOtherItems{570, 585};
    if (itemId == item::kDollars) return jumpAcrio::kDollarCounter;
    return itemId == item::kGold ? jumpAcrio::kGoldCounter : kOtherItems;
}

}  // namespace

void flyReward(jumpAcrio& flight, int itemId, const Node& source, std::function<void()> onLanded,
               std::function<void()> onEmitEnd) {
    flight.setActions(itemId, source.worldPosition(), counterOf(itemId), std::move(onLanded), kFlightTicks,
                      std::move(onEmitEnd));
    flight.startActions();
}

void refreshMenu(const UiContext& game) {
    if (auto* menu = game.windows.find_window<DlgMenu>(window_name::kMenu)) menu->setFont();
}

}  // namespace mg
