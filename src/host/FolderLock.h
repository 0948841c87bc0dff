#pragma once

#include <string>

namespace mg {

/// Claims a save folder, making it if need be. The system lifts the claim when the process ends, however it ends.
class FolderLock final {
public:
    /// A folder that cannot be written, or that another copy of the game has claimed, is an Error.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace mg
