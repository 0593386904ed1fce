#pragma once
// Owners of SQLite's connection and statement handles, and the few calls every user of a
// connection needs. A handle is closed or finalized by its owner on every path.
#include <cstdint>
#include <memory>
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

// Opens a database file with sqlite3_open_v2's flags; null when it cannot be opened.
SqliteDb OpenDb(const std::string& file, int flags);
// Opens a database file or throws InternalError "<context>: <SQLite's message>".
SqliteDb OpenDbOrThrow(const std::string& file, int flags, const std::string& context);

// Runs SQL that has no parameters and gives no rows; throws InternalError "<context>: <message>".
void ExecOrThrow(sqlite3* db, const std::string& sql, const std::string& context);
// Runs SQL whose failure changes nothing for the caller (clean-up on a failure path);
// answers whether it ran.
bool ExecQuietly(sqlite3* db, const std::string& sql);

// Prepares a statement; null when SQLite refuses it (the caller maps the error).
SqliteStmt PrepareStmt(sqlite3* db, const std::string& sql, unsigned prepareFlags = 0);
// Prepares a statement or throws InternalError "<context>: <message>".
SqliteStmt PrepareOrThrow(sqlite3* db, const std::string& sql, const std::string& context);

void BindText(sqlite3_stmt* st, int slot, const std::string& text);
void BindBlob(sqlite3_stmt* st, int slot, const std::string& bytes);
void BindInt(sqlite3_stmt* st, int slot, int64_t value);
// A column's bytes (text or blob), empty for NULL.
std::string ColumnBytes(sqlite3_stmt* st, int column);

}  // namespace engine
