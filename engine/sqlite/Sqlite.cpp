#include "Sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "SqlError.h"

namespace engine {

void SqliteClose::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqliteFinalize::operator()(sqlite3_stmt* st) const { sqlite3_finalize(st); }

SqliteDb OpenDb(const std::string& file, int flags, const char* vfs)
{
    sqlite3* raw = nullptr;
    SqliteDb db;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, vfs);
    db.reset(raw);
    if (rc != SQLITE_OK) db.reset();
    return db;
}

void ApplyStatementLimits(sqlite3* db)
{
    // A build whose SQLite holds fewer columns or shorter values keeps its own (lower) limit.
    sqlite3_limit(db, SQLITE_LIMIT_COLUMN, StatementLimits::kSelectItems);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, StatementLimits::kValueBytes);
}

SqliteDb OpenDbOrThrow(const std::string& file, int flags, const std::string& context, const char* vfs)
{
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, flags, vfs);
    SqliteDb db(raw);
    if (rc != SQLITE_OK) throw InternalError(context + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    return db;
}

void ExecOrThrow(sqlite3* db, const std::string& sql, const std::string& context)
{
    char* err = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        std::string text = err ? err : sqlite3_errmsg(db);
        sqlite3_free(err);
        throw InternalError(context + ": " + text);
    }
}

bool ExecQuietly(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStmt PrepareStmt(sqlite3* db, const std::string& sql, unsigned prepareFlags)
{
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), prepareFlags, &raw, nullptr);
    SqliteStmt st(raw);
    if (rc != SQLITE_OK) st.reset();
    return st;
}

bool HasRow(sqlite3* db, const std::string& sql)
{
    SqliteStmt st = PrepareStmt(db, sql);
    return st && sqlite3_step(st.get()) == SQLITE_ROW;
}

SqliteStmt PrepareOrThrow(sqlite3* db, const std::string& sql, const std::string& context)
{
    SqliteStmt st = PrepareStmt(db, sql);
    if (!st) throw InternalError(context + ": " + sqlite3_errmsg(db));
    return st;
}

void BindText(sqlite3_stmt* st, int slot, const std::string& text)
{
    sqlite3_bind_text(st, slot, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindBlob(sqlite3_stmt* st, int slot, const std::string& bytes)
{
    sqlite3_bind_blob(st, slot, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
}

void BindInt(sqlite3_stmt* st, int slot, int64_t value) { sqlite3_bind_int64(st, slot, value); }

std::string ColumnBytes(sqlite3_stmt* st, int column)
{
    const char* p = static_cast<const char*>(sqlite3_column_blob(st, column));
    return p ? std::string(p, sqlite3_column_bytes(st, column)) : std::string();
}

void LendMissingCollations(sqlite3* db)
{
    sqlite3_collation_needed(db, nullptr, [](void*, sqlite3* needy, int, const char* name) {
        sqlite3_create_collation(needy, name, SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
            int c = std::memcmp(a, b, static_cast<size_t>(n1 < n2 ? n1 : n2));
            return c != 0 ? c : n1 - n2;
        });
    });
}

bool IsDamage(int rc) { return (rc & 0xFF) == SQLITE_CORRUPT || (rc & 0xFF) == SQLITE_NOTADB; }

std::string SqliteName(const std::string& name)
{
    std::string q = "\"";
    for (char c : name) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

QuickCheck RunQuickCheck(sqlite3* db, const std::string& schema, const std::string& table)
{
    LendMissingCollations(db);
    std::string sql = "PRAGMA " + SqliteName(schema) + ".quick_check";
    if (!table.empty()) {
        // The table as a string: a name given as an identifier could read as a number (the most errors).
        std::string text = "'";
        for (char c : table) text += c == '\'' ? std::string("''") : std::string(1, c);
        sql += "(" + text + "')";
    }
    SqliteStmt st = PrepareStmt(db, sql);
    const auto failed = [](int rc) { return QuickCheck{IsDamage(rc) ? QuickCheck::Damaged : QuickCheck::Failed, 0}; };
    if (!st) return failed(sqlite3_extended_errcode(db));
    int rc = sqlite3_step(st.get());
    if (rc != SQLITE_ROW) return failed(rc);
    std::string report = ColumnBytes(st.get(), 0);
    if (report == "ok") return {QuickCheck::Sound, 0};
    // "Tree 2 page 7 cell 0: ...", "Page 9: never used", "*** in database main *** ..."
    std::string lower;
    for (char c : report) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
    size_t at = lower.find("page ");
    int64_t page = 0;
    for (at = at == std::string::npos ? lower.size() : at + 5; at < lower.size() && lower[at] >= '0' && lower[at] <= '9';
         ++at)
        page = page * 10 + (lower[at] - '0');
    return {QuickCheck::Damaged, page};
}

std::optional<int64_t> DamagedPage(sqlite3* db, const std::string& schema)
{
    const QuickCheck check = RunQuickCheck(db, schema);
    return check.result == QuickCheck::Damaged ? std::optional<int64_t>(check.page) : std::nullopt;
}

}  // namespace engine
