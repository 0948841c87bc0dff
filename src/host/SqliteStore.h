#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/platform/Store.h"
#include "host/FolderLock.h"

namespace mg {

class Log;

/// The profile, as "profile.sqlite" in a save folder. Reads come from memory, and a commit is one transaction that
/// has reached the disk when it returns.
class SqliteStore final : public Store {
public:
    /// An unwritable folder, one in use, or a file that cannot be opened is an Error. A damaged file is kept aside,
    /// which the log is told, and a new one is begun.
    SqliteStore(const std::string& folder, Log& log);
    ~SqliteStore() override;

    std::optional<Value> read(const std::string& key) const override;
    void write(const std::string& key, Value value) override;
    void commit() override;

private:
    class Database;

    FolderLock lock_;
    std::unique_ptr<Database> database_;
    std::map<std::string, Value> values_;
    std::set<std::string> pending_;
};

}  // namespace mg
