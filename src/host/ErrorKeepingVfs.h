#pragma once

#include <sqlite3.h>

#include <string>

namespace mg {

/// The system's own files for SQLite, passed through unchanged but for one thing: the system's error of a failed
/// file call is kept. SQLite does not hand it on when a commit fails, and asks for it only after later calls have
/// overwritten it when a statement fails, so that a write refused by a file-size limit read as an unknown disk error
/// rather than as a full disk. One such file system serves one connection, which must be closed before it goes.
class ErrorKeepingVfs final {
public:
    ErrorKeepingVfs();
    ~ErrorKeepingVfs();
    ErrorKeepingVfs(const ErrorKeepingVfs&) = delete;
    ErrorKeepingVfs& operator=(const ErrorKeepingVfs&) = delete;

    /// The name to open a connection with.
    const char* name() const { return name_.c_str(); }

    /// The system's error of the last file call that failed since the last time this was asked, else 0.
    int takeError();

private:
    /// A call of this file system handed on to the system's.
    template <auto method>
    struct Forward;

    static ErrorKeepingVfs& of(sqlite3_vfs* vfs) { return *static_cast<ErrorKeepingVfs*>(vfs->pAppData); }
    static int open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags);

    sqlite3_vfs* system_;
    std::string name_;
    sqlite3_vfs vfs_{};
    int keptError_ = 0;
};

}  // namespace mg
