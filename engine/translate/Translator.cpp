#include "Translator.h"

#include <algorithm>
#include <optional>

#include "Functions.h"
#include "SqlError.h"
#include "TextRules.h"
#include "TypeRules.h"

namespace engine {

namespace {

std::string Quote(const std::string& s) { return QuoteName(s); }

std::string StringLiteral(const std::string& s) { return QuoteWith(s, '\''); }

// An operand of decimal arithmetic as precision and scale: an integer constant counts its
// digits, an integer type the digits of its range.
bool DecimalOperand(const Expr& e, const SqlType& t, int& p, int& s)
{
    s = 0;
    if (e.kind == ExprKind::Literal && e.literal.kind == Value::Kind::Integer) {
        p = static_cast<int>(std::to_string(e.literal.integer < 0 ? -e.literal.integer : e.literal.integer).size());
        return true;
    }
    switch (t.id) {
        case TypeId::Decimal:
        case TypeId::Numeric:
            p = t.precision;
            s = t.scale;
            return true;
        case TypeId::Bit: p = 1; return true;
        case TypeId::TinyInt: p = 3; return true;
        case TypeId::SmallInt: p = 5; return true;
        case TypeId::Int: p = 10; return true;
        case TypeId::BigInt: p = 19; return true;
        default: return false;
    }
}

// The type of l op r when one side is decimal (or numeric) and neither is approximate or
// money: SQL Server's precision and scale for + - * / %, at most 38 digits (the scale then
// gives way, down to 6).
std::optional<SqlType> DecimalResult(Operator op, const Expr& le, const SqlType& l, const Expr& re, const SqlType& r)
{
    bool decimal =
        l.id == TypeId::Decimal || l.id == TypeId::Numeric || r.id == TypeId::Decimal || r.id == TypeId::Numeric;
    int p1, s1, p2, s2;
    if (!decimal || !DecimalOperand(le, l, p1, s1) || !DecimalOperand(re, r, p2, s2)) return std::nullopt;
    int p, s;
    if (op == Operator::Add || op == Operator::Subtract) {
        s = std::max(s1, s2);
        p = s + std::max(p1 - s1, p2 - s2) + 1;
    } else if (op == Operator::Multiply) {
        p = p1 + p2 + 1;
        s = s1 + s2;
    } else if (op == Operator::Divide) {
        s = std::max(6, s1 + p2 + 1);
        p = p1 - s1 + s2 + s;
    } else if (op == Operator::Modulo) {
        s = std::max(s1, s2);
        p = std::min(p1 - s1, p2 - s2) + s;
    } else {
        return std::nullopt;
    }
    if (p > 38) {
        s = std::max(std::min(s, 6), s - (p - 38));
        p = 38;
    }
    return SqlType::Of(TypeId::Numeric, 0, p, s);
}

bool IsColumnLike(const Expr& e) { return e.kind == ExprKind::Column; }

// Whether an expression holds an aggregate of its own query (subqueries aggregate their own).
bool ContainsAggregate(const Expr& e)
{
    if (e.kind == ExprKind::Function && e.names.size() == 1) {
        const BuiltinFunction* f = FindBuiltinFunction(e.names.back());
        if (f && f->translation == FunctionTranslation::Aggregate) return true;
    }
    for (const auto& a : e.args)
        if (a && ContainsAggregate(*a)) return true;
    return false;
}

std::string Upper(const std::vector<std::string>& names) { return ToUpperAscii(names.back()); }

[[noreturn]] void InvalidColumn(const std::string& name, const SourcePos& pos)
{
    throw BindError(207, 16, "Invalid column name '" + name + "'.", pos.line);
}

}  // namespace

std::string Translator::Bind(Binding b)
{
    bindings_.push_back(std::move(b));
    return "?" + std::to_string(bindings_.size());
}

SqlText Translator::Finish(std::string sql)
{
    SqlText t{std::move(sql), std::move(bindings_)};
    bindings_.clear();
    return t;
}

bool OwnedByDbo(const TableName& name)
{
    return name.parts.size() < 2 || name.parts[name.parts.size() - 2].empty() ||
           EqualsNoCase(name.parts[name.parts.size() - 2], "dbo");
}

std::string Translator::TableSql(const TableName& name, const TableMeta** meta)
{
    std::string schema = name.IsTemp() ? "temp" : host_.SchemaFor(name.Database());
    if (!name.IsTemp() && EqualsNoCase(name.Table(), "syscolumns")) {
        std::string view = host_.ColumnsView(schema);
        if (!view.empty()) {
            const TableMeta* m = host_.GetCatalog().Find("temp", view);
            if (meta) *meta = m;
            return Quote("temp") + "." + Quote(view);
        }
    }
    // Every object belongs to dbo: a table named with another schema does not exist.
    const TableMeta* m = OwnedByDbo(name) ? host_.GetCatalog().Find(schema, name.Table()) : nullptr;
    if (meta) *meta = m;
    return Quote(schema) + "." + Quote(m ? m->name : name.Table());
}

// ---- FROM ------------------------------------------------------------------------------

std::string Translator::FromSql(const TableRef& ref, Scope& scope)
{
    switch (ref.kind) {
        case TableRefKind::Named: {
            for (const auto& h : ref.hints)
                if (h == "UPDLOCK" || h == "XLOCK" || h == "TABLOCKX" || h == "HOLDLOCK") writeLock_ = true;
            const TableMeta* meta = nullptr;
            std::string sql = TableSql(ref.name, &meta);
            if (!meta) throw BindError(208, 16, "Invalid object name '" + ref.name.Written() + "'.", ref.name.pos.line);
            Scope::Entry e;
            e.exposed = ref.alias.empty() ? ref.name.Table() : ref.alias;
            e.table = meta;
            scope.entries.push_back(e);
            return sql + " AS " + Quote(e.exposed);
        }
        case TableRefKind::Derived: {
            std::vector<ColumnInfo> cols;
            std::string inner = SelectSql(*ref.derived, scope.parent, &cols, nullptr);
            Scope::Entry e;
            e.exposed = ref.alias;
            e.isDerived = true;
            for (const auto& c : cols) e.derived.push_back(ColumnMeta{c.name, c.type, c.nullable, false});
            scope.entries.push_back(e);
            return "(" + inner + ") AS " + Quote(ref.alias);
        }
        case TableRefKind::Join: {
            std::string l = FromSql(*ref.left, scope);
            std::string r = FromSql(*ref.right, scope);
            if (ref.right->kind == TableRefKind::Join) r = "(" + r + ")";  // a (b JOIN c ON ...) ON ...
            if (ref.joinKind == JoinKind::Right || ref.joinKind == JoinKind::Full)
                throw NotImplementedError(
                    std::string(ref.joinKind == JoinKind::Right ? "RIGHT" : "FULL") + " OUTER JOIN", ref.pos.line);
            const char* kind = ref.joinKind == JoinKind::Inner   ? " JOIN "
                               : ref.joinKind == JoinKind::Cross ? " CROSS JOIN "
                                                                 : " LEFT JOIN ";
            std::string s = l + kind + r;
            if (ref.on) s += " ON " + ExprSql(*ref.on, &scope);
            return s;
        }
    }
    return {};
}

// ---- SELECT ----------------------------------------------------------------------------

std::string Translator::SelectSql(const SelectStmt& s, Scope* parent, std::vector<ColumnInfo>* columns,
                                  std::vector<std::string>* assignTo)
{
    Scope scope;
    scope.parent = parent;
    std::string from;
    for (size_t k = 0; k < s.from.size(); ++k) {
        if (k) from += ", ";
        from += FromSql(*s.from[k], scope);
    }
    std::string sql = "SELECT ";
    if (s.distinct) sql += "DISTINCT ";
    std::vector<ColumnInfo> cols;
    for (size_t k = 0; k < s.items.size(); ++k) {
        const SelectItem& item = s.items[k];
        if (k) sql += ", ";
        if (item.expr->kind == ExprKind::Star) {
            if (item.expr->names.empty()) {
                if (scope.entries.empty())
                    throw SyntaxError(263, 16, "Must specify table to select from.", item.expr->pos.line);
                sql += "*";
                for (const auto& e : scope.entries)
                    for (const auto& c : e.Columns()) cols.push_back(ColumnInfo{c.name, c.type, c.nullable});
            } else {
                const std::string& q = item.expr->names.back();
                const Scope::Entry* found = nullptr;
                for (const auto& e : scope.entries)
                    if (EqualsNoCase(e.exposed, q)) found = &e;
                if (!found) {
                    std::string written;
                    for (const auto& n : item.expr->names) written += (written.empty() ? "" : ".") + n;
                    throw BindError(4104, 16, "The multi-part identifier \"" + written + "\" could not be bound.",
                                    item.expr->pos.line);
                }
                sql += Quote(found->exposed) + ".*";
                for (const auto& c : found->Columns()) cols.push_back(ColumnInfo{c.name, c.type, c.nullable});
            }
            if (!item.assignTo.empty()) throw SyntaxError(102, 15, "Incorrect syntax near '*'.", item.expr->pos.line);
            continue;
        }
        ColumnInfo info;
        if (item.expr->kind == ExprKind::Column) {
            SqlType t;
            bool nullable = true;
            std::string name;
            sql += ColumnSql(*item.expr, &scope, &t, &nullable, &name);
            info = ColumnInfo{name, t, nullable};
        } else {
            sql += ExprSql(*item.expr, &scope);
            info.type = TypeOf(*item.expr, &scope);
            info.nullable = !(item.expr->kind == ExprKind::Literal && !item.expr->literal.IsNull());
        }
        if (!item.alias.empty()) {
            info.name = item.alias;
            sql += " AS " + Quote(item.alias);
            scope.aliases.push_back(item.alias);
        }
        if (assignTo) assignTo->push_back(ToLowerAscii(item.assignTo));
        cols.push_back(info);
    }
    if (!from.empty()) sql += " FROM " + from;
    if (s.where) sql += " WHERE " + ExprSql(*s.where, &scope);
    if (!s.groupBy.empty()) {
        sql += " GROUP BY ";
        for (size_t k = 0; k < s.groupBy.size(); ++k) sql += (k ? ", " : "") + ExprSql(*s.groupBy[k], &scope);
    }
    // HAVING without GROUP BY makes the whole input one group. SQLite takes that only when the
    // select list aggregates; otherwise it groups by a constant (which gives no row for no input).
    if (s.having && s.groupBy.empty()) {
        bool aggregates = false;
        for (const auto& item : s.items) aggregates = aggregates || ContainsAggregate(*item.expr);
        if (!aggregates) sql += " GROUP BY NULL";
    }
    if (s.having) sql += " HAVING " + ExprSql(*s.having, &scope);
    if (s.next) {
        std::vector<ColumnInfo> nextCols;
        sql += std::string(" ") + SetOperatorText(s.setOp) + " " + SelectSql(*s.next, parent, &nextCols, nullptr);
        for (size_t k = 0; k < cols.size() && k < nextCols.size(); ++k) {
            cols[k].type = HigherType(cols[k].type, nextCols[k].type);
            cols[k].nullable = cols[k].nullable || nextCols[k].nullable;
        }
    }
    if (!s.orderBy.empty()) {
        scope.inOrderBy = true;
        sql += " ORDER BY ";
        for (size_t k = 0; k < s.orderBy.size(); ++k) {
            const Expr& e = *s.orderBy[k].expr;
            if (k) sql += ", ";
            if (s.next && e.kind == ExprKind::Column) {
                sql += Quote(e.names.back());  // a union orders by its result columns
            } else {
                sql += ExprSql(e, &scope);
            }
            if (s.orderBy[k].descending) sql += " DESC";
        }
    }
    if (s.top) {
        if (s.topPercent) throw NotImplementedError("TOP ... PERCENT", s.pos.line);
        sql += " LIMIT " + ExprSql(*s.top, &scope);
    }
    if (columns) *columns = std::move(cols);
    return sql;
}

TranslatedQuery Translator::Query(const SelectStmt& select)
{
    TranslatedQuery q;
    writeLock_ = false;
    std::vector<std::string> assign;
    std::string sql = SelectSql(select, nullptr, &q.columns, &assign);
    bool anyAssign = std::any_of(assign.begin(), assign.end(), [](const std::string& a) { return !a.empty(); });
    bool allAssign = std::all_of(assign.begin(), assign.end(), [](const std::string& a) { return !a.empty(); });
    if (anyAssign && (!allAssign || assign.size() != q.columns.size()))
        throw SyntaxError(
            141, 15,
            "A SELECT statement that assigns a value to a variable must not be combined with data-retrieval operations.",
            select.pos.line);
    if (anyAssign) {
        for (const auto& a : assign)
            if (!host_.VariableType(a))
                throw BindError(137, 15, "Must declare the scalar variable \"@" + a + "\".", select.pos.line);
        q.assignTo = assign;
    }
    q.writeLock = writeLock_;
    q.text = Finish(std::move(sql));
    return q;
}

SqlText Translator::Scalar(const Expr& e, SqlType* type)
{
    std::string sql = "SELECT " + ExprSql(e, nullptr);
    if (type) *type = TypeOf(e, nullptr);
    return Finish(std::move(sql));
}

SqlText Translator::Condition(const Expr& e)
{
    return Finish("SELECT CASE WHEN " + ExprSql(e, nullptr) + " THEN 1 ELSE 0 END");
}

// ---- Expressions -----------------------------------------------------------------------

std::string Translator::ColumnSql(const Expr& e, Scope* scope, SqlType* type, bool* nullable, std::string* name)
{
    const std::string& column = e.names.back();
    if (e.names.size() == 1 && scope && scope->inOrderBy) {
        for (const auto& a : scope->aliases)
            if (EqualsNoCase(a, column)) {
                if (name) *name = a;
                return Quote(a);
            }
    }
    bool sawUnknown = false;
    for (Scope* s = scope; s; s = s->parent) {
        if (e.names.size() >= 2) {
            const std::string& q = e.names[e.names.size() - 2];
            for (const auto& entry : s->entries) {
                if (!EqualsNoCase(entry.exposed, q)) continue;
                for (const auto& c : entry.Columns())
                    if (EqualsNoCase(c.name, column)) {
                        if (type) *type = c.type;
                        if (nullable) *nullable = c.nullable;
                        if (name) *name = c.name;
                        return Quote(entry.exposed) + "." + Quote(c.name);
                    }
                InvalidColumn(column, e.pos);
            }
        } else {
            const Scope::Entry* hit = nullptr;
            const ColumnMeta* col = nullptr;
            for (const auto& entry : s->entries)
                for (const auto& c : entry.Columns())
                    if (EqualsNoCase(c.name, column)) {
                        if (hit) throw BindError(209, 16, "Ambiguous column name '" + column + "'.", e.pos.line);
                        hit = &entry;
                        col = &c;
                    }
            if (hit) {
                if (type) *type = col->type;
                if (nullable) *nullable = col->nullable;
                if (name) *name = col->name;
                return Quote(hit->exposed) + "." + Quote(col->name);
            }
        }
        for (const auto& entry : s->entries) sawUnknown = sawUnknown || (!entry.isDerived && !entry.table);
    }
    if (e.names.size() >= 2 && !sawUnknown) {
        std::string written;
        for (const auto& n : e.names) written += (written.empty() ? "" : ".") + n;
        throw BindError(4104, 16, "The multi-part identifier \"" + written + "\" could not be bound.", e.pos.line);
    }
    if (!sawUnknown) InvalidColumn(column, e.pos);
    if (name) *name = column;
    return Quote(column);
}

SqlType Translator::TypeOf(const Expr& e, Scope* scope)
{
    auto known = types_->find(&e);
    if (known != types_->end()) return known->second;
    SqlType t = WorkOutType(e, scope);
    types_->emplace(&e, t);
    return t;
}

SqlType Translator::WorkOutType(const Expr& e, Scope* scope)
{
    switch (e.kind) {
        case ExprKind::Literal:
            switch (e.literalKind) {
                case LiteralKind::Null: return {};  // NULL takes the type of what it meets
                case LiteralKind::Integer:
                    return SqlType::Of(e.literal.integer >= INT32_MIN && e.literal.integer <= INT32_MAX
                                           ? TypeId::Int
                                           : TypeId::BigInt);
                case LiteralKind::Float: return SqlType::Of(TypeId::Float);
                case LiteralKind::Decimal: {
                    size_t dot = e.digits.find('.');
                    int scale = dot == std::string::npos ? 0 : static_cast<int>(e.digits.size() - dot - 1);
                    int precision = 0;
                    for (char c : e.digits) precision += (c >= '0' && c <= '9');
                    return SqlType::Of(TypeId::Numeric, 0, std::max(precision, 1), scale);
                }
                case LiteralKind::String:
                case LiteralKind::UnicodeString:
                    return VarcharType(std::max<int>(1, static_cast<int>(CharCount(e.literal.bytes))),
                                       e.literalKind == LiteralKind::UnicodeString);
                case LiteralKind::Binary:
                    return SqlType::Of(TypeId::VarBinary, std::max<int>(1, static_cast<int>(e.literal.bytes.size())));
            }
            return {};
        case ExprKind::Column: {
            SqlType t;
            ColumnSql(e, scope, &t, nullptr, nullptr);
            return t;
        }
        case ExprKind::Variable: {
            const SqlType* t = host_.VariableType(ToLowerAscii(e.name));
            return t ? *t : SqlType{};
        }
        case ExprKind::SystemVariable: {
            const std::string& n = e.name;
            if (n == "IDENTITY") return SqlType::Of(TypeId::Numeric, 0, 38, 0);
            if (n == "VERSION") return VarcharType(300, true);
            if (n == "SERVERNAME" || n == "SERVICENAME" || n == "LANGUAGE") return VarcharType(128, true);
            return SqlType::Of(TypeId::Int);
        }
        case ExprKind::Param: return {};
        case ExprKind::Unary:
            if (e.op == Operator::Not) return SqlType::Of(TypeId::Bit);
            return TypeOf(*e.args[0], scope);
        case ExprKind::Binary: {
            Operator op = e.op;
            if (op == Operator::And || op == Operator::Or || IsComparison(op)) return SqlType::Of(TypeId::Bit);
            SqlType l = TypeOf(*e.args[0], scope), r = TypeOf(*e.args[1], scope);
            if (op == Operator::Add && l.IsString() && r.IsString()) {
                SqlType t = HigherType(l, r);
                if (l.size >= 0 && r.size >= 0) t.size = std::min(8000, l.size + r.size);
                return t;
            }
            if (l.IsString() && r.IsNumeric()) return r;
            if (r.IsString() && l.IsNumeric()) return l;
            if (op != Operator::Modulo)
                if (auto d = DecimalResult(op, *e.args[0], l, *e.args[1], r)) return *d;
            return HigherType(l, r);
        }
        case ExprKind::Like:
        case ExprKind::Between:
        case ExprKind::InList:
        case ExprKind::InSelect:
        case ExprKind::Exists:
        case ExprKind::IsNull: return SqlType::Of(TypeId::Bit);
        case ExprKind::Case: {
            SqlType t;
            size_t k = e.hasOperand ? 1 : 0;
            size_t end = e.args.size() - (e.hasElse ? 1 : 0);
            for (size_t w = k; w + 1 < end; w += 2) t = HigherType(t, TypeOf(*e.args[w + 1], scope));
            if (e.hasElse) t = HigherType(t, TypeOf(*e.args.back(), scope));
            return t;
        }
        case ExprKind::Cast: {
            SqlType t = e.castType;
            if ((t.IsString() || t.IsBinary()) && t.size == 0) t.size = 30;
            return t;
        }
        case ExprKind::Subquery: {
            if (!e.select || e.select->items.empty()) return {};
            std::vector<ColumnInfo> cols;
            Translator inner(host_);  // its own bindings; the types it works out are this one's too
            inner.types_ = types_;
            inner.SelectSql(*e.select, scope, &cols, nullptr);
            return cols.empty() ? SqlType{} : cols[0].type;
        }
        case ExprKind::Function: {
            if (e.names.size() > 1) {
                SqlType t;
                std::string database = e.names.size() >= 3 ? e.names[e.names.size() - 3] : std::string();
                return host_.FindUserFunction(database, e.names.back(), nullptr, &t) ? t : SqlType{};
            }
            const BuiltinFunction* f = FindBuiltinFunction(e.names.back());
            if (!f) return {};
            // The arguments are typed only when the function's result type asks for them.
            struct Args : CallTypes {
                Translator& t;
                const Expr& call;
                Scope* scope;
                Args(Translator& t, const Expr& call, Scope* scope) : t(t), call(call), scope(scope) {}
                SqlType Arg(size_t k) const override
                {
                    return k < call.args.size() ? t.TypeOf(*call.args[k], scope) : SqlType{};
                }
                std::optional<int64_t> IntegerConstant(size_t k) const override
                {
                    const Expr* a = k < call.args.size() ? call.args[k].get() : nullptr;
                    if (a && a->kind == ExprKind::Literal && a->literal.kind == Value::Kind::Integer)
                        return a->literal.integer;
                    return std::nullopt;
                }
                size_t Count() const override { return call.args.size(); }
            };
            return f->result(Args(*this, e, scope));
        }
        case ExprKind::Star: return {};
    }
    return {};
}

std::string Translator::CastSql(const std::string& valueSql, const SqlType& from, const SqlType& to, int style,
                                bool store)
{
    SqlType target = to;
    if ((target.IsString() || target.IsBinary()) && target.size == 0) target.size = 30;
    std::string sql = std::string(store ? "qv_store(" : "qv_cast(") + valueSql + ", '" + target.Name() + "'";
    if (style >= 0 || from.id != TypeId::Unknown) sql += ", " + std::to_string(style);
    if (from.id != TypeId::Unknown) sql += ", '" + from.Name() + "'";
    return sql + ")";
}

std::string Translator::ComparisonSql(Operator op, const Expr& l, const Expr& r, Scope* scope)
{
    SqlType lt = TypeOf(l, scope), rt = TypeOf(r, scope);
    std::string ls = ExprSql(l, scope), rs = ExprSql(r, scope);
    // A date-time compares with a text as a date-time, and a number with a text as a number.
    if (lt.IsDateTime() && !rt.IsDateTime())
        rs = CastSql(rs, rt, lt, -1, false);
    else if (rt.IsDateTime() && !lt.IsDateTime())
        ls = CastSql(ls, lt, rt, -1, false);
    else if (lt.IsNumeric() && rt.IsString())
        rs = CastSql(rs, rt, lt.IsInteger() ? SqlType::Of(TypeId::BigInt) : SqlType::Of(TypeId::Float), -1, false);
    else if (rt.IsNumeric() && lt.IsString())
        ls = CastSql(ls, lt, rt.IsInteger() ? SqlType::Of(TypeId::BigInt) : SqlType::Of(TypeId::Float), -1, false);
    std::string collate;
    if (!IsColumnLike(l) && !IsColumnLike(r) && !lt.IsNumeric() && !rt.IsNumeric() && !lt.IsDateTime() &&
        !rt.IsDateTime())
        collate = " COLLATE qv_text";
    return "(" + ls + collate + " " + OperatorText(op) + " " + rs + ")";
}

namespace {
enum Sides { kNoSide = 0, kInner = 1, kOuter = 2, kUnknown = 4 };

// Which queries a subquery's expression reaches: its own tables (inner), an enclosing
// query's (outer), or something this cannot tell (a nested subquery, an unknown table).
int SidesOf(const Expr& e, const Translator::Scope& inner)
{
    switch (e.kind) {
        case ExprKind::Column: {
            for (const auto& entry : inner.entries) {
                if (!entry.isDerived && !entry.table) return kUnknown;
                if (e.names.size() >= 2) {
                    if (EqualsNoCase(entry.exposed, e.names[e.names.size() - 2])) return kInner;
                    continue;
                }
                for (const auto& c : entry.Columns())
                    if (EqualsNoCase(c.name, e.names.back())) return kInner;
            }
            return kOuter;
        }
        case ExprKind::Exists:
        case ExprKind::InSelect:
        case ExprKind::Subquery:
        case ExprKind::Star: return kUnknown;
        default: {
            int sides = kNoSide;
            for (const auto& a : e.args) sides |= SidesOf(*a, inner);
            return sides;
        }
    }
}

void SplitAnd(const Expr& e, std::vector<const Expr*>* terms)
{
    if (e.kind == ExprKind::Binary && e.op == Operator::And) {
        SplitAnd(*e.args[0], terms);
        SplitAnd(*e.args[1], terms);
    } else {
        terms->push_back(&e);
    }
}
}  // namespace

// EXISTS (or x IN) over one table whose only links to the enclosing query are equalities of
// columns, written as an uncorrelated IN on those columns (and x): SQLite then builds the
// subquery's keys once, where for a correlated subquery it would scan the table again for every
// outer row (it makes no automatic index there). An outer key that is NULL matches nothing, and
// inner keys that are NULL are left out, so the answer is the correlated one, also under NOT.
bool Translator::SemiJoinSql(const SelectStmt& s, const Expr* probe, Scope* outer, std::string* out)
{
    if (!outer || s.from.size() != 1 || s.from[0]->kind != TableRefKind::Named || !s.where || !s.groupBy.empty() ||
        s.having || s.top || s.next || (probe && s.items.size() != 1))
        return false;
    for (const auto& item : s.items)
        if (item.expr->kind != ExprKind::Star && item.expr->kind != ExprKind::Column &&
            item.expr->kind != ExprKind::Literal)
            return false;  // an aggregate would make the subquery answer a row whatever it finds
    std::vector<const Expr*> terms;
    SplitAnd(*s.where, &terms);
    Scope inner;
    inner.parent = outer;
    std::string from = FromSql(*s.from[0], inner);
    const Expr* answer = probe ? s.items[0].expr.get() : nullptr;
    if (answer && (answer->kind != ExprKind::Column || SidesOf(*answer, inner) != kInner)) return false;
    std::vector<std::pair<const Expr*, const Expr*>> keys;  // inner column, outer column
    std::vector<const Expr*> filters;
    for (const Expr* t : terms) {
        int sides = SidesOf(*t, inner);
        if (sides & kUnknown) return false;
        if (!(sides & kOuter)) {
            filters.push_back(t);
            continue;
        }
        if (t->kind != ExprKind::Binary || t->op != Operator::Equal || t->args[0]->kind != ExprKind::Column ||
            t->args[1]->kind != ExprKind::Column)
            return false;
        int l = SidesOf(*t->args[0], inner), r = SidesOf(*t->args[1], inner);
        if (l == r) return false;
        const Expr* in = l == kInner ? t->args[0].get() : t->args[1].get();
        const Expr* on = l == kInner ? t->args[1].get() : t->args[0].get();
        SqlType it = TypeOf(*in, &inner), ot = TypeOf(*on, &inner);
        if (it.id == TypeId::Unknown || ot.id == TypeId::Unknown ||
            (!(it.IsInteger() && ot.IsInteger()) && !(it.IsString() && ot.IsString()) && it.id != ot.id))
            return false;
        keys.push_back({in, on});
    }
    if (keys.empty()) return false;
    std::string outerKeys, innerKeys, checks, where;
    for (const auto& [in, on] : keys) {
        std::string i = ExprSql(*in, &inner), o = ExprSql(*on, &inner);
        outerKeys += (outerKeys.empty() ? "" : ", ") + o;
        innerKeys += (innerKeys.empty() ? "" : ", ") + i;
        checks += o + " IS NOT NULL AND ";
        where += (where.empty() ? "" : " AND ") + i + " IS NOT NULL";
    }
    for (const Expr* f : filters) where += " AND (" + ExprSql(*f, &inner) + ")";
    if (probe) {
        outerKeys = ExprSql(*probe, outer) + ", " + outerKeys;
        innerKeys = ExprSql(*answer, &inner) + ", " + innerKeys;
    }
    if (probe || keys.size() > 1) outerKeys = "(" + outerKeys + ")";
    *out = "(" + checks + outerKeys + " IN (SELECT " + innerKeys + " FROM " + from + " WHERE " + where + "))";
    return true;
}

std::string Translator::ExprSql(const Expr& e, Scope* scope)
{
    switch (e.kind) {
        case ExprKind::Literal:
            switch (e.literal.kind) {
                case Value::Kind::Null: return "NULL";
                case Value::Kind::Integer: return std::to_string(e.literal.integer);
                case Value::Kind::Real: {
                    if (!e.digits.empty()) {
                        std::string d = e.digits;
                        if (d[0] == '.') d = "0" + d;
                        if (d.size() > 1 && d[0] == '-' && d[1] == '.') d = "-0" + d.substr(1);
                        if (d.back() == '.') d += "0";
                        return d;
                    }
                    return Value::Float(e.literal.real).AsText();
                }
                case Value::Kind::Text: return StringLiteral(e.literal.bytes);
                case Value::Kind::Blob: {
                    static const char* hex = "0123456789ABCDEF";
                    std::string s = "X'";
                    for (unsigned char c : e.literal.bytes) {
                        s += hex[c >> 4];
                        s += hex[c & 15];
                    }
                    return s + "'";
                }
            }
            return "NULL";
        case ExprKind::Column: return ColumnSql(e, scope, nullptr, nullptr, nullptr);
        case ExprKind::Variable: {
            std::string name = ToLowerAscii(e.name);
            if (!host_.VariableType(name))
                throw BindError(137, 15, "Must declare the scalar variable \"@" + e.name + "\".", e.pos.line);
            return Bind({Binding::Kind::Variable, name});
        }
        case ExprKind::SystemVariable: return Bind({Binding::Kind::SystemVariable, e.name});
        case ExprKind::Param:
            if (e.name.empty()) return Bind({Binding::Kind::PositionalParam, "", e.paramIndex});
            return Bind({Binding::Kind::NamedParam, e.name});
        case ExprKind::Unary:
            if (e.op == Operator::Not) return "(NOT " + ExprSql(*e.args[0], scope) + ")";
            return std::string("(") + OperatorText(e.op) + ExprSql(*e.args[0], scope) + ")";
        case ExprKind::Binary: {
            Operator op = e.op;
            const Expr& l = *e.args[0];
            const Expr& r = *e.args[1];
            if (op == Operator::And || op == Operator::Or)
                return "(" + ExprSql(l, scope) + " " + OperatorText(op) + " " + ExprSql(r, scope) + ")";
            if (IsComparison(op)) return ComparisonSql(op, l, r, scope);
            SqlType lt = TypeOf(l, scope), rt = TypeOf(r, scope);
            std::string ls = ExprSql(l, scope), rs = ExprSql(r, scope);
            if (op == Operator::Add) {
                if (lt.IsString() && rt.IsString()) return "(" + ls + " || " + rs + ")";
                if (lt.IsDateTime() || rt.IsDateTime()) return "qv_plus(" + ls + ", " + rs + ", 1)";
                if (lt.IsNumeric() && rt.IsNumeric()) return "(" + ls + " + " + rs + ")";
                if (lt.IsNumeric() && rt.IsString())
                    return "(" + ls + " + " +
                           CastSql(rs, rt, lt.IsInteger() ? SqlType::Of(TypeId::BigInt) : SqlType::Of(TypeId::Float),
                                   -1, false) +
                           ")";
                if (rt.IsNumeric() && lt.IsString())
                    return "(" +
                           CastSql(ls, lt, rt.IsInteger() ? SqlType::Of(TypeId::BigInt) : SqlType::Of(TypeId::Float),
                                   -1, false) +
                           " + " + rs + ")";
                return "qv_plus(" + ls + ", " + rs + ", 0)";
            }
            if (op == Operator::Subtract && lt.IsDateTime() && rt.IsDateTime())
                return "qv_minus_datetime(" + ls + ", " + rs + ")";
            if (op == Operator::Subtract && lt.IsDateTime()) return "qv_plus(" + ls + ", -(" + rs + "), 1)";
            // Decimal arithmetic gives exactly the result's scale (3.0 / 7 is 0.428571); its division
            // is never SQLite's integer division (a decimal column may hold an integer value).
            std::optional<SqlType> decimal = op == Operator::Modulo ? std::nullopt : DecimalResult(op, l, lt, r, rt);
            if (decimal && op == Operator::Divide) ls = "CAST(" + ls + " AS REAL)";
            std::string sql = "(" + ls + " " + OperatorText(op) + " " + rs + ")";
            if (op == Operator::Divide || op == Operator::Modulo) {
                bool safe = r.kind == ExprKind::Literal && !r.literal.IsNull() && r.literal.AsDouble() != 0;
                if (!safe) sql = std::string(op == Operator::Divide ? "qv_div(" : "qv_mod(") + ls + ", " + rs + ")";
            }
            if (op == Operator::BitXor) sql = "((" + ls + " | " + rs + ") - (" + ls + " & " + rs + "))";
            if (!decimal) return sql;
            // Division cuts the quotient at the result's scale (2.0 / 3 is 0.666666); the other
            // operators are exact at it and only lose the binary fraction's noise.
            std::string scale = std::to_string(decimal->scale);
            return op == Operator::Divide ? "qv_round(" + sql + ", " + scale + ", 1)"
                                          : "round(" + sql + ", " + scale + ")";
        }
        case ExprKind::Like: {
            std::string s =
                "(" + ExprSql(*e.args[0], scope) + (e.negated ? " NOT LIKE " : " LIKE ") + ExprSql(*e.args[1], scope);
            if (e.args.size() > 2) s += " ESCAPE " + ExprSql(*e.args[2], scope);
            return s + ")";
        }
        case ExprKind::Between: {
            SqlType t = TypeOf(*e.args[0], scope);
            auto side = [&](const Expr& x) {
                std::string s = ExprSql(x, scope);
                SqlType xt = TypeOf(x, scope);
                if (t.IsDateTime() && !xt.IsDateTime()) s = CastSql(s, xt, t, -1, false);
                return s;
            };
            return "(" + ExprSql(*e.args[0], scope) + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + side(*e.args[1]) +
                   " AND " + side(*e.args[2]) + ")";
        }
        case ExprKind::InList: {
            SqlType t = TypeOf(*e.args[0], scope);
            std::string s = "(" + ExprSql(*e.args[0], scope) + (e.negated ? " NOT IN (" : " IN (");
            for (size_t k = 1; k < e.args.size(); ++k) {
                std::string item = ExprSql(*e.args[k], scope);
                SqlType it = TypeOf(*e.args[k], scope);
                if (t.IsDateTime() && !it.IsDateTime()) item = CastSql(item, it, t, -1, false);
                s += (k > 1 ? ", " : "") + item;
            }
            return s + "))";
        }
        case ExprKind::InSelect: {
            std::string semi;
            if (SemiJoinSql(*e.select, e.args[0].get(), scope, &semi)) return e.negated ? "(NOT " + semi + ")" : semi;
            Scope* parent = scope;
            std::string inner = SelectSql(*e.select, parent, nullptr, nullptr);
            return "(" + ExprSql(*e.args[0], scope) + (e.negated ? " NOT IN (" : " IN (") + inner + "))";
        }
        case ExprKind::Exists: {
            std::string semi;
            if (SemiJoinSql(*e.select, nullptr, scope, &semi)) return e.negated ? "(NOT " + semi + ")" : semi;
            return std::string(e.negated ? "(NOT EXISTS (" : "(EXISTS (") +
                   SelectSql(*e.select, scope, nullptr, nullptr) + "))";
        }
        case ExprKind::IsNull: return "(" + ExprSql(*e.args[0], scope) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
        case ExprKind::Case: {
            std::string s = "CASE";
            size_t k = 0;
            if (e.hasOperand) s += " " + ExprSql(*e.args[k++], scope);
            size_t end = e.args.size() - (e.hasElse ? 1 : 0);
            for (; k + 1 < end + 1 && k < end; k += 2)
                s += " WHEN " + ExprSql(*e.args[k], scope) + " THEN " + ExprSql(*e.args[k + 1], scope);
            if (e.hasElse) s += " ELSE " + ExprSql(*e.args.back(), scope);
            return s + " END";
        }
        case ExprKind::Cast:
            return CastSql(ExprSql(*e.args[0], scope), TypeOf(*e.args[0], scope), e.castType, e.style, false);
        case ExprKind::Subquery: return "(" + SelectSql(*e.select, scope, nullptr, nullptr) + ")";
        case ExprKind::Function: return FunctionSql(e, scope);
        case ExprKind::Star: throw SyntaxError(102, 15, "Incorrect syntax near '*'.", e.pos.line);
    }
    return "NULL";
}

std::string Translator::FunctionSql(const Expr& e, Scope* scope)
{
    std::string f = Upper(e.names);
    auto args = [&](size_t from = 0) {
        std::string s;
        for (size_t k = from; k < e.args.size(); ++k) s += (k > from ? ", " : "") + ExprSql(*e.args[k], scope);
        return s;
    };
    auto need = [&](size_t lo, size_t hi) {
        if (e.args.size() < lo || e.args.size() > hi)
            throw SyntaxError(174, 15,
                              "The " + ToLowerAscii(f) + " function requires " + std::to_string(lo) + " argument(s).",
                              e.pos.line);
    };
    if (e.names.size() > 1) {
        std::string holder;
        std::string database = e.names.size() >= 3 ? e.names[e.names.size() - 3] : std::string();
        if (!host_.FindUserFunction(database, e.names.back(), &holder, nullptr)) {
            std::string written;
            for (size_t k = 0; k < e.names.size(); ++k) written += (k ? "." : "") + e.names[k];
            throw BindError(4121, 16,
                            "Cannot find either column \"" + e.names[e.names.size() - 2] +
                                "\" or the user-defined function or aggregate \"" + written +
                                "\", or the name is ambiguous.",
                            e.pos.line);
        }
        std::string a = args();
        return "qv_udf(" + QuoteWith(holder, '\'') + ", " + QuoteWith(e.names.back(), '\'') +
               (a.empty() ? "" : ", " + a) + ")";
    }
    const BuiltinFunction* fn = FindBuiltinFunction(f);
    if (!fn) {
        if (f == "DEFAULT") throw SyntaxError(102, 15, "Incorrect syntax near the keyword 'DEFAULT'.", e.pos.line);
        throw BindError(195, 15, "'" + e.names.back() + "' is not a recognized built-in function name.", e.pos.line);
    }
    std::string call = std::string(fn->sqlite) + "(";
    if (fn->translation == FunctionTranslation::Aggregate && e.starArg) {
        if (f != "COUNT" && f != "COUNT_BIG") throw SyntaxError(102, 15, "Incorrect syntax near '*'.", e.pos.line);
        return "count(*)";
    }
    need(static_cast<size_t>(fn->minArgs), static_cast<size_t>(fn->maxArgs));
    switch (fn->translation) {
        case FunctionTranslation::Call: return call + args() + ")";
        case FunctionTranslation::DatePartOf: return call + "'" + ToLowerAscii(f) + "', " + args() + ")";
        case FunctionTranslation::WithStoredSize:
            return call + args() + ", " + std::to_string(StoredSize(TypeOf(*e.args[0], scope))) + ")";
        case FunctionTranslation::FirstArgument: return call + ExprSql(*e.args[0], scope) + ")";
        case FunctionTranslation::SessionValueOrCall:
            if (!e.args.empty()) return call + args() + ")";
            [[fallthrough]];
        case FunctionTranslation::SessionValue: return Bind({Binding::Kind::SessionValue, f});
        case FunctionTranslation::Aggregate: {
            std::string inner = (e.distinct ? "DISTINCT " : "") + args();
            if (f == "AVG" && TypeOf(*e.args[0], scope).IsInteger()) return "CAST(avg(" + inner + ") AS INTEGER)";
            return call + inner + ")";
        }
        case FunctionTranslation::IsNull: {
            SqlType t = TypeOf(*e.args[0], scope), u = TypeOf(*e.args[1], scope);
            std::string second = ExprSql(*e.args[1], scope);
            if (t.id != TypeId::Unknown && !(t.IsString() && u.IsString()) && !(t.IsInteger() && u.IsInteger()) &&
                !(e.args[1]->kind == ExprKind::Literal && e.args[1]->literal.IsNull()))
                second = CastSql(second, u, t, -1, false);
            else if (t.IsString() && u.IsString() && t.size > 0 && (u.size < 0 || u.size > t.size))
                second = CastSql(second, u, t, -1, false);
            return call + ExprSql(*e.args[0], scope) + ", " + second + ")";
        }
    }
    return {};
}

}  // namespace engine
