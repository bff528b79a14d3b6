/*
 * Keeps byte strings in one SQLite table, keyed by kind and number. The constructor turns away an
 * emptied save, opens the file, sets the journal up and prepares the two statements that get and
 * put use again and again. Each use binds them through Use, which releases them on leaving.
 * Results go through check, which turns a failure into an exception with SQLite's own message.
 */
#include "StandIn/Core/Database.h"

#include "StandIn/Options.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace annals::standin {

namespace fs = std::filesystem;

namespace {

/// A file of no bytes opens as a database of nothing; it is what is left of a save that never got its first page.
bool isEmptySave(const fs::path& file)
{
    std::error_code missing;
    const auto sizeOf = [&](const fs::path& path) { return fs::file_size(path, missing); };
    // A file that does not exist is no empty save: file_size fails and sets `missing`, and a new
    // database may be made.
    if (sizeOf(file) != 0 || missing)
        return false;
    // The log can hold commits that have not reached the main file, so a log with bytes in it
    // keeps the save from counting as empty.
    const std::uintmax_t logged = sizeOf(fs::path(file) += "-wal");
    return missing || logged == 0;
}

} // namespace

Database::Database(const fs::path& file)
    : name_(file.empty() ? ":memory:" : fs::absolute(file).string())
    , connection_(nullptr, sqlite3_close)
{
    if (!file.empty() && isEmptySave(file))
        throw DamagedSave(fmt::format("{} is empty", name_));
    // Errors noted here are not looked at; a directory that could not be made shows when the open
    // fails.
    std::error_code seenAtOpening;
    if (!file.empty())
        fs::create_directories(file.parent_path(), seenAtOpening);

    sqlite3* connection = nullptr;
    const int result = sqlite3_open(name_.c_str(), &connection);
    // SQLite can hand out a connection even when opening fails. Taking it over before the check
    // gets it closed, and check reads the message from it.
    connection_.reset(connection);
    check(result == SQLITE_OK);
    if (!file.empty())
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, seenAtOpening);

    // With a write-ahead log a commit survives the process without waiting for the disk.
    execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS state (kind TEXT, key INTEGER, bytes BLOB, PRIMARY KEY (kind, key))");
    // Preparing needs the table to exist, so this must follow the CREATE TABLE.
    select_ = prepare("SELECT bytes FROM state WHERE kind = ? AND key = ?");
    replace_ = prepare("REPLACE INTO state VALUES (?, ?, ?)");
}

class Database::Use {
public:
    Use(const Database& database, const Statement& statement, std::string_view kind, std::int64_t key)
        : statement_(statement.get())
    {
        // SQLITE_STATIC means that SQLite keeps the pointer without copying, so the bytes of
        // `kind` must outlive this Use.
        database.check(sqlite3_bind_text(statement_, 1, kind.data(), int(kind.size()), SQLITE_STATIC) == SQLITE_OK);
        database.check(sqlite3_bind_int64(statement_, 2, key) == SQLITE_OK);
    }
    Use(const Use&) = delete;
    ~Use()
    {
        // A statement must be reset before it can be bound and run again. Clearing also drops the
        // pointers to the caller's bytes.
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

    sqlite3_stmt* get() const { return statement_; }

private:
    sqlite3_stmt* statement_;
};

std::string Database::get(std::string_view kind, std::int64_t key)
{
    const Use select(*this, select_, kind, key);
    const int result = sqlite3_step(select.get());
    if (result == SQLITE_DONE)
        return {};

    check(result == SQLITE_ROW);
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(select.get(), 0));
    // SQLite gives a null pointer for a blob of no bytes. The copy is made before `select` is
    // reset, which would invalidate the pointer.
    return bytes ? std::string(bytes, sqlite3_column_bytes(select.get(), 0)) : std::string();
}

void Database::put(std::string_view kind, std::int64_t key, std::string_view bytes)
{
    const Use replace(*this, replace_, kind, key);
    check(sqlite3_bind_blob64(replace.get(), 3, bytes.data(), bytes.size(), SQLITE_STATIC) == SQLITE_OK);
    check(sqlite3_step(replace.get()) == SQLITE_DONE);
}

void Database::atomically(const std::function<void()>& writes)
{
    // SQLite has no nested BEGIN, so a call from within `writes` throws here, before the inner
    // try, and the outer call rolls back.
    execute("BEGIN");
    try {
        writes();
        execute("COMMIT");
    } catch (...) {
        // The result is ignored so that the first exception is the one that reaches the caller.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::execute(const char* sql)
{
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

Database::Statement Database::prepare(const char* sql)
{
    sqlite3_stmt* prepared = nullptr;
    const int result = sqlite3_prepare_v3(connection_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
    Statement statement(prepared, sqlite3_finalize);
    check(result == SQLITE_OK);
    return statement;
}

void Database::check(bool succeeded) const
{
    if (succeeded)
        return;
    // SQLite describes the latest call on the connection, so check has to follow the failed call
    // directly.
    std::string problem = fmt::format("{}: {}", name_, sqlite3_errmsg(connection_.get()));
    const int code = sqlite3_errcode(connection_.get());
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
        throw DamagedSave(problem);
    throw std::runtime_error(problem);
}

} // namespace annals::standin
