#pragma once

#include "data/monsters/MonsterConfig.h"

#include <string_view>

namespace mg {

enum class MonsterRole { Walker, Shooter, Gold, Boss };

/// What is tuned by hand for a monster. The rest of its record follows from its role and its id.
struct RosterEntry {
    MonsterRole role;
    std::string_view model;  ///< Without the "pelterno_" that all models start with.
    int blood;
    int speed;
    MoveRule moveRule;
    int attackTime;
    MonsterColor color;
};

/// The entry of an intro or chapter monster.
RosterEntry rosterEntry(int id);

}  // namespace mg
