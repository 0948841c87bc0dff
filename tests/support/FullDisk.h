#pragma once

#include <sys/resource.h>

#include <csignal>

namespace mg {

/// While it lasts, no file can grow beyond a size, by default none: a file-size limit, whose writes fail as a full
/// disk's do, with the signal that would end the process ignored.
class FullDisk final {
public:
    explicit FullDisk(rlim_t bytes = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &limit_);
        const rlimit lowered{bytes, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    void (*handler_)(int);
    rlimit limit_{};
};

}  // namespace mg
