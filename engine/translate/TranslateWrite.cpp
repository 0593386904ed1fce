// INSERT, UPDATE, DELETE and the DDL statements.
#include <algorithm>

#include "SqlError.h"
#include "TextRules.h"
#include "Translator.h"
#include "TypeRules.h"

namespace engine {

// A value written to a column becomes the column's type as an assignment converts it (char
// padded, numbers as their type writes them, too long a text refused), unless it already is of
// that type or an integer type the column holds.
std::string Translator::StoredSql(const std::string& sql, const SqlType& from, const SqlType& to)
{
    bool same = from.id == to.id && (!to.IsString() || (to.size < 0 || (from.size > 0 && from.size <= to.size))) &&
                (!to.IsExact() || (from.scale == to.scale && from.precision <= to.precision));
    bool intoInt = to.IsInteger() && from.IsInteger() && to.id != TypeId::Bit && TypeRank(from.id) <= TypeRank(to.id);
    return same || intoInt ? sql : CastSql(sql, from, to, -1, true);
}

// DEFAULT as a value: the column's default (kept converted to its type), or NULL without one.
std::string Translator::DefaultSql(const ColumnMeta& c)
{
    return c.defaultSql.empty() ? "NULL" : "(" + c.defaultSql + ")";
}

// The server's next identity value of a table (ServerCore's counter, which no rollback takes
// back), past the table's highest value: a row id key's in sqlite_sequence, which remembers
// deleted rows too. A column's type bounds it (a row id key's range trigger does so for it).
std::string Translator::IdentitySql(const TableMeta& meta)
{
    const ColumnMeta& c = meta.columns[meta.identityColumn];
    const std::string schema = QuoteName(meta.schema), name = QuoteWith(meta.name, '\'');
    const std::string highest = c.rowId ? "(SELECT seq FROM " + schema + ".sqlite_sequence WHERE name = " + name + ")"
                                        : "(SELECT " + std::string(c.increment < 0 ? "min(" : "max(") +
                                              QuoteName(c.name) + ") FROM " + schema + "." + QuoteName(meta.name) + ")";
    const std::string bits = std::to_string(c.identityBits);
    std::string sql = "qv_identity(" + QuoteWith(meta.schema, '\'') + ", " + name + ", " + highest + ", " +
                      std::to_string(c.seed) + ", " + std::to_string(c.increment) + ", " + bits + ")";
    if (c.rowId) return sql;
    if (!c.type.IsInteger()) return "qv_number_in_range(" + sql + ", '" + c.type.Name() + "', 'IDENTITY')";
    return "qv_integer_in_range(" + sql + ", " + bits + ", 'IDENTITY')";
}

TranslatedWrite Translator::Insert(const Stmt& statement)
{
    const InsertStmt& s = statement.As<InsertStmt>();
    const InsertTarget& target = bound_.insert;
    const std::string& table = target.table.sql;
    const std::vector<const ColumnMeta*>& cols = target.columns;
    const TableMeta* meta = target.table.meta;
    TranslatedWrite w;
    w.table = meta;
    // An identity column the statement gives no value comes first, with the server's value.
    std::string identityColumn, identity;
    if (meta && meta->identityColumn >= 0 &&
        std::find(cols.begin(), cols.end(), &meta->columns[meta->identityColumn]) == cols.end()) {
        identityColumn = QuoteName(meta->columns[meta->identityColumn].name);
        identity = IdentitySql(*meta);
    }
    if (s.defaultValues) {
        w.text = Finish("INSERT INTO " + table +
                        (identity.empty() ? " DEFAULT VALUES" : " (" + identityColumn + ") VALUES (" + identity + ")"));
        return w;
    }
    if (s.select) {
        std::vector<ColumnInfo> selCols;
        std::string sel = SelectSql(*s.select, &selCols);
        std::string list = identityColumn, names, converted = identity;
        bool converts = !identity.empty();
        for (size_t k = 0; k < cols.size(); ++k) {
            std::string name = "c" + std::to_string(k + 1), value = StoredSql(name, selCols[k].type, cols[k]->type);
            converts = converts || value != name;
            list += (list.empty() ? "" : ", ") + QuoteName(cols[k]->name);
            names += (k ? ", " : "") + name;
            converted += (converted.empty() ? "" : ", ") + value;
        }
        // The select's rows pass through a named row source when a column needs converting or
        // an identity value is given, kept in the select's order so the identity values follow it.
        const char* kept = !identity.empty() && !s.select->orderBy.empty() ? " MATERIALIZED" : "";
        w.text = Finish(converts ? "WITH qv_rows(" + names + ") AS" + kept + " (" + sel + ") INSERT INTO " + table +
                                       " (" + list + ") SELECT " + converted + " FROM qv_rows"
                                 : "INSERT INTO " + table + " (" + list + ") " + sel);
        return w;
    }
    const std::vector<bool>& keep = target.written;
    std::string list = identityColumn, values;
    for (size_t k = 0; k < cols.size(); ++k)
        if (keep[k]) list += (list.empty() ? "" : ", ") + QuoteName(cols[k]->name);
    for (size_t r = 0; r < s.rows.size(); ++r) {
        const auto& row = s.rows[r];
        std::string v = identity;
        for (size_t k = 0; k < cols.size(); ++k) {
            if (!keep[k]) continue;
            if (IsDefaultKeyword(*row[k])) {
                v += (v.empty() ? "" : ", ") + DefaultSql(*cols[k]);
                continue;
            }
            bool isNull = row[k]->kind == ExprKind::Literal && row[k]->literal.IsNull();
            std::string one = ExprSql(*row[k]);
            v += (v.empty() ? "" : ", ") + (isNull ? one : StoredSql(one, tree_.Type(*row[k]), cols[k]->type));
        }
        values += (r ? ", (" : "(") + v + ")";
    }
    if (list.empty()) {
        w.text = Finish("INSERT INTO " + table + " DEFAULT VALUES");
        return w;
    }
    w.text = Finish("INSERT INTO " + table + " (" + list + ") VALUES " + values);
    return w;
}

TranslatedWrite Translator::Update(const Stmt& statement)
{
    const UpdateStmt& s = statement.As<UpdateStmt>();
    const WriteTarget& t = bound_.write;
    TranslatedWrite w;
    w.table = t.meta;
    std::string from = TargetFrom(s);
    std::string sets;
    for (size_t k = 0; k < s.assignments.size(); ++k)
        sets += (sets.empty() ? "" : ", ") + QuoteName(t.assigned[k]->name) + " = " + AssignedSql(s, k);
    // With a FROM clause the values may read its other tables: the row of the FROM clause joins
    // the row written by its row id (the table written gets a name of its own for that).
    // With TOP the rows are those its own pass over the FROM clause chose.
    if (!from.empty()) {
        std::string where = s.where ? " AND (" + ExprSql(*s.where) + ")" : "";
        std::string top = s.top ? " AND qv_target.rowid IN (" + ChosenRowsSql(s, t, TargetFrom(s)) + ")" : "";
        w.text = Finish("UPDATE " + t.target + " AS qv_target SET " + sets + " FROM " + from +
                        " WHERE qv_target.rowid = " + QuoteName(t.exposed) + ".qv_rowid" + where + top);
    } else {
        w.text = Finish("UPDATE " + t.target + " AS " + QuoteName(t.exposed) + " SET " + sets + RowsWhere(s, t, from));
    }
    w.asWhole = UpdateAsWholeSql(s);  // after the UPDATE's own text has taken its bindings
    return w;
}

std::string Translator::AssignedSql(const UpdateStmt& s, size_t k)
{
    const Assignment& a = s.assignments[k];
    const ColumnMeta* c = bound_.write.assigned[k];
    if (IsDefaultKeyword(*a.value)) return DefaultSql(*c);
    return StoredSql(ExprSql(*a.value), tree_.Type(*a.value), c->type);
}

// The UPDATE's new rows into temp.qv_updated (with the old row ids), the old rows deleted, the
// new ones inserted: a key is then checked against the statement's result, not a row half way.
std::vector<SqlText> Translator::UpdateAsWholeSql(const UpdateStmt& s)
{
    const WriteTarget& t = bound_.write;
    std::vector<SqlText> out;
    out.push_back(Finish("DROP TABLE IF EXISTS temp.qv_updated"));  // before the select takes bindings
    std::string from = TargetFrom(s);
    const std::string row = from.empty() ? QuoteName(t.exposed) : "qv_target";
    std::string values, names;
    for (const ColumnMeta& c : t.meta->columns) {
        std::string value = row + "." + QuoteName(c.name);
        for (size_t k = 0; k < s.assignments.size(); ++k)
            if (t.assigned[k] == &c) value = AssignedSql(s, k);
        values += ", " + value + " AS " + QuoteName(c.name);
        names += (names.empty() ? "" : ", ") + QuoteName(c.name);
    }
    std::string select = "SELECT " + row + ".rowid AS qv_rowid" + values;
    if (from.empty()) {
        select += " FROM " + t.target + " AS " + QuoteName(t.exposed) + RowsWhere(s, t, from);
    } else {
        // A target row the FROM clause meets several times is written once, as UPDATE does.
        select += " FROM " + t.target + " AS qv_target, " + from + " WHERE qv_target.rowid = " + QuoteName(t.exposed) +
                  ".qv_rowid" + (s.where ? " AND (" + ExprSql(*s.where) + ")" : "") +
                  (s.top ? " AND qv_target.rowid IN (" + ChosenRowsSql(s, t, TargetFrom(s)) + ")" : "") +
                  " GROUP BY qv_target.rowid";
    }
    out.push_back(Finish("CREATE TEMP TABLE qv_updated AS " + select));
    out.push_back(Finish("DELETE FROM " + t.target + " WHERE rowid IN (SELECT qv_rowid FROM temp.qv_updated)"));
    out.push_back(Finish("INSERT INTO " + t.target + " (" + names + ") SELECT " + names +
                         " FROM temp.qv_updated ORDER BY qv_rowid"));
    out.push_back(Finish("DROP TABLE temp.qv_updated"));
    return out;
}

TranslatedWrite Translator::Delete(const Stmt& statement)
{
    const DeleteStmt& s = statement.As<DeleteStmt>();
    const WriteTarget& t = bound_.write;
    TranslatedWrite w;
    w.table = t.meta;
    std::string from = TargetFrom(s);
    w.text = Finish("DELETE FROM " + t.target + " AS " + QuoteName(t.exposed) + RowsWhere(s, t, from));
    return w;
}

// The FROM clause of an UPDATE or DELETE, empty without one.
std::string Translator::TargetFrom(const RowsClause& s)
{
    const WriteTarget& t = bound_.write;
    std::string from;
    for (size_t k = 0; k < s.from.size(); ++k) from += (k ? ", " : "") + FromSql(*s.from[k]);
    // A target the FROM clause does not name joins every row of it, innermost (CROSS JOIN keeps
    // SQLite's order): TOP then counts the joined rows, each of another target row.
    if (t.joinsFrom && !s.from.empty()) from += " CROSS JOIN " + WithRowIdSql(t.target, QuoteName(t.exposed));
    return from;
}

// " WHERE ..." choosing the rows; with a FROM clause or TOP, the rows are picked by row id.
// The FROM clause names the target's row id qv_rowid: should it not be reached there, the name
// fails on the table written too, rather than choosing every row of it.
std::string Translator::RowsWhere(const RowsClause& s, const WriteTarget& t, const std::string& from)
{
    if (from.empty() && !s.top) return s.where ? " WHERE " + ExprSql(*s.where) : "";
    return " WHERE rowid IN (" + ChosenRowsSql(s, t, from) + ")";
}

// The row ids of the target's rows that the FROM clause (or the target alone) and WHERE yield,
// at most TOP of them.
std::string Translator::ChosenRowsSql(const RowsClause& s, const WriteTarget& t, const std::string& from)
{
    std::string source = from.empty() ? t.target + " AS " + QuoteName(t.exposed) : from;
    std::string rowid = QuoteName(t.exposed) + (from.empty() ? ".rowid" : ".qv_rowid");
    return "SELECT " + rowid + " FROM " + source + (s.where ? " WHERE " + ExprSql(*s.where) : "") +
           (s.top ? " LIMIT " + TopSql(*s.top) : "");
}

std::vector<SqlText> Translator::CreateTable(const Stmt& s)
{
    const CreateTableStmt& create = s.As<CreateTableStmt>();
    const std::string& schema = bound_.schema;
    // A single-column key on an identity column counting 1, 2, 3 ... becomes SQLite's row id;
    // other seeds and increments are filled in as any other identity column.
    std::string rowidColumn;
    auto countsFromOne = [](const ColumnDef& c) {
        return c.identity && c.seed == 1 && c.increment == 1 && c.type.IsInteger();
    };
    for (const auto& c : create.columns)
        if (countsFromOne(c) && c.primaryKey) rowidColumn = c.name;
    for (const auto& tc : create.constraints)
        if (tc.primaryKey && tc.columns.size() == 1)
            for (const auto& c : create.columns)
                if (countsFromOne(c) && EqualsNoCase(c.name, tc.columns[0])) rowidColumn = c.name;
    std::string body;
    const ColumnDef* identityKey = nullptr;
    for (const auto& c : create.columns) {
        if (!body.empty()) body += ", ";
        body += QuoteName(c.name) + " ";
        if (!rowidColumn.empty() && EqualsNoCase(c.name, rowidColumn)) {
            if (!c.type.IsInteger() || c.type.id == TypeId::Bit)
                throw NotImplementedError("an identity key that is not an integer", c.pos.line);
            body += "INTEGER PRIMARY KEY AUTOINCREMENT";
            identityKey = &c;
            continue;
        }
        SqlType t = c.type;
        if ((t.IsString() || t.IsBinary()) && t.size == 0) t.size = 1;
        // SQLite's grammar takes only numbers in a type's parentheses: a max type's name is quoted
        // (its declared type still reads "varchar(max)").
        // A collation other than the server's is kept in the declared type by its name, as the
        // identity's seed and increment are; SQLite's grammar takes no words after a type's
        // parentheses, so such a type is quoted whole (so is a max type and a decimal identity).
        std::string type = t.Name();
        const int collation = t.IsString() ? std::max(0, CollationNumber(c.collation)) : 0;
        if (collation) type += std::string(" collate ") + CollationNameOf(collation);
        if (c.identity) type += " identity(" + std::to_string(c.seed) + "," + std::to_string(c.increment) + ")";
        if (collation || (t.size < 0 && (t.IsString() || t.IsBinary())) || (c.identity && !t.IsInteger()))
            type = "\"" + type + "\"";
        body += type;
        if (t.IsString())
            body += CollationOfName(c.collation) == ColumnCollation::CaseSensitive ? " COLLATE qv_text_cs"
                                                                                   : " COLLATE qv_text";
        if ((c.notNull || c.primaryKey) && !c.identity) body += " NOT NULL";
        if (c.primaryKey) body += " PRIMARY KEY";
        if (c.unique) body += " UNIQUE";
        if (c.defaultValue) {
            // The default is stored as the column's type, converted as an inserted value is.
            const Expr& d = *c.defaultValue;
            bool isNull = d.kind == ExprKind::Literal && d.literal.IsNull();
            std::string sql = isNull ? "NULL" : StoredSql(ExprSql(d), tree_.Type(d), t);
            if (!bindings_.empty()) throw NotImplementedError("a default that is not a constant", c.pos.line);
            body += " DEFAULT (" + sql + ")";
        }
    }
    for (const auto& tc : create.constraints) {
        if (tc.primaryKey && tc.columns.size() == 1 && EqualsNoCase(tc.columns[0], rowidColumn)) continue;
        std::string cols;
        for (const auto& c : tc.columns) cols += (cols.empty() ? "" : ", ") + QuoteName(c);
        body += std::string(", ") + (tc.primaryKey ? "PRIMARY KEY (" : "UNIQUE (") + cols + ")";
    }
    std::vector<SqlText> out;
    std::string qualified = QuoteName(schema) + "." + QuoteName(bound_.createName);
    out.push_back(
        Finish(std::string("CREATE ") + (schema == "temp" ? "TEMP " : "") + "TABLE " + qualified + " (" + body + ")"));
    // An insert gives an identity column its value (IdentitySql); a row id key's counts on past
    // the range of its type, and an insert beyond it fails (8115).
    if (identityKey && identityKey->type.id != TypeId::BigInt) {
        std::string q = QuoteName(identityKey->name);
        std::string trigger = QuoteName(schema) + "." + QuoteName("qv_identity_range_" + bound_.createName);
        int bits = IntegerBits(identityKey->type.id);
        std::string highest = bits == 8 ? "255" : bits == 16 ? "32767" : "2147483647";
        out.push_back(Finish("CREATE TRIGGER " + trigger + " AFTER INSERT ON " + QuoteName(bound_.createName) +
                             " FOR EACH ROW WHEN NEW." + q + " > " + highest +
                             " BEGIN SELECT qv_integer_in_range(NEW." + q + ", " + std::to_string(bits) +
                             ", 'IDENTITY'); END"));
    }
    return out;
}

std::vector<SqlText> Translator::DropTable()
{
    std::vector<SqlText> out;
    for (const BoundTable& t : bound_.tables) out.push_back(Finish("DROP TABLE " + t.sql));
    return out;
}

std::vector<SqlText> Translator::Truncate()
{
    const BoundTable& table = bound_.tables.at(0);
    const TableMeta& meta = *table.meta;
    std::vector<SqlText> out;
    out.push_back(Finish("DELETE FROM " + table.sql));
    // Starts the identity again at its seed, as TRUNCATE does: a row id key's highest value is
    // kept in sqlite_sequence (the executor forgets the server's counter of the table).
    if (bound_.hasSequence)
        out.push_back(
            Finish("DELETE FROM " + QuoteName(meta.schema) + ".sqlite_sequence WHERE name = '" + meta.name + "'"));
    return out;
}

SqlText Translator::CreateIndex(const Stmt& s)
{
    const CreateIndexStmt& index = s.As<CreateIndexStmt>();
    const TableMeta& meta = *bound_.tables.at(0).meta;
    std::string cols;
    for (const auto& c : index.columns) cols += (cols.empty() ? "" : ", ") + QuoteName(c);
    return Finish(std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX " + QuoteName(meta.schema) + "." +
                  QuoteName(meta.name + "." + index.name) + " ON " + QuoteName(meta.name) + " (" + cols + ")");
}

SqlText Translator::DropIndex(const Stmt& s)
{
    const DropIndexStmt& index = s.As<DropIndexStmt>();
    const TableMeta& meta = *bound_.tables.at(0).meta;
    return Finish("DROP INDEX " + QuoteName(meta.schema) + "." + QuoteName(meta.name + "." + index.name));
}

}  // namespace engine
