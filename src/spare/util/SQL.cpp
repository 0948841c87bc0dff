/*
 * Keeps texts by key in SQLite tables. Each operation builds one statement and passes it to `run`,
 * which prepares it, binds the values, steps once and returns the first column of a row, if there
 * is one. Keys and values are bound; table names cannot be, so they go in through `identifier`.
 * Failures become an Error.
 */
#include "spare/util/SQL.h"

#include <sqlite3.h>

#include "engine/base/Error.h"
#include "engine/base/Owned.h"

namespace mg {
namespace {

std::string identifier(const std::string& name) {
    std::string quoted = "\"";
    // A quote within the name is doubled, as SQL requires: a"b becomes "a""b".
    for (const char character : name) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

}  // namespace

void SQL::Close::operator()(sqlite3* database) const {
    sqlite3_close(database);
}

void SQL::open(const std::string& name) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(name.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, so it is owned before the status is
    // looked at.
    database_.reset(opened);
    if (status == SQLITE_OK) return;
    close();
    throw Error(name + ": " + sqlite3_errstr(status));
}

void SQL::createTable(const std::string& name) {
    run("CREATE TABLE IF NOT EXISTS " + identifier(name) +
        " (key TEXT PRIMARY KEY CHECK (length(key) <= 30), value TEXT)");
}

void SQL::deleTable(const std::string& name) {
    run("DROP TABLE IF EXISTS " + identifier(name));
}

void SQL::insertData(const std::string& key, const std::string& value, const std::string& table) {
    // A key that the table already has breaks the primary key and is an Error.
    run("INSERT INTO " + identifier(table) + " (key, value) VALUES (?, ?)", {key, value});
}

void SQL::deleteData(const std::string& key, const std::string& table) {
    run("DELETE FROM " + identifier(table) + " WHERE key = ?", {key});
}

void SQL::updateData(const std::string& key, const std::string& value, const std::string& table) {
    // A key that is absent changes nothing and raises no Error.
    run("UPDATE " + identifier(table) + " SET value = ? WHERE key = ?", {value, key});
}

std::optional<std::string> SQL::getDataInfo(const std::string& key, const std::string& table) {
    return run("SELECT value FROM " + identifier(table) + " WHERE key = ?", {key});
}

std::optional<std::string> SQL::run(const std::string& statement, std::initializer_list<std::string_view> values) {
    if (!database_) throw Error("no database is open");
    const auto require = [this](bool succeeded) {
        if (!succeeded) throw Error(sqlite3_errmsg(database_.get()));
    };

    sqlite3_stmt* prepared = nullptr;
    require(sqlite3_prepare_v2(database_.get(), statement.c_str(), -1, &prepared, nullptr) == SQLITE_OK);
    const Owned<sqlite3_stmt, sqlite3_finalize> owner(prepared);
    int index = 0;
    for (const std::string_view value : values) {
        // SQLITE_STATIC makes no copy: the caller's texts must last until the statement has run.
        // Parameters count from 1.
        require(sqlite3_bind_text64(prepared, ++index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8) ==
                SQLITE_OK);
    }

    const int status = sqlite3_step(prepared);
    if (status == SQLITE_DONE) return std::nullopt;
    require(status == SQLITE_ROW);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
    // A NULL value gives an empty text, unlike a missing row, which gave nullopt above. The copy
    // is made before `owner` frees the statement and its text.
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(prepared, 0));
}

}  // namespace mg
