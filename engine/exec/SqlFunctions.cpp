#include "SqlFunctions.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Catalog.h"
#include "Convert.h"
#include "Functions.h"
#include "Messages.h"
#include "Sqlite.h"
#include "TextRules.h"

namespace engine {

Value ReadSqliteValue(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
        case SQLITE_INTEGER: return Value::Int(sqlite3_value_int64(v));
        case SQLITE_FLOAT: return Value::Float(sqlite3_value_double(v));
        case SQLITE_TEXT:
            return Value::Text(
                std::string(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_value_blob(v));
            return Value::Blob(p ? std::string(p, sqlite3_value_bytes(v)) : std::string());
        }
        default: return Value::Null();
    }
}

void ResultValue(sqlite3_context* ctx, const Value& v)
{
    switch (v.kind) {
        case Value::Kind::Null: sqlite3_result_null(ctx); break;
        case Value::Kind::Integer: sqlite3_result_int64(ctx, v.integer); break;
        case Value::Kind::Real: sqlite3_result_double(ctx, v.real); break;
        case Value::Kind::Text:
            sqlite3_result_text(ctx, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
            break;
        case Value::Kind::Blob:
            sqlite3_result_blob(ctx, v.bytes.data(), static_cast<int>(v.bytes.size()), SQLITE_TRANSIENT);
            break;
    }
}

namespace {

struct FnEntry {
    RuntimeFunction fn;
    PendingError* pending;
};

void Call(sqlite3_context* ctx, const FnEntry* entry, int argc, sqlite3_value** argv)
{
    FunctionArgs args;
    args.reserve(argc);
    for (int k = 0; k < argc; ++k) args.push_back(ReadSqliteValue(argv[k]));
    try {
        ResultValue(ctx, entry->fn(args));
    } catch (const SqlError& e) {
        entry->pending->error = std::make_unique<SqlError>(e);
        sqlite3_result_error(ctx, e.what(), -1);
    } catch (const std::exception& e) {
        entry->pending->error = std::make_unique<SqlError>(InternalError(e.what()));
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void CallWithPending(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    Call(ctx, static_cast<FnEntry*>(sqlite3_user_data(ctx)), argc, argv);
}

// The types qv_store's calls name, each parsed once on a connection: a statement names the same
// few for every row it writes.
class ParsedTypes {
public:
    const SqlType& Of(std::string_view text)
    {
        for (const Entry& e : entries_)
            if (e.used && e.text == text) return e.type;
        Entry& e = entries_[next_++ % entries_.size()];
        e.text.assign(text);
        e.type = ParseTypeName(e.text);
        e.used = true;
        return e.type;
    }

private:
    struct Entry {
        std::string text;
        SqlType type;
        bool used = false;
    };
    std::array<Entry, 8> entries_;
    size_t next_ = 0;
};

struct StoreEntry {
    FnEntry fn;
    ParsedTypes types;
};

// qv_store(value, 'type') of a value without a type of its own (a parameter): what a client
// writes mostly fits its column as it is and is handed back without converting.
void StoreImpl(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* entry = static_cast<StoreEntry*>(sqlite3_user_data(ctx));
    if (argc == 2 && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        const SqlType& to = entry->types.Of(std::string_view(
            reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1])));
        int type = sqlite3_value_type(argv[0]);
        bool unchanged =
            (type == SQLITE_INTEGER && StoresUnchanged(sqlite3_value_int64(argv[0]), to)) ||
            (type == SQLITE_TEXT &&
             StoresUnchanged(std::string_view(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                              sqlite3_value_bytes(argv[0])),
                             to));
        if (unchanged) {
            sqlite3_result_value(ctx, argv[0]);
            return;
        }
    }
    Call(ctx, &entry->fn, argc, argv);
}

// like(pattern, value [, escape]); qv_like_cs the same, case-sensitive.
template <bool caseSensitive>
void LikeImpl(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL ||
        (argc > 2 && sqlite3_value_type(argv[2]) == SQLITE_NULL)) {
        sqlite3_result_null(ctx);
        return;
    }
    std::string_view pattern(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])), sqlite3_value_bytes(argv[0]));
    std::string_view value(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1]));
    char32_t esc = 0;
    if (argc > 2) {
        std::string e(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])), sqlite3_value_bytes(argv[2]));
        if (CharCount(e) != 1) {
            ExecutionError error(Msg(MsgId::InvalidLikeEscape, e));
            static_cast<PendingError*>(sqlite3_user_data(ctx))->error = std::make_unique<SqlError>(error);
            sqlite3_result_error(ctx, error.what(), -1);
            return;
        }
        esc = FirstChar(e);
    }
    sqlite3_result_int(ctx, LikeMatch(value, pattern, esc, false, caseSensitive) ? 1 : 0);
}

// qv_single(value): the value of a scalar subquery's one row, NULL for none; a second row is
// SQL Server's 512, which ends the statement.
struct Single {
    sqlite3_value* value;
    bool seen;
};

void SingleStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* state = static_cast<Single*>(sqlite3_aggregate_context(ctx, sizeof(Single)));
    if (!state) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    if (state->seen) {
        ExecutionError error(Msg(MsgId::SubqueryMoreThanOneValue));
        static_cast<PendingError*>(sqlite3_user_data(ctx))->error = std::make_unique<SqlError>(error);
        sqlite3_result_error(ctx, error.what(), -1);
        return;
    }
    state->seen = true;
    state->value = sqlite3_value_dup(argv[0]);
}

void SingleFinal(sqlite3_context* ctx)
{
    auto* state = static_cast<Single*>(sqlite3_aggregate_context(ctx, 0));
    if (state && state->value) {
        sqlite3_result_value(ctx, state->value);
        sqlite3_value_free(state->value);
    } else {
        sqlite3_result_null(ctx);
    }
}

// qv_sum_exact(x): SUM of exact values, on their digits (a real an older file holds counts as
// its decimal); 8115 past 38 digits. The caller checks the sum's own type.
// SQLite's aggregate context is aligned for 8 bytes only: the 128-bit sum is kept in two halves.
struct ExactSum {
    uint64_t low, high;
    int scale;
    bool any;

    __int128 Units() const { return static_cast<__int128>((static_cast<unsigned __int128>(high) << 64) | low); }
    void Set(__int128 units, int s)
    {
        low = static_cast<uint64_t>(units);
        high = static_cast<uint64_t>(static_cast<unsigned __int128>(units) >> 64);
        scale = s;
        any = true;
    }
};

void ExactSumFail(sqlite3_context* ctx)
{
    ExecutionError error(Msg(MsgId::ArithmeticOverflow, "expression", "numeric"), 0);
    static_cast<PendingError*>(sqlite3_user_data(ctx))->error = std::make_unique<SqlError>(error);
    sqlite3_result_error(ctx, error.what(), -1);
}

void ExactSumStep(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto* state = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, sizeof(ExactSum)));
    if (!state) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    std::optional<Decimal> d;
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_NULL: return;
        case SQLITE_BLOB:
            d = Decimal::OfKey(std::string_view(static_cast<const char*>(sqlite3_value_blob(argv[0])),
                                                static_cast<size_t>(sqlite3_value_bytes(argv[0]))));
            break;
        default: d = Decimal::Of(ReadSqliteValue(argv[0])); break;
    }
    if (!d) return ExactSumFail(ctx);
    if (!state->any) return state->Set(d->units, d->scale);
    // Both at the larger scale (a key has its value's own scale: 1.5 and 1.25 differ).
    __int128 sum = state->Units(), add = d->units;
    const __int128 limit = PowerOfTen(38);
    int scale = state->scale;
    auto widen = [&](__int128& units, int by) {
        __int128 p = PowerOfTen(by);
        if (units >= limit / p || units <= -limit / p) return false;
        units *= p;
        return true;
    };
    if (d->scale > scale) {
        if (!widen(sum, d->scale - scale)) return ExactSumFail(ctx);
        scale = d->scale;
    } else if (d->scale < scale && !widen(add, scale - d->scale)) {
        return ExactSumFail(ctx);
    }
    if (__builtin_add_overflow(sum, add, &sum) || sum >= limit || sum <= -limit) return ExactSumFail(ctx);
    state->Set(sum, scale);
}

void ExactSumFinal(sqlite3_context* ctx)
{
    auto* state = static_cast<ExactSum*>(sqlite3_aggregate_context(ctx, 0));
    if (!state || !state->any) return sqlite3_result_null(ctx);
    std::string key = Decimal{state->Units(), state->scale}.Key();
    sqlite3_result_blob(ctx, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

int CollateText(void*, int la, const void* a, int lb, const void* b)
{
    return CompareText(std::string_view(static_cast<const char*>(a), static_cast<size_t>(la)),
                       std::string_view(static_cast<const char*>(b), static_cast<size_t>(lb)));
}

int CollateTextCaseSensitive(void*, int la, const void* a, int lb, const void* b)
{
    return CompareTextCaseSensitive(std::string_view(static_cast<const char*>(a), static_cast<size_t>(la)),
                                    std::string_view(static_cast<const char*>(b), static_cast<size_t>(lb)));
}

}  // namespace

void RegisterCollation(sqlite3* db)
{
    sqlite3_create_collation(db, "qv_text", SQLITE_UTF8, nullptr, CollateText);
    sqlite3_create_collation(db, "qv_text_cs", SQLITE_UTF8, nullptr, CollateTextCaseSensitive);
    // SQLite's Bloom filters test a join's keys by their bytes, not by their collation: 'Odense'
    // in a char(10) column would never meet 'Odense' in an nchar(20) one (the blanks differ),
    // nor 'aa' an 'å'. So this SQLite makes no Bloom filters (nor moves them forward in a join).
    constexpr unsigned kBloomFilter = 0x00080000, kBloomPulldown = 0x00100000;
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, db, kBloomFilter | kBloomPulldown);
}

namespace {
// qv_file_exact(value, 'type'): a number an earlier build wrote into an exact column, as its key.
void FileExactImpl(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    Value v = ReadSqliteValue(argv[0]);
    SqlType type = ParseTypeName(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])));
    std::optional<Decimal> d = Decimal::Of(v);
    if (d && type.IsExact()) d = ToExact(*d, type);
    ResultValue(ctx, d ? ExactKeyValue(*d) : v);
}

// Where the column `column` begins and ends in a CREATE TABLE statement: one of the items of its
// outer parentheses, found by its name (bare, in brackets, quotes or back quotes; any case).
std::optional<std::pair<size_t, size_t>> ColumnItem(const std::string& sql, const std::string& column)
{
    auto nameAt = [&](size_t at) {
        while (at < sql.size() && std::isspace(static_cast<unsigned char>(sql[at]))) ++at;
        if (at >= sql.size()) return std::string();
        const char open = sql[at];
        const char close = open == '[' ? ']' : open;
        if (open == '[' || open == '"' || open == '`') {
            std::string name;
            for (size_t k = at + 1; k < sql.size(); ++k) {
                if (sql[k] != close) {
                    name += sql[k];
                } else if (close != ']' && k + 1 < sql.size() && sql[k + 1] == close) {
                    name += close;
                    ++k;
                } else {
                    break;
                }
            }
            return name;
        }
        size_t end = at;
        while (end < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[end])) || sql[end] == '_')) ++end;
        return sql.substr(at, end - at);
    };
    int depth = 0;
    size_t itemStart = 0;
    for (size_t k = 0; k < sql.size(); ++k) {
        const char c = sql[k];
        if (c == '\'' || c == '"' || c == '`' || c == '[') {  // a quoted text or name goes whole
            const char close = c == '[' ? ']' : c;
            for (++k; k < sql.size(); ++k) {
                if (sql[k] != close) continue;
                if (close == ']' || k + 1 >= sql.size() || sql[k + 1] != close) break;
                ++k;  // a doubled quote
            }
            continue;
        }
        if (c == '(' && ++depth == 1) itemStart = k + 1;
        const bool itemEnds = (c == ',' && depth == 1) || (c == ')' && depth == 1);
        if (itemEnds) {
            if (EqualsNoCase(nameAt(itemStart), column)) return std::make_pair(itemStart, k);
            itemStart = k + 1;
        }
        if (c == ')') --depth;
    }
    return std::nullopt;
}

// An earlier build wrote a DEFAULT of a decimal or money column as a number, which SQLite then
// inserts as a number: the default becomes the value's key, in the table's statement (a change
// of a default is one SQLite's schema can take in place). False when the schema could not be
// written.
bool ExactDefaultsAsKeys(sqlite3* db, const std::string& table,
                         const std::vector<std::array<std::string, 3>>& defaults /* column, type, default */)
{
    std::string sql;
    {
        SqliteStmt st = PrepareStmt(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?1");
        if (!st) return false;
        sqlite3_bind_text(st.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st.get()) != SQLITE_ROW) return false;
        sql = ColumnBytes(st.get(), 0);
    }
    const std::string original = sql;
    for (const auto& [column, type, text] : defaults) {
        const std::string exact = "qv_file_exact(" + text + ", " + QuoteWith(type, '\'') + ")";
        SqliteStmt st = PrepareStmt(db, "SELECT typeof(" + text + "), typeof(" + exact + "), hex(" + exact + ")");
        if (!st || sqlite3_step(st.get()) != SQLITE_ROW) continue;  // not a constant: left as it is
        // A number, or a text of one; a key already, or another text, stays.
        const std::string kind = ColumnBytes(st.get(), 0), key = ColumnBytes(st.get(), 2);
        if ((kind != "integer" && kind != "real" && kind != "text") || ColumnBytes(st.get(), 1) != "blob") continue;
        // A statement of a shape not foreseen keeps its default (its values still read exactly).
        const std::optional<std::pair<size_t, size_t>> item = ColumnItem(sql, column);
        if (!item) continue;
        // The default's own text, after the word DEFAULT (and the parentheses round it).
        const std::string body = sql.substr(item->first, item->second - item->first);
        size_t at = std::string::npos;
        for (size_t k = body.find(text); k != std::string::npos && at == std::string::npos; k = body.find(text, k + 1)) {
            size_t word = k;
            while (word > 0 && (std::isspace(static_cast<unsigned char>(body[word - 1])) || body[word - 1] == '(')) --word;
            if (word >= 7 && EqualsNoCase(body.substr(word - 7, 7), "DEFAULT")) at = k;
        }
        if (at == std::string::npos) continue;
        sql.replace(item->first + at, text.size(), "(X'" + key + "')");
    }
    if (sql == original) return true;
    int version = 0;
    {
        SqliteStmt st = PrepareStmt(db, "PRAGMA schema_version");
        if (!st || sqlite3_step(st.get()) != SQLITE_ROW) return false;
        version = sqlite3_column_int(st.get(), 0);
    }
    bool changed = ExecQuietly(db, "PRAGMA writable_schema = ON");
    if (changed) {
        SqliteStmt st = PrepareStmt(db, "UPDATE sqlite_master SET sql = ?1 WHERE type = 'table' AND name = ?2");
        changed = st != nullptr;
        if (changed) {
            sqlite3_bind_text(st.get(), 1, sql.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st.get(), 2, table.c_str(), -1, SQLITE_TRANSIENT);
            changed = sqlite3_step(st.get()) == SQLITE_DONE;
        }
        // Other connections read the schema again.
        changed = changed && ExecQuietly(db, "PRAGMA schema_version = " + std::to_string(version + 1));
    }
    return ExecQuietly(db, "PRAGMA writable_schema = OFF") && changed;
}

bool ExactValuesAsKeys(sqlite3* db)
{
    sqlite3_create_function(db, "qv_file_exact", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, FileExactImpl,
                            nullptr, nullptr);
    std::vector<std::string> tables;
    {
        SqliteStmt st = PrepareStmt(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
        while (st && sqlite3_step(st.get()) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0)));
    }
    for (const std::string& table : tables) {
        std::string sets, where;
        std::vector<std::array<std::string, 3>> defaults;
        {
            SqliteStmt st = PrepareStmt(db, "SELECT name, type, dflt_value FROM pragma_table_info(?1)");
            if (!st) return false;
            sqlite3_bind_text(st.get(), 1, table.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(st.get()) == SQLITE_ROW) {
                const char* type = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 1));
                if (!type || !ParseTypeName(type).IsExact()) continue;
                const std::string name = ColumnBytes(st.get(), 0);
                if (sqlite3_column_type(st.get(), 2) != SQLITE_NULL) defaults.push_back({name, type, ColumnBytes(st.get(), 2)});
                std::string column = QuoteName(name);
                sets += (sets.empty() ? "" : ", ") + column + " = qv_file_exact(" + column + ", " +
                        QuoteWith(type, '\'') + ")";
                where += (where.empty() ? "" : " OR ") + ("typeof(" + column + ") IN ('integer', 'real', 'text')");
            }
        }
        if (!sets.empty() && !ExecQuietly(db, "UPDATE " + QuoteName(table) + " SET " + sets + " WHERE " + where))
            return false;
        if (!defaults.empty() && !ExactDefaultsAsKeys(db, table, defaults)) return false;
    }
    return true;
}
}  // namespace

bool UpgradeFile(sqlite3* db)
{
    auto version = [&] {
        SqliteStmt st = PrepareStmt(db, "PRAGMA user_version");
        return st && sqlite3_step(st.get()) == SQLITE_ROW ? sqlite3_column_int(st.get(), 0) : -1;
    };
    if (version() >= kFileVersion) return true;
    if (!ExecQuietly(db, "BEGIN IMMEDIATE")) return false;
    // Another connection may have done it meanwhile.
    int from = version();
    bool done = from >= kFileVersion ||
                (from >= 0 && (from >= kCollationVersion || ExecQuietly(db, "REINDEX qv_text")) &&
                 ExactValuesAsKeys(db) && ExecQuietly(db, "PRAGMA user_version = " + std::to_string(kFileVersion)));
    return ExecQuietly(db, done ? "COMMIT" : "ROLLBACK") && done;
}

void RegisterSqlFunctions(sqlite3* db, PendingError* pending)
{
    RegisterCollation(db);
    // Argument counts are the translator's to check: every function takes any number here.
    auto add = [&](const char* name, RuntimeFunction fn, bool deterministic) {
        auto* entry = new FnEntry{fn, pending};
        int flags = SQLITE_UTF8 | (deterministic ? SQLITE_DETERMINISTIC : 0);
        sqlite3_create_function_v2(db, name, -1, flags, entry, CallWithPending, nullptr, nullptr,
                                   [](void* p) { delete static_cast<FnEntry*>(p); });
    };
    for (const auto& h : HelperFunctions()) {
        if (std::string_view(h.sqlite) != "qv_store") {
            add(h.sqlite, h.run, true);
            continue;
        }
        sqlite3_create_function_v2(db, h.sqlite, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   new StoreEntry{{h.run, pending}, {}}, StoreImpl, nullptr, nullptr,
                                   [](void* p) { delete static_cast<StoreEntry*>(p); });
    }
    std::set<std::string_view> added;  // CHAR and NCHAR, GETDATE and SYSDATETIME share one
    for (const auto& f : BuiltinFunctions())
        if (f.run && added.insert(f.sqlite).second) add(f.sqlite, f.run, f.deterministic);
    sqlite3_create_function(db, "qv_single", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, pending, nullptr, SingleStep,
                            SingleFinal);
    sqlite3_create_function(db, "qv_sum_exact", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, pending, nullptr, ExactSumStep,
                            ExactSumFinal);
    for (int args = 2; args <= 3; ++args) {
        sqlite3_create_function(db, "like", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, pending, LikeImpl<false>,
                                nullptr, nullptr);
        sqlite3_create_function(db, "qv_like_cs", args, SQLITE_UTF8 | SQLITE_DETERMINISTIC, pending, LikeImpl<true>,
                                nullptr, nullptr);
    }
}

}  // namespace engine
