// INSERT, UPDATE, DELETE and the DDL statements.
#include "SqlError.h"
#include "TextRules.h"
#include "Translator.h"
#include "TypeRules.h"

namespace engine {

namespace {
[[noreturn]] void InvalidObject(const TableName& n)
{
    throw BindError(208, 16, "Invalid object name '" + n.Written() + "'.", n.pos.line);
}

bool IsDefault(const Expr& e) { return e.kind == ExprKind::Function && e.names.size() == 1 && e.names[0] == "DEFAULT"; }
}  // namespace

TranslatedWrite Translator::Insert(const Stmt& statement)
{
    const InsertStmt& s = statement.As<InsertStmt>();
    int line = statement.pos.line;
    TranslatedWrite w;
    const TableMeta* meta = nullptr;
    std::string table = TableSql(s.target->name, &meta);
    if (!meta) InvalidObject(s.target->name);
    w.table = meta;
    std::vector<const ColumnMeta*> cols;
    if (s.columns.empty()) {
        for (const auto& c : meta->columns)
            if (!c.identity) cols.push_back(&c);
    } else {
        for (const auto& name : s.columns) {
            const ColumnMeta* c = meta->Find(name);
            if (!c) throw BindError(207, 16, "Invalid column name '" + name + "'.", line);
            cols.push_back(c);
        }
    }
    // An identity value comes from the server, unless SET IDENTITY_INSERT lets the batch give it.
    if (meta->identityColumn >= 0) {
        bool given = false;
        for (const ColumnMeta* c : cols) given = given || c->identity;
        bool allowed = host_.IdentityInsert(*meta);
        if (given && !allowed)
            throw ExecutionError(544, 16,
                                 "Cannot insert explicit value for identity column in table '" + meta->name +
                                     "' when IDENTITY_INSERT is set to OFF.",
                                 line);
        if (!given && allowed)
            throw ExecutionError(
                545, 16,
                "Explicit value must be specified for identity column in table '" + meta->name +
                    "' either when IDENTITY_INSERT is set to ON or when a replication user is inserting into a NOT FOR REPLICATION identity column.",
                line);
    }
    if (s.defaultValues) {
        w.text = Finish("INSERT INTO " + table + " DEFAULT VALUES");
        return w;
    }
    // A value becomes the column's type as an assignment converts it (char padded, numbers as
    // their type writes them), unless it already is of that type.
    auto stored = [&](std::string sql, const SqlType& from, const SqlType& to) {
        bool same = from.id == to.id && (!to.IsString() || (to.size < 0 || (from.size > 0 && from.size <= to.size)));
        bool intoInt =
            to.IsInteger() && from.IsInteger() && to.id != TypeId::Bit && TypeRank(from.id) <= TypeRank(to.id);
        return same || intoInt ? sql : CastSql(sql, from, to, -1, true);
    };
    if (s.select) {
        std::vector<ColumnInfo> selCols;
        std::string sel = SelectSql(*s.select, nullptr, &selCols, nullptr);
        if (selCols.size() != cols.size())
            throw BindError(
                120, 15,
                "The select list for the INSERT statement contains " +
                    std::string(selCols.size() < cols.size() ? "fewer" : "more") +
                    " items than the insert list. The number of SELECT values must match the number of INSERT columns.",
                line);
        std::string list, names, converted;
        bool converts = false;
        for (size_t k = 0; k < cols.size(); ++k) {
            std::string name = "c" + std::to_string(k + 1), value = stored(name, selCols[k].type, cols[k]->type);
            converts = converts || value != name;
            list += (k ? ", " : "") + QuoteName(cols[k]->name);
            names += (k ? ", " : "") + name;
            converted += (k ? ", " : "") + value;
        }
        // The select's rows pass through a named row source when a column needs converting.
        w.text = Finish(converts ? "WITH qv_rows(" + names + ") AS (" + sel + ") INSERT INTO " + table + " (" + list +
                                       ") SELECT " + converted + " FROM qv_rows"
                                 : "INSERT INTO " + table + " (" + list + ") " + sel);
        return w;
    }
    // VALUES: a column given DEFAULT in every row is left out, so SQLite applies its default.
    std::vector<bool> keep(cols.size(), true);
    for (size_t k = 0; k < cols.size(); ++k) {
        bool allDefault = !s.rows.empty();
        for (const auto& row : s.rows) allDefault = allDefault && k < row.size() && IsDefault(*row[k]);
        keep[k] = !allDefault;
    }
    std::string list, values;
    for (size_t k = 0; k < cols.size(); ++k)
        if (keep[k]) list += (list.empty() ? "" : ", ") + QuoteName(cols[k]->name);
    for (size_t r = 0; r < s.rows.size(); ++r) {
        const auto& row = s.rows[r];
        if (row.size() != cols.size())
            throw BindError(
                110, 15,
                "There are " + std::string(row.size() < cols.size() ? "fewer" : "more") +
                    " columns in the INSERT statement than values specified in the VALUES clause. The number of values in the VALUES clause must match the number of columns specified in the INSERT statement.",
                line);
        std::string v;
        for (size_t k = 0; k < cols.size(); ++k) {
            if (!keep[k]) continue;
            if (IsDefault(*row[k])) throw NotImplementedError("DEFAULT in some rows of VALUES", line);
            bool isNull = row[k]->kind == ExprKind::Literal && row[k]->literal.IsNull();
            std::string one = ExprSql(*row[k], nullptr);
            v += (v.empty() ? "" : ", ") + (isNull ? one : stored(one, TypeOf(*row[k], nullptr), cols[k]->type));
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
    int line = statement.pos.line;
    TranslatedWrite w;
    Scope scope;
    WriteTarget t = ResolveTarget(s, line, scope);
    const TableMeta* meta = t.meta;
    w.table = meta;
    std::string sets;
    for (const auto& a : s.assignments) {
        if (!a.variable.empty()) throw NotImplementedError("UPDATE ... SET @variable", line);
        const ColumnMeta* c = meta->Find(a.column.back());
        if (!c) throw BindError(207, 16, "Invalid column name '" + a.column.back() + "'.", line);
        if (c->identity) throw ExecutionError(8102, 16, "Cannot update identity column '" + c->name + "'.", line, true);
        std::string value;
        if (IsDefault(*a.value)) {
            value = "NULL";
        } else {
            value = ExprSql(*a.value, &scope);
            SqlType from = TypeOf(*a.value, &scope);
            if (a.compound) {
                std::string cur = QuoteName(c->name);
                std::string op = OperatorText(*a.compound);
                value = *a.compound == Operator::Add && c->type.IsString() ? "(" + cur + " || " + value + ")"
                                                                           : "(" + cur + " " + op + " " + value + ")";
                from = c->type;
            }
            bool same = from.id == c->type.id &&
                        (!c->type.IsString() || c->type.size < 0 || (from.size > 0 && from.size <= c->type.size));
            if (!same) value = CastSql(value, from, c->type, -1, true);
        }
        sets += (sets.empty() ? "" : ", ") + QuoteName(c->name) + " = " + value;
    }
    w.text = Finish("UPDATE " + t.target + " AS " + QuoteName(t.exposed) + " SET " + sets + RowsWhere(s, scope, t));
    return w;
}

TranslatedWrite Translator::Delete(const Stmt& statement)
{
    const DeleteStmt& s = statement.As<DeleteStmt>();
    TranslatedWrite w;
    Scope scope;
    WriteTarget t = ResolveTarget(s, statement.pos.line, scope);
    w.table = t.meta;
    w.text = Finish("DELETE FROM " + t.target + " AS " + QuoteName(t.exposed) + RowsWhere(s, scope, t));
    return w;
}

// The table an UPDATE or DELETE writes: its own, or the one of its FROM clause that it names
// by alias or by name.
Translator::WriteTarget Translator::ResolveTarget(const RowsClause& s, int line, Scope& scope)
{
    WriteTarget t;
    if (s.from.empty()) {
        t.target = TableSql(s.target->name, &t.meta);
        if (!t.meta) InvalidObject(s.target->name);
        Scope::Entry e;
        e.exposed = s.target->name.Table();
        e.table = t.meta;
        scope.entries.push_back(e);
        t.exposed = e.exposed;
        return t;
    }
    for (size_t k = 0; k < s.from.size(); ++k) t.from += (k ? ", " : "") + FromSql(*s.from[k], scope);
    for (const auto& e : scope.entries)
        if (e.table && s.target->name.parts.size() == 1 && EqualsNoCase(e.exposed, s.target->name.Table())) {
            t.meta = e.table;
            t.exposed = e.exposed;
        }
    if (!t.meta)
        for (const auto& e : scope.entries)
            if (e.table && EqualsNoCase(e.table->name, s.target->name.Table())) {
                t.meta = e.table;
                t.exposed = e.exposed;
                break;
            }
    if (!t.meta) throw NotImplementedError("a write to a table that is not in its FROM clause", line);
    t.target = QuoteName(t.meta->schema) + "." + QuoteName(t.meta->name);
    return t;
}

// " WHERE ..." choosing the rows; with a FROM clause or TOP, the rows are picked by row id.
std::string Translator::RowsWhere(const RowsClause& s, Scope& scope, const WriteTarget& t)
{
    std::string where = s.where ? ExprSql(*s.where, &scope) : "";
    if (t.from.empty() && !s.top) return where.empty() ? "" : " WHERE " + where;
    std::string source = t.from.empty() ? t.target + " AS " + QuoteName(t.exposed) : t.from;
    return " WHERE rowid IN (SELECT " + QuoteName(t.exposed) + ".rowid FROM " + source +
           (where.empty() ? "" : " WHERE " + where) + (s.top ? " LIMIT " + ExprSql(*s.top, nullptr) : "") + ")";
}

std::vector<SqlText> Translator::CreateTable(const Stmt& s)
{
    const CreateTableStmt& create = s.As<CreateTableStmt>();
    const TableName& name = create.name;
    if (!OwnedByDbo(name))
        throw ExecutionError(2760, 16,
                             "The specified schema name \"" + name.parts[name.parts.size() - 2] +
                                 "\" either does not exist or you do not have permission to use it.",
                             s.pos.line, true);
    std::string schema = name.IsTemp() ? "temp" : host_.SchemaFor(name.Database());
    if (host_.GetCatalog().Find(schema, name.Table()))
        throw ExecutionError(2714, 16, "There is already an object named '" + name.Table() + "' in the database.",
                             s.pos.line, true);
    // A single-column key on an identity column counting 1, 2, 3 ... becomes SQLite's row id;
    // other seeds and increments are filled in as any other identity column.
    std::string rowidColumn;
    auto countsFromOne = [](const ColumnDef& c) { return c.identity && c.seed == 1 && c.increment == 1; };
    for (const auto& c : create.columns)
        if (countsFromOne(c) && c.primaryKey) rowidColumn = c.name;
    for (const auto& tc : create.constraints)
        if (tc.primaryKey && tc.columns.size() == 1)
            for (const auto& c : create.columns)
                if (countsFromOne(c) && EqualsNoCase(c.name, tc.columns[0])) rowidColumn = c.name;
    std::string body;
    std::vector<std::string> identityNotKey;
    for (const auto& c : create.columns) {
        if (!body.empty()) body += ", ";
        body += QuoteName(c.name) + " ";
        if (!rowidColumn.empty() && EqualsNoCase(c.name, rowidColumn)) {
            if (!c.type.IsInteger() || c.type.id == TypeId::Bit)
                throw NotImplementedError("an identity key that is not an integer", c.pos.line);
            body += "INTEGER PRIMARY KEY AUTOINCREMENT";
            continue;
        }
        SqlType t = c.type;
        if ((t.IsString() || t.IsBinary()) && t.size == 0) t.size = 1;
        std::string type = t.Name();
        if (c.identity) {
            type += " identity(" + std::to_string(c.seed) + "," + std::to_string(c.increment) + ")";
            identityNotKey.push_back(c.name);
        }
        body += type;
        if (t.IsString()) body += " COLLATE qv_text";
        if ((c.notNull || c.primaryKey) && !c.identity) body += " NOT NULL";
        if (c.primaryKey) body += " PRIMARY KEY";
        if (c.unique) body += " UNIQUE";
        if (c.defaultValue) {
            std::string d = ExprSql(*c.defaultValue, nullptr);
            if (!bindings_.empty()) throw NotImplementedError("a default that is not a constant", c.pos.line);
            body += " DEFAULT (" + d + ")";
        }
    }
    for (const auto& tc : create.constraints) {
        if (tc.primaryKey && tc.columns.size() == 1 && EqualsNoCase(tc.columns[0], rowidColumn)) continue;
        std::string cols;
        for (const auto& c : tc.columns) cols += (cols.empty() ? "" : ", ") + QuoteName(c);
        body += std::string(", ") + (tc.primaryKey ? "PRIMARY KEY (" : "UNIQUE (") + cols + ")";
    }
    std::vector<SqlText> out;
    std::string qualified = QuoteName(schema) + "." + QuoteName(name.Table());
    out.push_back(
        Finish(std::string("CREATE ") + (schema == "temp" ? "TEMP " : "") + "TABLE " + qualified + " (" + body + ")"));
    // An identity column that is not the row id is filled by a trigger after each insert: the
    // seed, then one increment past the highest value (the lowest, for a negative increment).
    for (const auto& col : identityNotKey) {
        const ColumnDef* def = nullptr;
        for (const auto& c : create.columns)
            if (c.name == col) def = &c;
        std::string trigger = QuoteName(schema) + "." + QuoteName("qv_identity_" + name.Table() + "_" + col);
        std::string q = QuoteName(col);
        std::string t = QuoteName(name.Table());
        out.push_back(Finish("CREATE TRIGGER " + trigger + " AFTER INSERT ON " + t + " FOR EACH ROW WHEN NEW." + q +
                             " IS NULL BEGIN UPDATE " + t + " SET " + q + " = (SELECT coalesce(" +
                             (def->increment < 0 ? "min(" : "max(") + q + "), " +
                             std::to_string(def->seed - def->increment) + ") + " + std::to_string(def->increment) +
                             " FROM " + t + ") WHERE rowid = NEW.rowid; END"));
    }
    return out;
}

SqlText Translator::DropTable(const TableName& name)
{
    const TableMeta* meta = nullptr;
    std::string table = TableSql(name, &meta);
    if (!meta)
        throw ExecutionError(3701, 11,
                             "Cannot drop the table '" + name.Written() +
                                 "', because it does not exist or you do not have permission.",
                             name.pos.line);
    return Finish("DROP TABLE " + table);
}

std::vector<SqlText> Translator::Truncate(const Stmt& s)
{
    const TableName& name = s.As<TruncateTableStmt>().name;
    const TableMeta* meta = nullptr;
    std::string table = TableSql(name, &meta);
    if (!meta)
        throw ExecutionError(4701, 16,
                             "Cannot find the object \"" + name.Table() +
                                 "\" because it does not exist or you do not have permissions.",
                             s.pos.line);
    std::vector<SqlText> out;
    out.push_back(Finish("DELETE FROM " + table));
    // Starts the identity again at its seed, as TRUNCATE does: a row id key counts in
    // sqlite_sequence (made with the database's first such key); other identity columns start
    // again once the table is empty.
    bool hasSequence = meta->identityColumn >= 0 && host_.GetCatalog().Find(meta->schema, "sqlite_sequence");
    if (hasSequence)
        out.push_back(
            Finish("DELETE FROM " + QuoteName(meta->schema) + ".sqlite_sequence WHERE name = '" + meta->name + "'"));
    return out;
}

SqlText Translator::CreateIndex(const Stmt& s)
{
    const CreateIndexStmt& index = s.As<CreateIndexStmt>();
    const TableMeta* meta = nullptr;
    TableSql(index.table, &meta);
    if (!meta) InvalidObject(index.table);
    std::string cols;
    for (const auto& c : index.columns) {
        if (!meta->Find(c))
            throw BindError(1911, 16, "Column name '" + c + "' does not exist in the target table or view.",
                            s.pos.line);
        cols += (cols.empty() ? "" : ", ") + QuoteName(c);
    }
    return Finish(std::string("CREATE ") + (index.unique ? "UNIQUE " : "") + "INDEX " + QuoteName(meta->schema) + "." +
                  QuoteName(meta->name + "." + index.name) + " ON " + QuoteName(meta->name) + " (" + cols + ")");
}

SqlText Translator::DropIndex(const Stmt& s)
{
    const DropIndexStmt& index = s.As<DropIndexStmt>();
    const TableMeta* meta = nullptr;
    TableSql(index.table, &meta);
    if (!meta) InvalidObject(index.table);
    return Finish("DROP INDEX " + QuoteName(meta->schema) + "." + QuoteName(meta->name + "." + index.name));
}

}  // namespace engine
