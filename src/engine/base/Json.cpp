/*
 * Parses an asset's text and rewraps only the JSON library's exceptions; other errors pass through
 * unchanged.
 */
#include "engine/base/Json.h"

namespace mg {

Json readJson(const AssetFolder& assets, const std::string& path) {
    try {
        return Json::parse(assets.read(path), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::exception& exception) {
        throw AssetError(path, exception.what());
    }
}

}  // namespace mg
