#pragma once

#include "data/Table.h"
#include "data/config/Ids.h"

#include <string>

namespace mg {

/// An item's pictures, texts and worth.
struct ItemConfig {
    int id = 0;
    std::string iconPng{};    ///< Under "CUI/game/ImageView/Stop/".
    std::string fightPng{};   ///< The picture of a drop, in the same folder; "bullet.png" is the language's own.
    int unLockLevel = 1;      ///< The player level from which a battle prop can be bought and chosen.
    int itemEffectValue = 0;  ///< The dollars or gold bars in one package.
    int LanguageitemName = 0;
    int LanguageitemInfo = 0;
    std::string itemName{};
    std::string itemInfo{};
};

struct GunConfig;

/// The items, with the ammunition of each gun of the catalogue.
Table<ItemConfig> makeItemConfigs(const Table<GunConfig>& guns);

}  // namespace mg
