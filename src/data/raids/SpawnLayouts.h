#pragma once

#include "data/raids/RaidConfig.h"

namespace mg {

/// The spawn layouts of the story, each named after the scene that it fits.
enum class LayoutName { Map1a, Map1b, Map2a, Map3a, Map4a, Map5a, Map6a, Map6b, Map6c, Map6d };

/// Puts a raid on a layout's scene, with that layout's spawn and attack points.
void applyLayout(RaidConfig& raid, LayoutName layout);

}  // namespace mg
