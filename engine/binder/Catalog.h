#pragma once
// What the binder knows of the tables of the databases a session has attached:
// columns with their SQL Server types, identity and keys. Read from SQLite's own
// schema (the declared types are the T-SQL types) and cached until a DDL statement.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Value.h"

struct sqlite3;

namespace engine {

struct ColumnMeta {
    std::string name;
    SqlType type;
    bool nullable = true;
    bool identity = false;
    // An identity column's: its seed and increment, and whether it is the table's key that is
    // SQLite's row id (counting on from sqlite_sequence), whose declared type is "INTEGER" only.
    int64_t seed = 1, increment = 1;
    bool rowId = false;
    int identityBits = 0;  // the width of its integer type (8, 16, 32, 64); 0: a decimal one
    std::string defaultSql;  // the column's DEFAULT as SQLite SQL (empty: none, NULL)
    bool caseSensitive = false;  // a text column declared with a case-sensitive collation
    int collation = 0;  // the collation it names (CollationNumber), kept in its declared type
};

struct TableMeta {
    std::string schema;  // SQLite schema alias: "main", "temp", or an attached database
    std::string name;  // as stored
    std::vector<ColumnMeta> columns;
    int identityColumn = -1;
    std::vector<std::string> primaryKey;
    const ColumnMeta* Find(const std::string& column) const;
};

// The SQLite name of a #temp table made at a nesting level of procedures (and dynamic batches):
// the batch's own name at level 0, a name of the level's own inside a routine, so a routine's
// #x hides its caller's while it runs and is dropped when it ends.
std::string TempTableName(const std::string& name, int level);
// Whether a SQLite table name is a #temp table made at that level (above 0).
bool IsTempTableOfLevel(const std::string& stored, int level);

class Catalog {
public:
    explicit Catalog(sqlite3* db) : db_(db) {}
    // Null when the table does not exist.
    const TableMeta* Find(const std::string& schema, const std::string& table);
    void Invalidate() { cache_.clear(); }

private:
    sqlite3* db_;
    std::map<std::string, std::unique_ptr<TableMeta>> cache_;  // key: schema + '\x1f' + lower(table)
};

// Whether a table's name is one of the server's own catalog (qv_databases, qv_logins, qv_files,
// qv_routines, ...: every name the engine gives its tables and views begins with qv_) or of
// SQLite's (sqlite_sequence, ...). T-SQL names none of them: to every statement such a table
// does not exist, and no table of the kind can be created.
bool IsInternalTableName(const std::string& table);
// Whether a table the binder reached is a catalog view the server shows as a system table
// (sysobjects, sysdatabases, sysfiles, sysprocesses, a session's syscolumns, which SQLite knows
// under a qv_ name): they show the server's own catalog, and no statement writes them.
bool IsCatalogView(const std::string& table);
// The names of those views as an SQL list of texts: 'sysobjects', 'sysdatabases', ...
std::string CatalogViewSqlList();

// Quotes a name for SQLite: "na""me".
std::string QuoteName(const std::string& name);
// Quotes text with a quote character, doubling it inside: 'it''s'.
std::string QuoteWith(const std::string& text, char quote);

}  // namespace engine
