/*
 * Wraps one SQLite connection, which the constructor opens and the destructor closes. `Query`
 * prepares, binds and steps a statement and copies each row out, so its result does not depend on
 * the statement, which is finalized on every way out. `Transaction` brackets several calls, and a
 * failing statement goes through `Fail`, which adds the file and SQLite's own reason.
 */
#include "services/server/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include <fmt/format.h>

namespace nest {

namespace {
constexpr int kBusyTimeoutMs = 5000;  // another device may be writing the same file

/// Finalizes a statement whatever happens.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};
}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) : file_(file.string()) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    // Made here first, so that it (and the journal files SQLite gives the same mode) is private: it
    // holds the session tokens.
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error(fmt::format("{}: cannot be opened", file_));
    ::fchmod(fd, 0600);
    ::close(fd);
    if (sqlite3_open_v2(file_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails; it carries the reason and
        // must still be closed. The destructor cannot do it, as it does not run for a constructor
        // that throws.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw std::runtime_error(fmt::format("{}: cannot be opened: {}", file_, reason));
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Foreign key checks are a setting of the connection, not of the file, so they are turned on
    // at each opening. WAL lets others read while one process writes.
    Execute("PRAGMA journal_mode=WAL; PRAGMA foreign_keys=ON;");
}

SqliteDatabase::~SqliteDatabase() {
    sqlite3_close(db_);
}

void SqliteDatabase::Fail(std::string_view what) const {
    throw std::runtime_error(fmt::format("{}: {}: {}", file_, what, sqlite3_errmsg(db_)));
}

void SqliteDatabase::Execute(std::string_view sql) {
    // `sqlite3_exec` needs a terminating null character, which a `string_view` does not promise.
    const std::string text(sql);
    if (sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail("statement failed");
}

std::vector<SqlRow> SqliteDatabase::Query(std::string_view sql, const std::vector<SqlValue>& params) {
    StatementGuard guard;
    if (sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &guard.statement, nullptr) !=
        SQLITE_OK)
        Fail("statement not understood");
    for (std::size_t i = 0; i < params.size(); ++i) {
        // SQLite counts parameters from 1, so `params[0]` goes to the first `?`. A value beyond
        // the last `?` fails to bind, while a `?` left without a value is NULL.
        const int index = static_cast<int>(i) + 1;
        int result = SQLITE_OK;
        if (const auto* number = std::get_if<std::int64_t>(&params[i])) {
            result = sqlite3_bind_int64(guard.statement, index, *number);
        } else if (const auto* text = std::get_if<std::string>(&params[i])) {
            result = sqlite3_bind_text(guard.statement, index, text->data(), static_cast<int>(text->size()),
                                       SQLITE_TRANSIENT);
        } else {
            result = sqlite3_bind_null(guard.statement, index);
        }
        if (result != SQLITE_OK) Fail("parameter not bound");
    }
    std::vector<SqlRow> rows;
    for (;;) {
        const int step = sqlite3_step(guard.statement);
        if (step == SQLITE_DONE) break;
        if (step != SQLITE_ROW) Fail("statement failed");
        SqlRow row;
        const int columns = sqlite3_column_count(guard.statement);
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(guard.statement, c)) {
                case SQLITE_NULL:
                    row.emplace_back(nullptr);
                    break;
                case SQLITE_INTEGER:
                    row.emplace_back(static_cast<std::int64_t>(sqlite3_column_int64(guard.statement, c)));
                    break;
                // Text, real numbers and blobs all come back as strings. The text is fetched
                // before its length, because fetching may convert the value and change its byte
                // count.
                default: {
                    const auto* bytes =
                        reinterpret_cast<const char*>(sqlite3_column_text(guard.statement, c));
                    row.emplace_back(
                        std::string(bytes ? bytes : "",
                                    static_cast<std::size_t>(sqlite3_column_bytes(guard.statement, c))));
                }
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string SqliteDatabase::Text(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<std::int64_t>(&value)) return std::to_string(*number);
    return {};
}

// Does not parse: the string "42" gives 0, as NULL does, whereas `Text` turns the integer 42 into
// "42".
std::int64_t SqliteDatabase::Integer(const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return 0;
}

SqliteDatabase::Transaction::Transaction(SqliteDatabase& db) : db_(db) {
    // Takes the write lock at once, waiting up to the busy timeout. A plain BEGIN takes it at the
    // first write, which can fail after the transaction has already read.
    db_.Execute("BEGIN IMMEDIATE");
}

SqliteDatabase::Transaction::~Transaction() {
    // Calls SQLite directly because `Execute` may throw, and an exception leaving a destructor
    // ends the program.
    if (open_) sqlite3_exec(db_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteDatabase::Transaction::Commit() {
    db_.Execute("COMMIT");
    // Reached only when COMMIT succeeded; otherwise the flag stays set and the destructor rolls
    // back.
    open_ = false;
}

}  // namespace nest
