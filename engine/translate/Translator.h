#pragma once
// Binds a statement's names against the catalog and writes the SQLite SQL that runs it.
// T-SQL meanings SQLite lacks come from the server's SQL functions (qv_*) and its
// text collation; variables, parameters and @@ values become bound parameters.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Token.h"

#include "Ast.h"
#include "Catalog.h"

namespace engine {

// Whether a name's schema part is absent or dbo, the only schema there is.
bool OwnedByDbo(const TableName& name);

struct Binding {
    enum class Kind { NamedParam, PositionalParam, Variable, SystemVariable, SessionValue };
    Kind kind;
    std::string name;  // parameter, variable (lower case), @@NAME, or session value ("DB_NAME", ...)
    int index = 0;  // positional parameter number
};

// One SQLite statement with the values to bind to ?1, ?2, ...
struct SqlText {
    std::string sql;
    std::vector<Binding> bindings;
};

// What the translator asks of its session.
class TranslationHost {
public:
    virtual ~TranslationHost() = default;
    // The SQLite schema of a database ("" for the current one); attaches it when needed.
    // Throws error 911 for a database that does not exist.
    virtual std::string SchemaFor(const std::string& database) = 0;
    virtual Catalog& GetCatalog() = 0;
    // The type of a declared variable (name in lower case), or null.
    virtual const SqlType* VariableType(const std::string& name) = 0;
    virtual std::string CurrentDatabaseName() = 0;
    // The session's view of a database's columns (syscolumns), made on first use; empty: none.
    virtual std::string ColumnsView(const std::string& schema)
    {
        (void)schema;
        return {};
    }
    // Whether SET IDENTITY_INSERT is ON for the table (an explicit identity value may be given).
    virtual bool IdentityInsert(const TableMeta& table)
    {
        (void)table;
        return false;
    }
    // A scalar user function: the database that holds it and its return type; false: none.
    virtual bool FindUserFunction(const std::string& database, const std::string& name, std::string* holder,
                                  SqlType* returns)
    {
        (void)database, (void)name, (void)holder, (void)returns;
        return false;
    }
};

struct TranslatedQuery {
    SqlText text;
    std::vector<ColumnInfo> columns;  // result columns (Unknown types are taken from the first row)
    std::vector<std::string> assignTo;  // SELECT @a = ..., @b = ...: the variables per column
    bool writeLock = false;  // UPDLOCK, XLOCK, TABLOCKX, HOLDLOCK asked for
};

struct TranslatedWrite {
    SqlText text;
    const TableMeta* table = nullptr;  // the table written
    std::vector<SqlText> before;  // statements that run first (temp table for SELECT INTO)
};

class Translator {
public:
    explicit Translator(TranslationHost& host) : host_(host) {}

    TranslatedQuery Query(const SelectStmt& select);
    // "SELECT <expr>" for SET, PRINT, DECLARE ... = ; the expression's type in *type.
    SqlText Scalar(const Expr& e, SqlType* type);
    // "SELECT CASE WHEN <cond> THEN 1 ELSE 0 END" for IF and WHILE.
    SqlText Condition(const Expr& e);
    TranslatedWrite Insert(const Stmt& s);
    TranslatedWrite Update(const Stmt& s);
    TranslatedWrite Delete(const Stmt& s);
    std::vector<SqlText> CreateTable(const Stmt& s);
    SqlText DropTable(const TableName& name);
    std::vector<SqlText> Truncate(const Stmt& s);
    SqlText CreateIndex(const Stmt& s);
    SqlText DropIndex(const Stmt& s);
    // The SQLite name of a table ("main"."T") and its metadata (null when it does not exist).
    std::string TableSql(const TableName& name, const TableMeta** meta);

    struct Scope;

private:
    TranslationHost& host_;
    std::vector<Binding> bindings_;
    bool writeLock_ = false;
    // The type of each expression, worked out once per translation: a subquery's type would
    // otherwise translate it again at every level of the expression around it.
    std::shared_ptr<std::map<const Expr*, SqlType>> types_ = std::make_shared<std::map<const Expr*, SqlType>>();

    std::string Bind(Binding b);
    std::string SelectSql(const SelectStmt& s, Scope* parent, std::vector<ColumnInfo>* columns,
                          std::vector<std::string>* assignTo);
    std::string FromSql(const TableRef& ref, Scope& scope);
    std::string ExprSql(const Expr& e, Scope* scope);
    SqlType TypeOf(const Expr& e, Scope* scope);
    SqlType WorkOutType(const Expr& e, Scope* scope);
    std::string FunctionSql(const Expr& e, Scope* scope);
    bool SemiJoinSql(const SelectStmt& s, const Expr* probe, Scope* outer, std::string* sql);
    std::string ComparisonSql(Operator op, const Expr& l, const Expr& r, Scope* scope);
    std::string CastSql(const std::string& valueSql, const SqlType& from, const SqlType& to, int style, bool store);
    std::string ColumnSql(const Expr& e, Scope* scope, SqlType* type, bool* nullable, std::string* name);
    SqlText Finish(std::string sql);
    struct WriteTarget {
        const TableMeta* meta = nullptr;
        std::string target, exposed, from;
    };
    WriteTarget ResolveTarget(const RowsClause& s, int line, Scope& scope);
    std::string RowsWhere(const RowsClause& s, Scope& scope, const WriteTarget& t);
};

struct Translator::Scope {
    struct Entry {
        std::string exposed;  // alias, or the table's name as written
        const TableMeta* table = nullptr;
        std::vector<ColumnMeta> derived;  // columns of a derived table
        bool isDerived = false;
        const std::vector<ColumnMeta>& Columns() const { return isDerived ? derived : table->columns; }
    };
    std::vector<Entry> entries;
    Scope* parent = nullptr;
    std::vector<std::string> aliases;  // select-list aliases, visible to ORDER BY
    bool inOrderBy = false;
};

}  // namespace engine
