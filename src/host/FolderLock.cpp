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
    if (!problem && access(folder.c_str(), W_OK) == 0) {
        descriptor_ = open((folder + "/profile.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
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
