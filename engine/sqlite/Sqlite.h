#pragma once
// Owners of SQLite's connection and statement handles, and the few calls every user of a
// connection needs. A handle is closed or finalized by its owner on every path.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteClose {
    void operator()(sqlite3* db) const;
};
struct SqliteFinalize {
    void operator()(sqlite3_stmt* st) const;
};
using SqliteDb = std::unique_ptr<sqlite3, SqliteClose>;
using SqliteStmt = std::unique_ptr<sqlite3_stmt, SqliteFinalize>;

// SQL Server's limits of a statement. SQLite is given those it can hold (a session's connection,
// through sqlite3_limit); the engine checks the others itself.
struct StatementLimits {
    static constexpr int kSelectItems = 4096;  // result columns (SQLite's column limit)
    static constexpr int kTableColumns = 1024;
    static constexpr int kParameters = 2100;  // parameters of one request
    static constexpr int kJoinTables = 64;  // SQLite's own: no more tables in one join
    // The longest value: SQL Server's 2 GB of an nvarchar(max) are 1,073,741,823 characters
    // (SQLite's own limit, 1,000,000,000 bytes as built by default, is lower and stays).
    static constexpr int kValueBytes = 1073741823;
};
// Gives a connection SQL Server's limits where SQLite can take them.
void ApplyStatementLimits(sqlite3* db);

// Opens a database file with sqlite3_open_v2's flags (through the file layer of that name when
// one is given); null when it cannot be opened.
SqliteDb OpenDb(const std::string& file, int flags, const char* vfs = nullptr);
// Opens a database file or throws InternalError "<context>: <SQLite's message>"; through the
// file layer of SQLite's of that name when one is given.
SqliteDb OpenDbOrThrow(const std::string& file, int flags, const std::string& context, const char* vfs = nullptr);

// Runs SQL that has no parameters and gives no rows; throws InternalError "<context>: <message>".
void ExecOrThrow(sqlite3* db, const std::string& sql, const std::string& context);
// Runs SQL whose failure changes nothing for the caller (clean-up on a failure path);
// answers whether it ran.
bool ExecQuietly(sqlite3* db, const std::string& sql);

// Prepares a statement; null when SQLite refuses it (the caller maps the error).
SqliteStmt PrepareStmt(sqlite3* db, const std::string& sql, unsigned prepareFlags = 0);
// Whether the query (without parameters) gives a row.
bool HasRow(sqlite3* db, const std::string& sql);
// Prepares a statement or throws InternalError "<context>: <message>".
SqliteStmt PrepareOrThrow(sqlite3* db, const std::string& sql, const std::string& context);

// A name (schema, table) as SQLite's SQL writes it: in double quotes, each one inside doubled.
std::string SqliteName(const std::string& name);
// The checks of a file's pages never order keys by their collation, but SQLite wants every
// collation the schema names: a plain connection, which lacks the engine's own, gets a bytewise
// stand-in for each.
void LendMissingCollations(sqlite3* db);
// SQLite's quick check of a schema, or of one table of it with its indexes: Sound, Damaged (with
// the first damaged page it names, 0 when it names none) or Failed (it did not run to its end for
// another reason: interrupted, out of memory, no such table). A table's check leaves out what only
// the whole check sees: pages no tree uses, a page two tables use and, unless the table is
// sqlite_master, the free list.
struct QuickCheck {
    enum Result { Sound, Damaged, Failed } result = Failed;
    int64_t page = 0;
};
QuickCheck RunQuickCheck(sqlite3* db, const std::string& schema, const std::string& table = {});
// Whether SQLite can read every page of a schema's tables and indexes (its quick check): nothing
// when it can (or the check fails for another reason), else the first damaged page it names.
std::optional<int64_t> DamagedPage(sqlite3* db, const std::string& schema);
// Whether an error code is SQLite's for a damaged database file.
bool IsDamage(int rc);

void BindText(sqlite3_stmt* st, int slot, const std::string& text);
void BindBlob(sqlite3_stmt* st, int slot, const std::string& bytes);
void BindInt(sqlite3_stmt* st, int slot, int64_t value);
// A column's bytes (text or blob), empty for NULL.
std::string ColumnBytes(sqlite3_stmt* st, int column);

}  // namespace engine
