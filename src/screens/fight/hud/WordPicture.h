#pragma once

#include <string>

#include "data/text/Strings.h"

namespace mg {

/// The path of the current language's version of one of the HUD's lettered pictures.
inline std::string wordPicture(const Strings& strings, const std::string& file) {
    return strings.folder() + "/ImageView/PlayUI/" + file;
}

}  // namespace mg
