/*
 * Fills each raid's two displayed texts from the text ids it carries, replacing whatever they held
 * before.
 */
#include "data/raids/RaidCatalogue.h"

#include "data/text/Strings.h"

namespace mg {

void localizeRaids(Table<RaidConfig>& raids, const Strings& strings) {
    for (RaidConfig& raid : raids) {
        raid.monsterInfo = strings.text(raid.LanguagemonsterInfo);
        raid.raidInfo = strings.text(raid.LanguageraidInfo);
    }
}

}  // namespace mg
