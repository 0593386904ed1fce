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

Value ReadSqliteValue(sqlite3_value* v);
void ResultValue(sqlite3_context* ctx, const Value& v);

}  // namespace engine
