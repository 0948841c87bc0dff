#pragma once

#include <string>

namespace mg {

/// The path of an icon that a table names.
inline std::string itemIconPath(const std::string& file) {
    return "CUI/game/ImageView/Stop/" + file;
}

}  // namespace mg
