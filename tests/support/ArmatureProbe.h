#pragma once

#include "engine/armature/ArmatureData.h"

namespace mg {

class AssetFolder;

/// Whether a skeleton is opaque at a point of its space: at rest, or on the first frame of an animation.
bool covers(const AssetFolder& assets, const ArmatureData& armature, Vec2 point,
            const ArmatureData::Animation* animation = nullptr);

}  // namespace mg
