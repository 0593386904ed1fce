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
// A database file records the version of its form (its user version): 1, the collation's order
// its indexes of text were made in; 2, exact values kept as keys (Decimal::Key). A file of an
// earlier version is brought to this one in one transaction: indexes of text made again, the
// numbers an earlier build wrote into decimal, numeric and money columns written as the keys of
// their values. False when that failed (a lock held too long, or keys that are now the same in
// a unique index); the file stays as it was then. Needs the collation on the connection.
constexpr int kFileVersion = 2;
bool UpgradeFile(sqlite3* db);

Value ReadSqliteValue(sqlite3_value* v);
void ResultValue(sqlite3_context* ctx, const Value& v);

}  // namespace engine
