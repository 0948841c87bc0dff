#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/base/AssetFolder.h"
#include "engine/base/Error.h"

namespace mg {

using Json = nlohmann::json;

/// Reads a JSON asset, comments allowed. A syntax error is an AssetError with its line and column.
Json readJson(const AssetFolder& assets, const std::string& path);

/// Runs `read`, and turns whatever it throws into an AssetError that names the file and the place in it.
template <typename Read>
auto readingAt(const std::string& file, const std::string& place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& exception) {
        throw AssetError(file, place, exception.what());
    }
}

}  // namespace mg
