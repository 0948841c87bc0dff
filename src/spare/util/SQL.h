#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace mg {

/// Key-value tables in an SQLite file. Keys and values are bound and table names quoted, so any text is safe.
/// Whatever the database refuses, such as a key twice or one of over 30 characters, is an Error.
class SQL final {
public:
    /// Opens the file, making it if need be, in place of the one that was open.
    void open(const std::string& name);
    void close() { database_.reset(); }

    /// Leaves a table that exists as it is.
    void createTable(const std::string& name);
    void deleTable(const std::string& name);

    void insertData(const std::string& key, const std::string& value, const std::string& table);
    void deleteData(const std::string& key, const std::string& table);
    void updateData(const std::string& key, const std::string& value, const std::string& table);
    /// Nothing when the table has no such key.
    std::optional<std::string> getDataInfo(const std::string& key, const std::string& table);

private:
    struct Close {
        void operator()(sqlite3* database) const;
    };

    /// Runs a statement and gives the first column of its first row, if it has one.
    std::optional<std::string> run(const std::string& statement, std::initializer_list<std::string_view> values = {});

    std::unique_ptr<sqlite3, Close> database_;
};

}  // namespace mg
