#pragma once

#include "data/monsters/MonsterConfig.h"

namespace mg {

/// Gives an intro or chapter monster the attack, death and head-hit sounds of its id.
void assignSounds(MonsterConfig& monster);

}  // namespace mg
