#pragma once

#include <string>

#include "data/config/Ids.h"
#include "screens/common/ItemIcon.h"

namespace mg {

/// An amount of dollars or gold bars to pay.
struct Cost {
    Currency currency = Currency::Dollars;
    int amount = 0;

    std::string iconPath() const { return itemIconPath(currency == Currency::Gold ? "gold.png" : "cash.png"); }
};

/// What unlocks a gun or a mercenary: dollars from its unlock level on, gold bars before it.
template <typename Config>
Cost unlockCost(const Config& config, int playerLevel) {
    if (playerLevel >= config.unlockLevel) return {Currency::Dollars, config.unlockDollar};
    return {Currency::Gold, config.unlockGold};
}

}  // namespace mg
