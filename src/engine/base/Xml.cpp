/*
 * Parses an asset with pugixml and turns a failure's byte offset into a line number.
 */
#include "engine/base/Xml.h"

#include <algorithm>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"

namespace mg {

pugi::xml_document readXml(const AssetFolder& assets, const std::string& path) {
    const std::string text = assets.read(path);
    pugi::xml_document document;
    // `load_buffer` keeps its own copy, so the document may outlive `text`.
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = std::ranges::count(std::string_view(text).substr(0, result.offset), '\n') + 1;
        throw AssetError(path, "line " + std::to_string(line), result.description());
    }
    return document;
}

}  // namespace mg
