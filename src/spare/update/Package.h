#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Checking and unpacking a zip archive that is held in memory.
namespace mg::package {

enum class Unpacking { Done, Refused, CannotWrite };

/// In lowercase hexadecimal digits.
std::string sha256(std::string_view bytes);

/// Writes the archive's files into the folder. One that is damaged, or that has any entry that would land outside
/// the folder, is refused before anything is written.
Unpacking unpack(std::string_view archive, const std::filesystem::path& folder);

}  // namespace mg::package
