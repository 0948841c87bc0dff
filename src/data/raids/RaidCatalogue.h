#pragma once

#include "data/Table.h"
#include "data/raids/RaidConfig.h"

namespace mg {

class Strings;

/// Builds the record of every story checkpoint.
Table<RaidConfig> makeStoryRaids();

/// Builds the target shoot that is fought in place of each bonus checkpoint of the story.
Table<RaidConfig> makeBonusRaids(const Table<RaidConfig>& storyRaids);

/// Builds the endless raid.
Table<RaidConfig> makeEndlessRaids();

/// Fills the raids' two texts in the current language.
void localizeRaids(Table<RaidConfig>& raids, const Strings& strings);

}  // namespace mg
