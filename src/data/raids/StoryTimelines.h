#pragma once

#include "data/raids/WaveGroups.h"

namespace mg {

/// When a raid warns the player, and which group of its wave set comes at which second.
struct Timeline {
    std::vector<int> warningSeconds;
    std::vector<Cue> cues;
};

/// The timeline of a story checkpoint.
Timeline storyTimeline(int checkpoint);

}  // namespace mg
