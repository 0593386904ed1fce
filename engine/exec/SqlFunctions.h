#pragma once
// The SQL functions and the text collation that give SQLite T-SQL's meanings.
#include <memory>
#include <optional>

#include "SqlError.h"
#include "Value.h"

struct sqlite3;
struct sqlite3_value;
struct sqlite3_context;

namespace engine {

// An error raised inside a SQL function, kept until the statement's step reports it.
struct PendingError {
    std::unique_ptr<SqlError> error;
};

// Registers everything on a connection; errors of the functions go to *pending.
void RegisterSqlFunctions(sqlite3* db, PendingError* pending);
// The text collation qv_text alone, for a connection that runs no T-SQL.
void RegisterCollation(sqlite3* db);
// A database file records the version of the collation its indexes of text were made in (its
// user version): when that is another one, they are made again, in one transaction. False when
// that failed (a lock held too long, or keys that are now the same in a unique index); the file
// keeps its old indexes then. Needs the collation on the connection.
bool UpdateTextIndexes(sqlite3* db);

Value ReadSqliteValue(sqlite3_value* v);
void ResultValue(sqlite3_context* ctx, const Value& v);

}  // namespace engine
