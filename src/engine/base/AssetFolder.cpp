/*
 * Looks up and reads files below the root folder; a failed read becomes an AssetError that carries
 * the path.
 */
#include "engine/base/AssetFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/base/Error.h"

namespace mg {

bool AssetFolder::exists(const std::string& path) const {
    // With an error code the call does not throw, and a failed check answers false.
    std::error_code ignored;
    return std::filesystem::is_regular_file(fullPath(path), ignored);
}

std::string AssetFolder::read(const std::string& path, std::size_t limit) const {
    // Called before the file is touched, so failed reads are told too.
    if (onRead) onRead(path);
    std::error_code problem;
    const std::size_t size = std::filesystem::file_size(fullPath(path), problem);
    if (problem) throw AssetError(path, problem.message());

    std::string bytes(std::min(size, limit), '\0');
    std::ifstream file(fullPath(path), std::ios::binary);
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) throw AssetError(path, "cannot be read");
    return bytes;
}

}  // namespace mg
