/*
 * Makes a uniquely named folder under the system's temporary one and removes it with the object.
 */
#include "harness/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/Error.h"

namespace mg {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "marrowgate-XXXXXX") {
    // mkdtemp replaces the X's inside path_ itself, so path_ then names the real folder.
    if (mkdtemp(path_.data()) == nullptr) throw Error("cannot make the folder " + path_);
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
    const auto file = std::filesystem::path(path_) / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}

}  // namespace mg
