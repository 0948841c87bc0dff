#pragma once

#include <string>

#include "engine/armature/ArmatureData.h"

namespace mg {

class AssetFolder;
class TextureCache;

/// Reads an armature file. Anything amiss is an AssetError that names the picture, bone or animation.
ArmatureData readArmature(const AssetFolder& assets, TextureCache& textures, const std::string& path);

}  // namespace mg
