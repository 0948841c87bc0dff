#include "host/SqliteStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Owned.h"
#include "host/ErrorKeepingVfs.h"

namespace mg {
namespace {

/// What stood in a save's way, by SQLite's code and the system's error beneath it.
SaveError::Cause causeOf(int code, int systemError) {
    if (systemError == ENOSPC || systemError == EFBIG || systemError == EDQUOT) return SaveError::Cause::DiskFull;
    switch (code & 0xff) {
        case SQLITE_FULL: return SaveError::Cause::DiskFull;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return SaveError::Cause::InUse;
        default: return SaveError::Cause::Refused;
    }
}

class DatabaseError final : public SaveError {
public:
    DatabaseError(int code, const std::string& message, std::string reason = {}, int systemError = 0)
        : SaveError(causeOf(code, systemError), message), code_(code), reason_(std::move(reason)) {}

    /// A full or failing disk is not the file's fault, and must not cost the player a sound profile; nor must a file
    /// that cannot be opened, which is most often one that this user may not read.
    bool blamesFile() const { return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB || code_ == SQLITE_ERROR; }
    bool cannotOpen() const { return code_ == SQLITE_CANTOPEN; }
    /// SQLite's own words.
    const std::string& reason() const { return reason_; }

private:
    int code_;
    std::string reason_;
};

/// Renames a database, with its journal, to a name that is not taken, and answers that.
std::string keepAside(const std::string& file) {
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number) {
        aside = file + ".damaged-" + std::to_string(number);
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix)) std::filesystem::rename(file + suffix, aside + suffix);
    }
    return aside;
}

}  // namespace

class SqliteStore::Database final {
public:
    /// Reads all values into `values` before it changes anything in the file.
    Database(const std::string& file, std::map<std::string, Value>& values) : file_(file) {
        sqlite3* connection = nullptr;
        const int result =
            sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, files_.name());
        connection_.reset(connection);
        check(result);
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        requireIntact();
        run("CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY, value NOT NULL, is_flag NOT NULL) WITHOUT "
            "ROWID");
        values = readAll();
        // Setting the version is a write, so a file that takes none is found out now.
        run("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA user_version = 1");
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    }

    void save(const std::set<std::string>& keys, const std::map<std::string, Value>& values) {
        try {
            run("BEGIN");
            for (const std::string& key : keys) put(key, values.at(key));
            run("COMMIT");
        } catch (const DatabaseError&) {
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

    static std::string textOf(const Statement& row, int column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
        return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(row.get(), column));
    }

    int check(int result) {
        // What the files kept belongs to this call alone, whether it failed or not.
        const int keptError = files_.takeError();
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
        const int systemError = keptError != 0 ? keptError : sqlite3_system_errno(connection_.get());
        // SQLite words a full disk as an input or output error, and the player should read what the notice in play
        // says.
        const std::string reason = causeOf(result, systemError) == SaveError::Cause::DiskFull
                                       ? "the disk is full"
                                       : sqlite3_errmsg(connection_.get());
        throw DatabaseError(result, "cannot save to " + file_ + ": " + reason, reason, systemError);
    }

    void run(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    void requireIntact() {
        const Statement verdict = prepare("PRAGMA quick_check(1)");
        check(sqlite3_step(verdict.get()));
        if (textOf(verdict, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, file_ + " is damaged");
    }

    std::map<std::string, Value> readAll() {
        std::map<std::string, Value> values;
        const Statement row = prepare("SELECT key, value, is_flag FROM profile");
        while (check(sqlite3_step(row.get())) == SQLITE_ROW) {
            Value& value = values[textOf(row, 0)];
            if (sqlite3_column_type(row.get(), 1) != SQLITE_INTEGER) {
                value = textOf(row, 1);
            } else if (sqlite3_column_int(row.get(), 2) != 0) {
                value = sqlite3_column_int(row.get(), 1) != 0;
            } else {
                value = std::int64_t{sqlite3_column_int64(row.get(), 1)};
            }
        }
        return values;
    }

    void put(const std::string& key, const Value& value) {
        const Statement statement = prepare("REPLACE INTO profile VALUES (?, ?, ?)");
        const auto bindText = [&](int index, const std::string& text) {
            check(sqlite3_bind_text(statement.get(), index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
        };
        const bool* flag = std::get_if<bool>(&value);
        bindText(1, key);
        if (const auto* text = std::get_if<std::string>(&value)) {
            bindText(2, *text);
        } else {
            check(sqlite3_bind_int64(statement.get(), 2, flag != nullptr ? *flag : std::get<std::int64_t>(value)));
        }
        check(sqlite3_bind_int(statement.get(), 3, flag != nullptr));
        check(sqlite3_step(statement.get()));
    }

    std::string file_;
    // The connection is closed before its files go.
    ErrorKeepingVfs files_;
    Owned<sqlite3, sqlite3_close> connection_;
};

SqliteStore::SqliteStore(const std::string& folder, Log& log) : lock_(folder) {
    // A file-size limit would otherwise end the game at the first write past it, where the player should be told
    // that the disk is full and go on playing.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string file = folder + "/profile.sqlite";
    try {
        database_ = std::make_unique<Database>(file, values_);
    } catch (const DatabaseError& error) {
        if (error.cannotOpen()) throw Error("cannot open the profile " + file + ": " + error.reason());
        if (!error.blamesFile() || !std::filesystem::exists(file)) throw;
        log.error("The profile cannot be read. It is kept as " + keepAside(file) + ", and a new one is started.");
        database_ = std::make_unique<Database>(file, values_);
    }
}

SqliteStore::~SqliteStore() = default;

std::optional<Store::Value> SqliteStore::read(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void SqliteStore::write(const std::string& key, Value value) {
    if (read(key) == value) return;
    values_[key] = std::move(value);
    pending_.insert(key);
}

void SqliteStore::commit() {
    if (pending_.empty()) return;
    database_->save(pending_, values_);
    pending_.clear();
}

}  // namespace mg
