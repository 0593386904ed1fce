#include "Sqlite.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "FileLayer.h"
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

namespace {

// The checks of a file's pages never order keys by their collation, but SQLite wants every
// collation the schema names: a plain connection, which lacks the engine's own, gets a bytewise
// stand-in.
void LendMissingCollations(sqlite3* db)
{
    sqlite3_collation_needed(db, nullptr, [](void*, sqlite3* needy, int, const char* name) {
        sqlite3_create_collation(needy, name, SQLITE_UTF8, nullptr, [](void*, int n1, const void* a, int n2, const void* b) {
            int c = std::memcmp(a, b, static_cast<size_t>(n1 < n2 ? n1 : n2));
            return c != 0 ? c : n1 - n2;
        });
    });
}

// ---- The read-ahead file layer: its fields, then SQLite's own file.
struct AheadFile {
    sqlite3_file base;
    std::vector<char>* window;  // null: a file that reads as SQLite's own
    sqlite3_int64 start, length;  // what the window holds of the file
};
constexpr sqlite3_int64 kAheadWindow = 256 << 10;

sqlite3_vfs* aheadInner = nullptr;
AheadFile* Ahead(sqlite3_file* f) { return reinterpret_cast<AheadFile*>(f); }
sqlite3_file* AIn(sqlite3_file* f) { return InnerFile<AheadFile>(f); }
const sqlite3_io_methods* AIo(sqlite3_file* f) { return InnerMethods<AheadFile>(f); }

int AClose(sqlite3_file* f)
{
    delete Ahead(f)->window;
    Ahead(f)->window = nullptr;
    return AIo(f)->xClose(AIn(f));
}
int ARead(sqlite3_file* f, void* out, int n, sqlite3_int64 at)
{
    AheadFile* a = Ahead(f);
    if (!a->window || n > kAheadWindow) return AIo(f)->xRead(AIn(f), out, n, at);
    if (at < a->start || at + n > a->start + a->length) {
        // Only a read that goes on where the window ended fetches a window: one elsewhere (a jump
        // up to a tree's parent page) costs no more than SQLite's own read.
        if (at != a->start + a->length) {
            a->start = at + n;  // the read after this one goes on from it
            a->length = 0;
            return AIo(f)->xRead(AIn(f), out, n, at);
        }
        sqlite3_int64 size = 0;
        if (AIo(f)->xFileSize(AIn(f), &size) != SQLITE_OK || at + n > size) {
            a->length = 0;
            return AIo(f)->xRead(AIn(f), out, n, at);
        }
        const sqlite3_int64 length = std::min(kAheadWindow, size - at);
        if (AIo(f)->xRead(AIn(f), a->window->data(), static_cast<int>(length), at) != SQLITE_OK) {
            a->length = 0;
            return AIo(f)->xRead(AIn(f), out, n, at);
        }
        a->start = at;
        a->length = length;
    }
    std::memcpy(out, a->window->data() + (at - a->start), static_cast<size_t>(n));
    return SQLITE_OK;
}
// A new lock is a new transaction, whose view of the file may be newer than the window.
int ALock(sqlite3_file* f, int level)
{
    Ahead(f)->length = 0;
    return AIo(f)->xLock(AIn(f), level);
}
int AUnlock(sqlite3_file* f, int level)
{
    Ahead(f)->length = 0;
    return AIo(f)->xUnlock(AIn(f), level);
}

int AOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    AheadFile* a = Ahead(file);
    *a = AheadFile{{nullptr}, nullptr, 0, 0};
    const int rc = aheadInner->xOpen(aheadInner, name, AIn(file), flags, outFlags);
    static const sqlite3_io_methods own = [] {
        sqlite3_io_methods m{};
        m.xClose = AClose;
        m.xRead = ARead;
        m.xLock = ALock;
        m.xUnlock = AUnlock;
        return m;
    }();
    // SQLite closes a file whose methods are set, also after a failed open.
    if (AIn(file)->pMethods) a->base.pMethods = LayerMethods<AheadFile>(AIn(file)->pMethods->iVersion, own);
    if (rc == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0 && (flags & SQLITE_OPEN_READONLY) != 0)
        a->window = new std::vector<char>(static_cast<size_t>(kAheadWindow));
    return rc;
}

}  // namespace

const char* ReadAheadVfs()
{
    static const char* const name = RegisterFileLayer<AheadFile>("qv-read-ahead", AOpen, &aheadInner);
    return name;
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

bool ReadsEveryTree(sqlite3* db)
{
    LendMissingCollations(db);
    // Each page read is checked: its cells must lie within it (what a damaged page breaks first).
    ExecQuietly(db, "PRAGMA cell_size_check = ON");
    std::vector<std::string> counts;
    SqliteStmt trees = PrepareStmt(db, "SELECT type, name, tbl_name FROM main.sqlite_master "
                                       "WHERE type IN ('table', 'index') AND rootpage > 0");
    if (!trees) return !IsDamage(sqlite3_extended_errcode(db));
    int rc;
    std::vector<std::pair<std::string, std::string>> indexes;  // index, its table
    while ((rc = sqlite3_step(trees.get())) == SQLITE_ROW) {
        std::string type = ColumnBytes(trees.get(), 0), name = ColumnBytes(trees.get(), 1);
        if (type == "table")
            counts.push_back("SELECT count(*) FROM main." + SqliteName(name) + " NOT INDEXED");
        else
            indexes.emplace_back(name, ColumnBytes(trees.get(), 2));
    }
    if (rc != SQLITE_DONE) return !IsDamage(rc);
    // count(*) takes the smallest tree whatever INDEXED BY says; counting the index's first
    // column makes SQLite walk that index.
    for (const auto& [index, table] : indexes) {
        SqliteStmt first = PrepareStmt(db, "SELECT name FROM pragma_index_info(?1) WHERE seqno = 0");
        if (!first) return !IsDamage(sqlite3_extended_errcode(db));
        BindText(first.get(), 1, index);
        if (sqlite3_step(first.get()) != SQLITE_ROW || sqlite3_column_type(first.get(), 0) == SQLITE_NULL) continue;
        counts.push_back("SELECT count(" + SqliteName(ColumnBytes(first.get(), 0)) + ") FROM main." + SqliteName(table) +
                         " INDEXED BY " + SqliteName(index));
    }
    for (const std::string& sql : counts) {
        // A tree SQLite will not count this way (a partial index) is no sign of damage.
        SqliteStmt count = PrepareStmt(db, sql);
        if (!count) {
            if (IsDamage(sqlite3_extended_errcode(db))) return false;
            continue;
        }
        if (IsDamage(sqlite3_step(count.get()))) return false;
    }
    return true;
}

}  // namespace engine
