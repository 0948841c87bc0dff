/*
 * Builds the item table from fixed rows and adds one ammunition item for each gun, so the gun
 * table must be built first.
 */
#include "data/config/Items.h"

#include "data/config/Guns.h"

namespace mg {

namespace {

// One picture serves as icon and drop, and one text id as name and description. `worth` matters
// for the packages: item 102 holds 20000 dollars.
ItemConfig row(int id, const std::string& picture, int text, int unlockLevel, int worth = 0) {
    return {.id = id,
            .iconPng = picture,
            .fightPng = picture,
            .unLockLevel = unlockLevel,
            .itemEffectValue = worth,
            .LanguageitemName = text,
            .LanguageitemInfo = text};
}

}  // namespace

Table<ItemConfig> makeItemConfigs(const Table<GunConfig>& guns) {
    // clang-format off
    Table<ItemConfig> items{
        row(1, "cash.png", 2209, 1),
        row(2, "gold.png", 2210, 1),
        row(3, "box.png", 2212, 1),
        row(4, "grenade_1.png", 2211, 1),
        row(5, "Arrow_7.png", 2503, 1),
        row(6, "Arrow_4.png", 2504, 1),
        row(7, "Arrow_5.png", 2505, 1),
        row(8, "Arrow_6.png", 2506, 2),
        row(9, "Arrow.png", 2507, 3),
        row(10, "Arrow_1.png", 2508, 4),
        row(11, "Arrow_2.png", 2509, 5),
        row(12, "Arrow_3.png", 2510, 6),
        row(101, "cash.png", 2209, 1, 2000),
        row(102, "cash.png", 2209, 1, 20000),
        row(103, "gold.png", 2210, 1, 5),
        row(104, "gold.png", 2210, 1, 100),
    };
    // clang-format on

    // Items 13 to 18 have names, but no picture, and nothing grants them.
    for (int id = 13; id <= 18; ++id) items.add(row(id, "", 2529 + id - 13, 1));

    // Gun 1 gives item 51 with text 2514, and gun 15 gives item 65 with text 2528. A gun 16 would
    // run into text 2529, which belongs to item 13, and past item::kLastAmmunition.
    for (const GunConfig& gun : guns) {
        const int id = item::ammunitionOfGun(gun.id);
        ItemConfig ammunition = row(id, "Clip.png", 2514 + id - item::kFirstAmmunition, 1);
        ammunition.fightPng = "bullet.png";
        items.add(ammunition);
    }
    return items;
}

}  // namespace mg
