#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "data/config/Ids.h"
#include "data/config/Purchases.h"

#include <string>

namespace mg {

/// What a shop row costs.
struct Price {
    double value = 0;  ///< Has a fraction only in real money.
    Currency currency = Currency::None;
    std::string icon{};  ///< Under "CUI/game/ImageView/Stop/"; empty for real money.

    /// The price in dollars or gold bars.
    int whole() const { return static_cast<int>(value); }
};

/// A row of one of the shop's four tabs. Its lists run in step, one entry for each item.
struct ShopConfig {
    int id = 0;
    Price buy{};
    List<int> itemType{};         ///< Item ids.
    List<int> itemValue1{};       ///< Amounts.
    List<int> itemValue2{};       ///< Bonus amounts, in the two currency tabs only.
    List<std::string> iconPng{};  ///< Under "CUI/game/ImageView/Stop/".
    int payid = 0;                ///< The product of a real-money price, else 0.
    int Languagebuy = 0;          ///< No price has a text of its own.

    /// The amount of the first item with its bonus.
    int totalAmount() const { return itemValue1.at(1) + (itemValue2.empty() ? 0 : itemValue2.at(1)); }
};

/// Grenades and medkits.
Table<ShopConfig> makeShopEquipConfigs();
/// Battle props; a row's id is the prop's slot.
Table<ShopConfig> makeShopRaidConfigs();
/// Gold bars for real money.
Table<ShopConfig> makeShopGoldConfigs(const Table<Product>& products);
/// Dollars for gold bars.
Table<ShopConfig> makeShopMoneyConfigs();

}  // namespace mg
