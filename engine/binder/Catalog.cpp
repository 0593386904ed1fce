#include "Catalog.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Sqlite.h"
#include "TextRules.h"
#include "TypeRules.h"

namespace engine {

std::string QuoteWith(const std::string& text, char quote)
{
    std::string s(1, quote);
    for (char c : text) {
        if (c == quote) s += quote;
        s += c;
    }
    return s + quote;
}

std::string QuoteName(const std::string& name) { return QuoteWith(name, '"'); }

bool IsInternalTableName(const std::string& table)
{
    const std::string folded = ToLowerAscii(table);
    return folded.starts_with("qv_") || folded.starts_with("sqlite_");
}

namespace {
constexpr const char* kCatalogViews[] = {"sysobjects", "sysdatabases", "sysfiles", "sysprocesses", "syscolumns"};
}  // namespace

bool IsCatalogView(const std::string& table)
{
    const std::string folded = ToLowerAscii(table);
    for (const char* view : kCatalogViews)
        if (folded == view) return true;
    // A table the binder reaches under an engine's name is a view over the catalog.
    return IsInternalTableName(table);
}

std::string CatalogViewSqlList()
{
    std::string list;
    for (const char* view : kCatalogViews) list += (list.empty() ? "'" : ", '") + std::string(view) + "'";
    return list;
}

namespace {
// The columns a table's CREATE TABLE text declares with the collation qv_text_cs (the engine
// writes each column as "name" type ... COLLATE qv_text or qv_text_cs), by their names folded
// to lower case. SQLite keeps the text as it was given and tells no column's collation.
std::vector<std::string> CaseSensitiveColumns(const std::string& sql)
{
    std::vector<std::string> names;
    int depth = 0;
    std::string name, words;  // the current column's name, and its words outside quotes
    bool named = false;
    auto endColumn = [&] {
        if (named && ToLowerAscii(words).find("collate qv_text_cs") != std::string::npos)
            names.push_back(ToLowerAscii(name));
        name.clear();
        words.clear();
        named = false;
    };
    for (size_t k = 0; k < sql.size(); ++k) {
        char c = sql[k];
        if (c == '"' || c == '\'' || c == '[') {
            char close = c == '[' ? ']' : c;
            std::string quoted;
            for (++k; k < sql.size(); ++k) {
                if (sql[k] == close && !(close != ']' && k + 1 < sql.size() && sql[k + 1] == close)) break;
                if (sql[k] == close) ++k;  // a doubled quote
                quoted += sql[k];
            }
            if (depth == 1 && !named && c != '\'' && words.find_first_not_of(' ') == std::string::npos) {
                name = quoted;
                named = true;
            }
            words += ' ';
            continue;
        }
        if (c == '(' && ++depth == 1) continue;
        if (c == ')' && depth-- == 1) {
            endColumn();
            continue;
        }
        if (depth == 1 && c == ',') {
            endColumn();
            continue;
        }
        if (depth >= 1) words += c;
    }
    return names;
}
}  // namespace

const ColumnMeta* TableMeta::Find(const std::string& column) const
{
    for (const auto& c : columns)
        if (EqualsNoCase(c.name, column)) return &c;
    return nullptr;
}

namespace {
// The width of a row id key's declared type, which its range trigger keeps
// ("... qv_integer_in_range(NEW.key, <bits>, 'IDENTITY') ..."); a bigint key has none.
// `from` names the schema as the statement writes it (quoted).
int RowIdKeyBits(sqlite3* db, const std::string& from, const std::string& table)
{
    SqliteStmt st = PrepareStmt(db, "SELECT sql FROM " + from + ".sqlite_master WHERE type = 'trigger' AND name = ?1");
    if (!st) return 64;
    BindText(st.get(), 1, "qv_identity_range_" + table);
    if (sqlite3_step(st.get()) != SQLITE_ROW) return 64;
    const std::string sql = ColumnBytes(st.get(), 0);
    size_t end = sql.rfind(", 'IDENTITY')");
    size_t at = end == std::string::npos || end == 0 ? end : sql.rfind(", ", end - 1);
    return at == std::string::npos ? 64 : std::atoi(sql.c_str() + at + 2);
}
}  // namespace

const TableMeta* Catalog::Find(const std::string& schema, const std::string& table)
{
    std::string key = schema + '\x1f' + FoldCase(table);
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second.get();

    // A table of a database that an open transaction has not touched yet is read on a connection
    // of its own: a read on the session's would hold the transaction to the file as it is now, so
    // that once another session has committed there the transaction could not write it any more.
    // (A view's columns need the session's functions; a statement reads its database anyway.)
    SqliteDb reader;
    sqlite3* db = db_;
    std::string from = QuoteName(schema);
    const char* file = sqlite3_db_filename(db_, schema.c_str());
    if (!sqlite3_get_autocommit(db_) && file && *file && sqlite3_txn_state(db_, schema.c_str()) == SQLITE_TXN_NONE) {
        reader = OpenDb(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX);
        if (reader) {
            // It only reads: the log is the sessions' and the checkpointer's to merge.
            sqlite3_db_config(reader.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
            sqlite3_busy_timeout(reader.get(), 10000);
            db = reader.get();
            from = "main";
        }
    }

    std::string sqlText;
    std::string storedName;
    {
        std::string q = "SELECT name, sql, type FROM " + from +
                        ".sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE";
        SqliteStmt st = PrepareStmt(db, q);
        if (!st) return nullptr;
        BindText(st.get(), 1, table);
        if (sqlite3_step(st.get()) == SQLITE_ROW) {
            storedName = ColumnBytes(st.get(), 0);
            sqlText = ColumnBytes(st.get(), 1);
            if (ColumnBytes(st.get(), 2) == "view") {
                db = db_;
                from = QuoteName(schema);
            }
        }
    }
    if (storedName.empty()) return nullptr;

    auto meta = std::make_unique<TableMeta>();
    meta->schema = schema;
    meta->name = storedName;
    bool autoIncrement = ToUpperAscii(sqlText).find("AUTOINCREMENT") != std::string::npos;
    const std::vector<std::string> caseSensitive = CaseSensitiveColumns(sqlText);
    std::string q = "PRAGMA " + from + ".table_info(" + QuoteName(storedName) + ")";
    if (SqliteStmt st = PrepareStmt(db, q)) {
        while (sqlite3_step(st.get()) == SQLITE_ROW) {
            ColumnMeta c;
            c.name = ColumnBytes(st.get(), 1);
            std::string type = ColumnBytes(st.get(), 2);
            c.type = ParseTypeName(type);
            c.nullable = sqlite3_column_int(st.get(), 3) == 0;
            c.defaultSql = ColumnBytes(st.get(), 4);
            c.caseSensitive = std::find(caseSensitive.begin(), caseSensitive.end(), ToLowerAscii(c.name)) !=
                              caseSensitive.end();
            int pk = sqlite3_column_int(st.get(), 5);
            std::string upper = ToUpperAscii(type);
            // "varchar(10) collate Latin1_General_CS_AS"; a case-sensitive column of an older
            // file, which kept no name, is taken as Latin1_General_CS_AS.
            if (size_t at = upper.find(" COLLATE "); at != std::string::npos) {
                std::string name = type.substr(at + 9);
                c.collation = std::max(0, CollationNumber(name.substr(0, name.find(' '))));
            } else if (c.caseSensitive) {
                c.collation = CollationNumber("Latin1_General_CS_AS");
            }
            c.rowId = pk == 1 && autoIncrement && upper == "INTEGER";
            if (size_t at = upper.find("IDENTITY("); at != std::string::npos || c.rowId) {
                c.identity = true;
                c.nullable = false;
                meta->identityColumn = static_cast<int>(meta->columns.size());
                long long seed = 1, increment = 1;
                if (at != std::string::npos &&
                    std::sscanf(upper.c_str() + at, "IDENTITY(%lld,%lld)", &seed, &increment) == 2) {
                    c.seed = seed;
                    c.increment = increment;
                }
                c.identityBits = c.rowId ? RowIdKeyBits(db, from, storedName) : IntegerBits(c.type.id);
            }
            if (pk > 0) {
                c.nullable = false;
                if (meta->primaryKey.size() < static_cast<size_t>(pk)) meta->primaryKey.resize(pk);
                meta->primaryKey[pk - 1] = c.name;
            }
            meta->columns.push_back(std::move(c));
        }
    }
    auto* raw = meta.get();
    cache_[key] = std::move(meta);
    return raw;
}

std::string TempTableName(const std::string& name, int level)
{
    return level == 0 ? name : name + "~" + std::to_string(level);
}

bool IsTempTableOfLevel(const std::string& stored, int level)
{
    std::string suffix = "~" + std::to_string(level);
    return level > 0 && stored.starts_with("#") && stored.size() > suffix.size() && stored.ends_with(suffix);
}

}  // namespace engine
