#pragma once

#include "engine/armature/ArmatureData.h"

namespace mg {

class AssetFolder;
struct Bitmap;

/// Whether a skeleton is opaque at a point of its space: at rest, or on the first frame of an animation.
bool covers(const AssetFolder& assets, const ArmatureData& armature, Vec2 point,
            const ArmatureData::Animation* animation = nullptr);

/// Whether a picture is opaque at a point of its bone's space. `file` is its file, decoded.
bool covers(const Bitmap& file, const ArmatureData::Cutout& picture, Vec2 point);

}  // namespace mg
