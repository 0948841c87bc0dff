#pragma once

#include <string>

#include "profile/Deals.h"
#include "screens/common/ItemIcon.h"

namespace mg {

/// The picture beside a price in dollars or gold bars.
inline std::string priceIconPath(const Charge& price) {
    return itemIconPath(price.currency == Currency::Gold ? "gold.png" : "cash.png");
}

}  // namespace mg
