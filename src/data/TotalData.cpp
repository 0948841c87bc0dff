/*
 * Stores the build settings before the member initialisers build the tables, one of which reads
 * `links`, and picks a fight's table by raid mode.
 */
#include "data/TotalData.h"

namespace mg {

TotalData::TotalData(const BuildFlags& buildFlags, Links buildLinks)
    : flags(buildFlags), links(std::move(buildLinks)) {}

const RaidConfig& TotalData::raid(RaidMode mode, int id) const {
    if (mode == RaidMode::Bonus) return data_raid_JConfigs.at(id);
    return (mode == RaidMode::Endless ? data_raid_WConfigs : data_raidConfigs).at(id);
}

}  // namespace mg
