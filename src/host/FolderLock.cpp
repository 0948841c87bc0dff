#include "host/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/base/Error.h"

namespace mg {

FolderLock::FolderLock(const std::string& folder) {
    std::error_code problem;
    std::filesystem::create_directories(folder, problem);
    // The claim is on the folder itself. A file of its own beside the profile could be deleted while the game runs,
    // and a second copy would then open the same profile; the folder cannot go without the profile going with it.
    if (!problem && access(folder.c_str(), W_OK) == 0) {
        descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    if (descriptor_ < 0) {
        if (!problem) problem.assign(errno, std::generic_category());
        throw Error("cannot write to the save folder " + folder + ": " + problem.message());
    }
    // A file system that knows no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw Error("another copy of the game is using the profile in " + folder);
    }
}

FolderLock::~FolderLock() {
    close(descriptor_);
}

}  // namespace mg
