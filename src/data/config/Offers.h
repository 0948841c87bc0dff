#pragma once

#include "data/List.h"
#include "data/Table.h"
#include "data/config/BuildSettings.h"
#include "data/config/Ids.h"
#include "data/config/Purchases.h"

#include <string>

namespace mg {

/// The first top-up pack. Its lists run in step. The gun that comes with it is the offer window's own addition.
struct FirstConfig {
    int id = 0;
    int payid = 0;
    double buyRMB = 0;  ///< The real-money price.
    List<int> itemType{};
    List<int> itemValue{};
    List<std::string> iconPng{};  ///< Under "CUI/game/ImageView/Stop/".
    int goldValue = 300;          ///< Not shown and not granted.
};

/// A discounted gun, offered after a lost fight.
struct LostConfig {
    int id = 0;
    int buyGun = 0;
    int level = 0;  ///< The highest player level at which the offer is open.
    int payid = 0;
    double costNewValue = 0;
    double costOldValue = 0;
    List<int> giveItemType{};  ///< The bonus items, in step with the next two lists.
    List<int> giveItemValue{};
    List<std::string> giveItemPng{};
    Currency costNewType = Currency::RealMoney;
    Currency costOldType = Currency::RealMoney;
    std::string iconPngNew = "元";  ///< The suffix of a real-money price in simplified Chinese, else an icon.
    std::string iconPngOld = "元";
    std::string Description{};  ///< Shown in place of the bonus items unless it is empty.
};

/// A reward for an action on a social network.
struct OverseasConfig {
    int id = 0;
    std::string name{};   ///< The title, the same in every language.
    std::string info2{};  ///< The note on its limit, the same in every language.
    Currency type = Currency::None;
    int value = 0;
    bool Repeat = false;  ///< Opens again each day.
    SdkKind sdkid = SdkKind::None;
    bool Link = false;   ///< A failure starts the Facebook sign-in.
    std::string str{};   ///< The action's caption.
    int Language = 0;    ///< The twin of `str1`.
    std::string str1{};  ///< The text to share.
    std::string str2{};  ///< The action's link.
};

Table<FirstConfig> makeFirstConfigs(const Table<Product>& products);
Table<LostConfig> makeLostConfigs(const Table<Product>& products);
Table<OverseasConfig> makeOverseasConfigs(const Links& links);

}  // namespace mg
