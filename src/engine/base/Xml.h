#pragma once

#include <pugixml.hpp>
#include <string>

namespace mg {

class AssetFolder;

/// Reads an XML asset. A syntax error is an AssetError with its line.
pugi::xml_document readXml(const AssetFolder& assets, const std::string& path);

}  // namespace mg
