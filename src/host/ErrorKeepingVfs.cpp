/*
 * Puts a layer between SQLite and the system's file access that remembers errno when a file call
 * fails. SQLite opens a file through `open`, which lays our small header before the system's file
 * and gives SQLite our table of calls. Each call in that table finds the system's file behind the
 * header and hands the call on; those that report a result code also store errno on an I/O or
 * full-disk failure. Files opened through one object share its single kept error, which
 * `takeError` reads and clears.
 */
#include "host/ErrorKeepingVfs.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>
#include <utility>

namespace mg {
namespace {

/// Our file leads, and the system's file follows it in the same block.
struct File {
    sqlite3_file base;
    // Points into the `ErrorKeepingVfs` that opened the file, so that object must outlive the
    // file.
    int* keptError;

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    // The system's file starts right past this header, in room that `szOsFile` reserves for both.
    sqlite3_file* system() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

using Methods = sqlite3_io_methods;

/// A file call handed on to the system's file as it is.
template <auto method>
struct Forward;

template <typename Result, typename... Arguments, Result (*Methods::*method)(sqlite3_file*, Arguments...)>
struct Forward<method> {
    static Result call(sqlite3_file* file, Arguments... arguments) {
        sqlite3_file* system = File::of(file).system();
        return (system->pMethods->*method)(system, arguments...);
    }
};

/// A file call handed on, whose failure keeps the system's error while it is still the failure's.
template <auto method>
struct Keep;

template <typename... Arguments, int (*Methods::*method)(sqlite3_file*, Arguments...)>
struct Keep<method> {
    static int call(sqlite3_file* file, Arguments... arguments) {
        const int result = Forward<method>::call(file, arguments...);
        const int primary = result & 0xff;
        // The low byte holds the primary code: SQLITE_IOERR_WRITE is 778, and 778 & 0xff gives 10,
        // SQLITE_IOERR. errno is read before any other call can overwrite it.
        if (primary == SQLITE_IOERR || primary == SQLITE_FULL) *File::of(file).keptError = errno;
        return result;
    }
};

int close(sqlite3_file* file) {
    sqlite3_file* system = File::of(file).system();
    return system->pMethods->xClose(system);
}

/// The version of the calls below, which the system's files must offer in full.
constexpr int kMethodsVersion = 3;

// The entries are matched by position, so they must keep the order of `sqlite3_io_methods`. Sector
// size and device characteristics are plain values, not result codes: characteristics of 2 | 8
// would read as 10, an I/O error, under `Keep`. The barrier returns nothing to test.
constexpr Methods kMethods{
    kMethodsVersion,
    close,
    Keep<&Methods::xRead>::call,
    Keep<&Methods::xWrite>::call,
    Keep<&Methods::xTruncate>::call,
    Keep<&Methods::xSync>::call,
    Keep<&Methods::xFileSize>::call,
    Keep<&Methods::xLock>::call,
    Keep<&Methods::xUnlock>::call,
    Keep<&Methods::xCheckReservedLock>::call,
    Keep<&Methods::xFileControl>::call,
    Forward<&Methods::xSectorSize>::call,
    Forward<&Methods::xDeviceCharacteristics>::call,
    Keep<&Methods::xShmMap>::call,
    Keep<&Methods::xShmLock>::call,
    Forward<&Methods::xShmBarrier>::call,
    Keep<&Methods::xShmUnmap>::call,
    Keep<&Methods::xFetch>::call,
    Keep<&Methods::xUnfetch>::call,
};

}  // namespace

template <typename Result, typename... Arguments, Result (*sqlite3_vfs::*method)(sqlite3_vfs*, Arguments...)>
struct ErrorKeepingVfs::Forward<method> {
    static Result call(sqlite3_vfs* vfs, Arguments... arguments) {
        sqlite3_vfs* system = of(vfs).system_;
        return (system->*method)(system, arguments...);
    }
};

// The object's address makes the name unique among living objects, so several can be registered at
// once.
ErrorKeepingVfs::ErrorKeepingVfs() : system_(sqlite3_vfs_find(nullptr)) {
    std::array<char, 32> address{};
    std::snprintf(address.data(), address.size(), "%p", static_cast<void*>(this));
    name_ = std::string("error-keeping-") + address.data();
    vfs_ = {
        .iVersion = system_->iVersion,
        .szOsFile = static_cast<int>(sizeof(File)) + system_->szOsFile,
        .mxPathname = system_->mxPathname,
        .zName = name_.c_str(),
        .pAppData = this,
        .xOpen = open,
        .xDelete = Forward<&sqlite3_vfs::xDelete>::call,
        .xAccess = Forward<&sqlite3_vfs::xAccess>::call,
        .xFullPathname = Forward<&sqlite3_vfs::xFullPathname>::call,
        .xDlOpen = Forward<&sqlite3_vfs::xDlOpen>::call,
        .xDlError = Forward<&sqlite3_vfs::xDlError>::call,
        .xDlSym = Forward<&sqlite3_vfs::xDlSym>::call,
        .xDlClose = Forward<&sqlite3_vfs::xDlClose>::call,
        .xRandomness = Forward<&sqlite3_vfs::xRandomness>::call,
        .xSleep = Forward<&sqlite3_vfs::xSleep>::call,
        .xCurrentTime = Forward<&sqlite3_vfs::xCurrentTime>::call,
        .xGetLastError = Forward<&sqlite3_vfs::xGetLastError>::call,
        .xCurrentTimeInt64 = Forward<&sqlite3_vfs::xCurrentTimeInt64>::call,
        .xSetSystemCall = Forward<&sqlite3_vfs::xSetSystemCall>::call,
        .xGetSystemCall = Forward<&sqlite3_vfs::xGetSystemCall>::call,
        .xNextSystemCall = Forward<&sqlite3_vfs::xNextSystemCall>::call,
    };
    // The 0 leaves the system's default in place, so a connection gets this one only by asking for
    // its name.
    sqlite3_vfs_register(&vfs_, 0);
}

ErrorKeepingVfs::~ErrorKeepingVfs() {
    sqlite3_vfs_unregister(&vfs_);
}

int ErrorKeepingVfs::open(sqlite3_vfs* vfs, const char* path, sqlite3_file* file, int flags, int* outFlags) {
    ErrorKeepingVfs& owner = of(vfs);
    File& ours = File::of(file);
    ours.keptError = &owner.keptError_;
    sqlite3_file* system = ours.system();
    const int result = owner.system_->xOpen(owner.system_, path, system, flags, outFlags);
    // A file that the system did not open is not ours to close either.
    ours.base.pMethods = system->pMethods != nullptr ? &kMethods : nullptr;
    // Our table claims version 3, so SQLite may call any entry in it, and an older system table
    // would lack some of them. The system's file is closed here because SQLite does not close a
    // file whose `pMethods` is null.
    if (result == SQLITE_OK && system->pMethods->iVersion < kMethodsVersion) {
        system->pMethods->xClose(system);
        ours.base.pMethods = nullptr;
        return SQLITE_CANTOPEN;
    }
    return result;
}

int ErrorKeepingVfs::takeError() {
    // Clearing it keeps an old error from being taken for the cause of a later failure.
    return std::exchange(keptError_, 0);
}

}  // namespace mg
