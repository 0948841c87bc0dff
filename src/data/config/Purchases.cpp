#include "data/config/Purchases.h"

namespace mg {

namespace {

Product product(int id, const char* storeId, const char* description, double price) {
    return {.id = id, .val1 = "Pay", .val2 = std::to_string(id), .val3 = storeId, .val4 = description, .val5 = price};
}

}  // namespace

Table<Product> makeProducts() {
    return {
        product(1, "1", "无需换弹", 99),                       // no reloading
        product(2, "2", "穿甲弹", 99),                         // armour-piercing rounds
        product(3, "3", "无限子弹包", 99),                     // unlimited-ammunition pack
        product(4, "m16", "限时礼包-1", 1.5),                  // limited-time pack 1
        product(5, "kam40", "限时礼包-2", 5.5),                // limited-time pack 2
        product(6, "aat", "限时礼包-3", 6.5),                  // limited-time pack 3
        product(7, "first_purchase", "首充大礼包", 5.99),      // first top-up pack
        product(8, "gold_600", "金砖礼包 480金砖", 5),         // gold pack, 480 gold bars
        product(9, "13200_dollar", "美金礼包 132000美金", 6),  // dollar pack, 132000 dollars
        product(10, "5_grenade", "手雷礼包", 2),               // grenade pack
        product(11, "5_firstaid", "药箱礼包", 1),              // medkit pack
        product(12, "12", "转盘1", 6.5),                       // wheel 1
        product(13, "13", "转盘2", 99),                        // wheel 2
        product(14, "14", "转盘3", 99),                        // wheel 3
        product(15, "15", "美金礼包 82500", 99),               // dollar pack 82500
        product(16, "revive", "复活礼包", 1),                  // revive pack
        product(17, "17", "商城-金砖150送15", 99),             // shop: 150 gold bars plus 15
        product(18, "18", "商城-美金75000送7500", 99),         // shop: 75000 dollars plus 7500
        product(19, "19", "商城-金砖300送60", 99),             // shop: 300 gold bars plus 60
        product(20, "20", "商城-美金132000送26400", 99),       // shop: 132000 dollars plus 26400
        product(21, "21", "商城-金砖600送180", 99),            // shop: 600 gold bars plus 180
        product(22, "22", "商城-美金210000送63000", 99),       // shop: 210000 dollars plus 63000
        product(23, "23", "支援礼包", 99),                     // support pack
        product(24, "24", "免费礼包", 99),                     // free pack
        product(25, "25", "开启奖励关卡", 99),                 // open a bonus raid
        product(26, "gold_50", "商城-金砖45送5", 1),           // shop: 45 gold bars plus 5
        product(27, "gold_160", "商城-金砖144送16", 3),        // shop: 144 gold bars plus 16
        product(28, "gold_340", "商城-金砖272送68", 6),        // shop: 272 gold bars plus 68
        product(29, "gold_600", "商城-金砖480送120", 10),      // shop: 480 gold bars plus 120
        product(30, "gold_1250", "商城-金砖875送375", 20),     // shop: 875 gold bars plus 375
        product(31, "gold_3250", "商城-金砖2275送975", 50),    // shop: 2275 gold bars plus 975
        product(32, "m_32", "限时礼包-4", 12),                 // limited-time pack 4
        product(33, "aax", "限时礼包-5", 25),                  // limited-time pack 5
    };
}

Table<GamePayConfig> makeGamePayConfigs(const Table<Product>& products) {
    const auto priced = [&](int row, int payId, int name) {
        return GamePayConfig{.id = row, .PayId = payId, .PayMomey = products.at(payId).val5, .Languagenama = name};
    };
    return {
        {.id = GamePayConfig::kDollarsRow, .PayId = 9, .Languagenama = 2323},
        {.id = GamePayConfig::kGoldRow, .PayId = 8, .Languagenama = 2324},
        priced(GamePayConfig::kMedkitsRow, 11, 1709),
        priced(GamePayConfig::kGrenadesRow, 10, 1708),
        priced(GamePayConfig::kReviveRow, 16, 1501),
    };
}

}  // namespace mg
