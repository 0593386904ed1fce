#pragma once
// Writes the SQLite SQL that runs a statement, from what the binder resolved of it.
// T-SQL meanings SQLite lacks come from the server's SQL functions (qv_*) and its
// text collation; variables, parameters and @@ values become bound parameters.
#include <string>
#include <vector>

#include "Ast.h"
#include "Binder.h"
#include "Decimal.h"
#include "Functions.h"

namespace engine {

struct Binding {
    enum class Kind { NamedParam, PositionalParam, Variable, SessionValue };
    Kind kind;
    std::string name;  // parameter, variable (lower case), session value
    int index = 0;  // positional parameter number
    SessionValueId value = SessionValueId::None;  // SessionValue
};

// One SQLite statement with the values to bind to ?1, ?2, ...
struct SqlText {
    std::string sql;
    std::vector<Binding> bindings;
};

struct TranslatedQuery {
    SqlText text;
    std::vector<ColumnInfo> columns;  // result columns (Unknown types are taken from the first row)
    std::vector<std::string> assignTo;  // SELECT @a = ..., @b = ...: the variables per column
    bool writeLock = false;  // UPDLOCK, XLOCK, TABLOCKX, HOLDLOCK asked for
};

struct TranslatedWrite {
    SqlText text;
    // UPDATE: the same rows written again as a whole (their new rows kept aside, the old ones
    // deleted, the new ones inserted), for when SQLite's check of a key row by row refuses what
    // the finished statement would hold (a = a + 1 over a key).
    std::vector<SqlText> asWhole;
    const TableMeta* table = nullptr;  // the table written
};

// Writes the SQL of a bound statement from what the binder found (its BoundStatement) alone.
class Translator {
public:
    explicit Translator(const BoundStatement& bound) : bound_(bound), tree_(bound.tree) {}

    // The statement's select (a query, or a cursor's declaration).
    TranslatedQuery Query(const SelectStmt& select);
    // "SELECT <expr>" for one of the statement's scalars (SET, PRINT, DECLARE ... = ); its type in *type.
    SqlText Scalar(const Expr& e, SqlType* type);
    TranslatedWrite Insert(const Stmt& s);
    TranslatedWrite Update(const Stmt& s);
    TranslatedWrite Delete(const Stmt& s);
    std::vector<SqlText> CreateTable(const Stmt& s);
    std::vector<SqlText> DropTable();
    std::vector<SqlText> Truncate();
    SqlText CreateIndex(const Stmt& s);
    SqlText DropIndex(const Stmt& s);

private:
    const BoundStatement& bound_;
    const BoundTree& tree_;
    std::vector<Binding> bindings_;
    bool writeLock_ = false;
    SqlType chain_;  // the type of the arithmetic chain whose operand ExprSql translates next
    SqlType subqueryChain_;  // the same for the select of a scalar subquery SelectSql translates next
    bool subqueryItem_ = false;  // SelectSql names its one item qv_item (a scalar subquery's inner select)
    const std::vector<ColumnInfo>* unionColumns_ = nullptr;  // the union's types for the member SelectSql translates next
    const SelectStmt* orderedSource_ = nullptr;  // the assigning select whose rows are ordered first
    std::vector<std::string>* orderedColumns_ = nullptr;  // its columns its select list reads (SelectSql)

    std::string Bind(Binding b);
    std::string SelectSql(const SelectStmt& s, std::vector<ColumnInfo>* columns);
    bool OrdersFirst(const SelectStmt& s) const;
    std::string ScalarSubquerySql(const SelectStmt& s);
    std::vector<SqlText> UpdateAsWholeSql(const UpdateStmt& s);
    std::string AssignedSql(const UpdateStmt& s, size_t k);
    std::string FromSql(const TableRef& ref);
    static std::string WithRowIdSql(const std::string& table, const std::string& alias);
    std::string ExprSql(const Expr& e);
    std::string TopSql(const Expr& top);
    static bool HasRangeCheck(const SqlType& type);
    // The number `sql` computes, checked for the range of its type where HasRangeCheck.
    static std::string RangeCheckedSql(const std::string& sql, const SqlType& type);
    std::string FunctionSql(const Expr& e);
    bool SemiJoinSql(const SelectStmt& s, const Expr* probe, std::string* sql);
    std::string ComparisonSql(Operator op, const Expr& l, const Expr& r);
    static SqlType NumberOfText(const SqlType& number);
    std::string ConvertedSql(const Expr& x, const SqlType& to);
    static std::string ExactRealSql(const std::string& sql);
    std::string ExactKeySql(const Expr& x, const std::string& sql);
    static std::string KeySql(const Decimal& d);
    void CompareSides(const Expr& l, std::string& ls, const Expr& r, std::string& rs);
    // An expression that is compared or ordered: a text that is no column (whose collation
    // SQLite knows) gets the server's collation; SQLite's own would compare its bytes.
    std::string CollatedSql(const Expr& e);
    std::string CastSql(const std::string& valueSql, const SqlType& from, const SqlType& to, int style, bool store);
    std::string StoredSql(const std::string& sql, const SqlType& from, const SqlType& to);
    static std::string DefaultSql(const ColumnMeta& c);
    static std::string IdentitySql(const TableMeta& meta);
    SqlText Finish(std::string sql);
    std::string TargetFrom(const RowsClause& s);
    std::string RowsWhere(const RowsClause& s, const WriteTarget& t, const std::string& from);
    std::string ChosenRowsSql(const RowsClause& s, const WriteTarget& t, const std::string& from);
};

}  // namespace engine
