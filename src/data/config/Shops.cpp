/*
 * Builds the rows of the shop's four tabs, with a small helper for each kind of row that keeps the
 * item lists in step. Three tabs are priced in gold bars written here, while the gold tab takes
 * its real-money prices from the product table, which must therefore be built first.
 */
#include "data/config/Shops.h"

namespace mg {

namespace {

Price goldBars(double count) {
    return {count, Currency::Gold, "gold.png"};
}

ShopConfig equipment(int id, int price, int grenades, int medkits) {
    ShopConfig row{.id = id, .buy = goldBars(price)};
    const auto include = [&row](int itemId, int amount, const char* icon) {
        // An item with no amount gets no entry in any list, so row 4, with 0 grenades and 10
        // medkits, holds medkits alone at position 1.
        if (amount == 0) return;
        row.itemType.push_back(itemId);
        row.itemValue1.push_back(amount);
        row.iconPng.push_back(icon);
    };
    // Grenades go in first, so they are the item that totalAmount() counts when a row has both.
    include(item::kGrenade, grenades, "grenade_1.png");
    include(item::kMedkit, medkits, "box.png");
    return row;
}

ShopConfig prop(int slot, int price, int count, const char* icon) {
    return {.id = slot,
            .buy = goldBars(price),
            .itemType = {item::propOfSlot(slot)},
            .itemValue1 = {count},
            .iconPng = {icon}};
}

// The bonus is an explicit 0, which gives itemValue2 an entry like the other lists; totalAmount()
// then returns the plain amount.
ShopConfig dollars(int id, int price, int amount, const char* icon) {
    return {.id = id,
            .buy = goldBars(price),
            .itemType = {item::kDollars},
            .itemValue1 = {amount},
            .itemValue2 = {0},
            .iconPng = {icon}};
}

}  // namespace

Table<ShopConfig> makeShopEquipConfigs() {
    // clang-format off
    return {
        equipment(1, 250, 10, 10),
        equipment(2, 100, 5, 5),
        equipment(3, 160, 10, 0),
        equipment(4, 40, 0, 10),
        equipment(5, 85, 5, 0),
        equipment(6, 21, 0, 5),
        equipment(7, 20, 1, 0),
        equipment(8, 5, 0, 1),
    };
    // clang-format on
}

Table<ShopConfig> makeShopRaidConfigs() {
    // clang-format off
    return {
        prop(1, 1600, 1, "Arrow_7.png"),
        prop(2, 3600, 1, "Arrow_4.png"),
        prop(3, 2400, 1, "Arrow_5.png"),
        prop(4, 12, 2, "Arrow_6.png"),
        prop(5, 10, 2, "Arrow.png"),
        prop(6, 6, 2, "Arrow_1.png"),
        prop(7, 6, 2, "Arrow_2.png"),
        prop(8, 12, 2, "Arrow_3.png"),
    };
    // clang-format on
}

Table<ShopConfig> makeShopGoldConfigs(const Table<Product>& products) {
    const auto gold = [&](int id, int payId, int amount, int bonus, const char* icon) {
        // The same payId gives the price and the product to buy, so the two cannot drift apart.
        // Row 3 takes the price 6 from product 28 and totals 272 + 68 = 340 gold bars. The price's
        // icon stays empty, as real money has none.
        return ShopConfig{.id = id,
                          .buy = {products.at(payId).val5, Currency::RealMoney},
                          .itemType = {item::kGold},
                          .itemValue1 = {amount},
                          .itemValue2 = {bonus},
                          .iconPng = {icon},
                          .payid = payId};
    };
    // clang-format off
    return {
        gold(1, 26, 45, 5, "gold.png"),
        gold(2, 27, 144, 16, "gold_1.png"),
        gold(3, 28, 272, 68, "gold_2.png"),
        gold(4, 29, 480, 120, "gold_2.png"),
        gold(5, 30, 875, 375, "gold_3.png"),
        gold(6, 31, 2275, 975, "gold_3.png"),
    };
    // clang-format on
}

// Every row gives 500 dollars for a gold bar, as in 10000 for 20, so larger packs are no cheaper.
Table<ShopConfig> makeShopMoneyConfigs() {
    // clang-format off
    return {
        dollars(1, 20, 10000, "cash.png"),
        dollars(2, 50, 25000, "cash.png"),
        dollars(3, 100, 50000, "cash_1.png"),
        dollars(4, 200, 100000, "cash_2.png"),
        dollars(5, 300, 150000, "cash_3.png"),
    };
    // clang-format on
}

}  // namespace mg
