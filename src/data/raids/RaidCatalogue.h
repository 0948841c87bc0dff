#pragma once

#include "data/Table.h"
#include "data/raids/RaidConfig.h"

namespace mg {

/// Builds the record of every story checkpoint.
Table<RaidConfig> makeStoryRaids();

/// Builds the target shoot that is fought in place of each bonus checkpoint of the story.
Table<RaidConfig> makeBonusRaids(const Table<RaidConfig>& storyRaids);

/// Builds the endless raid.
Table<RaidConfig> makeEndlessRaids();

}  // namespace mg
