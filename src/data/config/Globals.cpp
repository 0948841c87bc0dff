/*
 * Numbers the loading tips 1 to 9, with consecutive text ids 1619 to 1627.
 */
#include "data/config/Globals.h"

namespace mg {

Table<TipsConfig> makeTipsConfigs() {
    constexpr int kTips = 9;
    constexpr int kFirstText = 1619;
    Table<TipsConfig> tips;
    for (int id = 1; id <= kTips; ++id) tips.add({.id = id, .Languageinfo = kFirstText + id - 1});
    return tips;
}

}  // namespace mg
