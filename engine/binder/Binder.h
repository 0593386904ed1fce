#pragma once
// The binding pass between parser and translator: resolves a statement's databases, tables,
// columns, variables and functions once, gives every expression its type, and refuses what
// does not bind with SQL Server's error. The translator writes SQL from what it answers.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Ast.h"
#include "Catalog.h"

namespace engine {

struct BuiltinFunction;

// What the binder asks of its session.
class BindingHost {
public:
    virtual ~BindingHost() = default;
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

// Whether a name's schema part is absent or dbo, the only schema there is.
bool OwnedByDbo(const TableName& name);
// Whether a value is the keyword DEFAULT (INSERT ... VALUES, UPDATE ... SET).
bool IsDefaultKeyword(const Expr& e);

// A table's name resolved: SQLite's name for it ("main"."T") and what the catalog knows of it
// (null when there is no such table).
struct BoundTable {
    std::string sql;
    const TableMeta* meta = nullptr;
};
// A table's name, resolved in the database it names (or the current one).
BoundTable BindTable(BindingHost& host, const TableName& name);

// What binding found out about one expression.
struct BoundExpr {
    SqlType type;  // Unknown: NULL, a parameter, or a value whose type only the run time knows
    // Column: the table it belongs to as the query exposes it (empty for a select-list alias
    // of ORDER BY), the column's name as stored, and the query whose FROM clause holds it.
    std::string qualifier, column;
    bool nullable = true;
    const SelectStmt* owner = nullptr;
    // Function: the built-in, or for a user function the database that holds it.
    const BuiltinFunction* builtin = nullptr;
    std::string holder;
    // Binary: decimal arithmetic, whose result has exactly the type's scale.
    bool exactDecimal = false;
};

// The table an UPDATE or DELETE writes: its SQLite name and the name it is exposed as.
struct WriteTarget {
    const TableMeta* meta = nullptr;
    std::string target, exposed;
    std::vector<const ColumnMeta*> assigned;  // UPDATE: the column of each assignment
};

// What INSERT writes: the table and its columns, in the order of the values.
struct InsertTarget {
    BoundTable table;
    std::vector<const ColumnMeta*> columns;
    std::vector<bool> written;  // VALUES: false for a column given DEFAULT in every row
};

// What TRUNCATE TABLE empties; a row id identity key also counts in the database's
// sqlite_sequence, which exists once the database's first such key was made.
struct TruncateTarget {
    BoundTable table;
    bool hasSequence = false;
};

// The bound facts of one statement, kept by the expression, table reference or select
// they belong to.
class BoundTree {
public:
    const BoundExpr& Of(const Expr& e) const;
    bool IsBound(const Expr& e) const { return exprs_.count(&e) != 0; }
    const SqlType& Type(const Expr& e) const { return Of(e).type; }
    const BoundTable& Table(const TableRef& ref) const { return tables_.at(&ref); }
    // A select's result columns (of its whole UNION chain).
    const std::vector<ColumnInfo>& Columns(const SelectStmt& s) const { return columns_.at(&s); }

private:
    friend class Binder;
    std::unordered_map<const Expr*, BoundExpr> exprs_;
    std::unordered_map<const TableRef*, BoundTable> tables_;
    std::unordered_map<const SelectStmt*, std::vector<ColumnInfo>> columns_;
};

class Binder {
public:
    explicit Binder(BindingHost& host, BoundTree& tree) : host_(host), tree_(tree) {}

    // A query; for SELECT @v = ... the variable of each column (lower case), else empty.
    std::vector<std::string> Query(const SelectStmt& select);
    // An expression outside any query (SET, PRINT, IF, DEFAULT ...).
    void Scalar(const Expr& e) { Bind(e, nullptr); }
    InsertTarget Insert(const InsertStmt& s, int line);
    WriteTarget Update(const UpdateStmt& s, int line);
    WriteTarget Delete(const DeleteStmt& s, int line);
    // CREATE TABLE: the SQLite schema the table goes into; its defaults are bound.
    std::string CreateTable(const CreateTableStmt& s, int line);
    // The table DROP TABLE removes (error 3701 when there is none).
    BoundTable DropTable(const TableName& name);
    TruncateTarget Truncate(const TruncateTableStmt& s, int line);
    // The table of CREATE INDEX, which has every column the index names.
    const TableMeta& CreateIndex(const CreateIndexStmt& s, int line);
    const TableMeta& DropIndex(const DropIndexStmt& s);

private:
    struct Scope;
    BindingHost& host_;
    BoundTree& tree_;

    const std::vector<ColumnInfo>& Select(const SelectStmt& s, Scope* parent);
    void From(const TableRef& ref, Scope& scope);
    SqlType Bind(const Expr& e, Scope* scope);
    SqlType WorkOut(const Expr& e, Scope* scope, BoundExpr& bound);
    void Column(const Expr& e, Scope* scope, BoundExpr& bound);
    SqlType Function(const Expr& e, Scope* scope, BoundExpr& bound);
    WriteTarget Target(const RowsClause& s, int line, Scope& scope);
};

}  // namespace engine
