#pragma once

#include "data/Table.h"
#include "data/monsters/MonsterConfig.h"

namespace mg {

/// Builds the record of every monster: the intro, the chapters' blocks and the bonus targets.
Table<MonsterConfig> makeMonsterConfigs();

}  // namespace mg
