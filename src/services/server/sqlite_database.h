#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace nest {

/// A value bound to or read from a statement.
using SqlValue = std::variant<std::nullptr_t, std::int64_t, std::string>;
using SqlRow = std::vector<SqlValue>;

/// A SQLite database file, shared safely with other processes that open the same file. Values only
/// ever reach a statement as bound parameters. Failures throw `std::runtime_error`.
class SqliteDatabase {
public:
    /// Opens or makes the file, readable and writable by its owner only.
    explicit SqliteDatabase(const std::filesystem::path& file);
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    /// Runs fixed statements without parameters (the schema).
    void Execute(std::string_view sql);
    /// Runs one statement with `params` bound to its `?` in order; the rows it gives.
    std::vector<SqlRow> Query(std::string_view sql, const std::vector<SqlValue>& params = {});

    /// A write transaction: committed by `Commit`, rolled back when it ends without.
    class Transaction {
    public:
        explicit Transaction(SqliteDatabase& db);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();

    private:
        SqliteDatabase& db_;
        bool open_ = true;
    };

    static std::string Text(const SqlValue& value);
    static std::int64_t Integer(const SqlValue& value);

private:
    [[noreturn]] void Fail(std::string_view what) const;

    sqlite3* db_ = nullptr;
    std::string file_;
};

}  // namespace nest
