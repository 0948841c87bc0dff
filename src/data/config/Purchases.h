#pragma once

#include "data/Table.h"

#include <string>

namespace mg {

/// A real-money product of the phone's store, under its pay id. This is the one source of real-money prices.
struct Product {
    int id = 0;
    std::string val1{};  ///< The channel.
    std::string val2{};  ///< The pay id as text.
    std::string val3{};  ///< The store's product id.
    std::string val4{};  ///< A description for the store.
    double val5 = 0;     ///< The price.
};

/// A small real-money offer that the shared prompt makes.
struct GamePayConfig {
    static constexpr int kDollarsRow = 1;
    static constexpr int kGoldRow = 2;  ///< Only lends its name; the pack itself is a row of the shop.
    static constexpr int kMedkitsRow = 3;
    static constexpr int kGrenadesRow = 4;
    static constexpr int kReviveRow = 5;

    int id = 0;
    int PayId = 0;
    double PayMomey = 0;  ///< The price; 0 in the two currency rows.
    int Languagenama = 0;
    int PayMode = 0;
    std::string nama{};  ///< The offer's name.
};

Table<Product> makeProducts();
Table<GamePayConfig> makeGamePayConfigs(const Table<Product>& products);

}  // namespace mg
