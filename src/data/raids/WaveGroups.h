#pragma once

#include "data/raids/RaidConfig.h"

namespace mg {

/// A group's name within its wave set: the number of its monsters, then which group of that size it is.
enum class GroupName { M2_1, M2_2, M2_3, M2_4, M2_5, M4_1, M4_2, M6_1, M6_2, M8_1 };

/// A timeline entry before it is bound to a wave set.
struct Cue {
    int second;
    GroupName group;
};

/// A group of the wave set that a story checkpoint draws on. Throws std::out_of_range if the set has none so named.
WaveGroup storyGroup(int checkpoint, GroupName name);

/// A group of a phase, from 1, of the endless raid. Each phase borrows from the boss raid of its chapter.
WaveGroup endlessGroup(int phase, GroupName name);

}  // namespace mg
