#pragma once

#include <string>
#include <unordered_map>

#include "engine/draw/Texture.h"

namespace mg {

class AssetFolder;

/// The textures of picture files, one for each path. It reads only a file's header.
class TextureCache final {
public:
    explicit TextureCache(const AssetFolder& assets) : assets_(assets) {}

    /// A missing file, or one that is neither PNG nor JPEG, is an AssetError.
    TexturePtr get(const std::string& path);

    /// Lets go of the textures that nothing else holds.
    void removeUnused();

private:
    const AssetFolder& assets_;
    std::unordered_map<std::string, TexturePtr> textures_;
};

}  // namespace mg
