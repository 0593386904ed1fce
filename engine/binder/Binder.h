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

// A procedure or scalar function as its database's catalog keeps it.
struct RoutineEntry {
    std::string database;  // as the server's catalog spells it
    std::string schema;  // the session's SQLite schema of that database
    int64_t id = 0;  // the object id sysobjects shows
    std::string name;
    std::string xtype;  // "P" or "FN"
    std::string definition;
};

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
    // The nesting level of procedures and dynamic batches running (@@NESTLEVEL).
    virtual int NestLevel() { return 0; }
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
    // A procedure or scalar function of a database ("" for the current one); false: none.
    virtual bool FindRoutine(const std::string& database, const std::string& name, RoutineEntry* out)
    {
        (void)database, (void)name, (void)out;
        return false;
    }
    // The CREATE statement of a routine's stored text (throws the text's syntax error).
    virtual const RoutineDef& RoutineDefinition(const RoutineEntry& routine) = 0;
};

// Whether a name's schema part is absent or dbo, the only schema there is.
bool OwnedByDbo(const TableName& name);
// Whether a value is the keyword DEFAULT (INSERT ... VALUES, UPDATE ... SET).
bool IsDefaultKeyword(const Expr& e);
// The type a variable or parameter is declared as holds: varchar without a size is varchar(1).
SqlType DeclaredType(SqlType t);

// A table's name resolved: SQLite's name for it ("main"."T") and what the catalog knows of it
// (null when there is no such table).
struct BoundTable {
    std::string sql;
    const TableMeta* meta = nullptr;
};
// A table's name, resolved in the database it names (or the current one).
BoundTable BindTable(BindingHost& host, const TableName& name);

// How text compares, and how firmly an expression holds to that (SQL Server's precedence of
// collations): a COLLATE clause names it explicitly, a column implicitly; a literal, variable or
// parameter is coercible to the other side's. Two equally firm ones of different collations
// (number: CollationNumber) conflict where text is compared (468); elsewhere, as in a
// concatenation, the case-sensitive one counts.
struct TextCollation {
    enum class Strength : uint8_t { Coercible, Implicit, Explicit };
    Strength strength = Strength::Coercible;
    bool caseSensitive = false;
    int number = 0;
};
TextCollation Combined(TextCollation a, TextCollation b);
bool Conflict(TextCollation a, TextCollation b);

// What binding found out about one expression.
struct BoundExpr {
    SqlType type;  // Unknown: NULL, a parameter, or a value whose type only the run time knows
    // The collation it compares its text under: a text's own; LIKE's and a function's that of
    // their text operands together.
    TextCollation collation;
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
    const TableRef* source = nullptr;  // the target's reference in the FROM clause (none without one)
    bool joinsFrom = false;  // a table the FROM clause does not reference, joined to it
    std::vector<const ColumnMeta*> assigned;  // UPDATE: the column of each assignment
};

// What INSERT writes: the table and its columns, in the order of the values.
struct InsertTarget {
    BoundTable table;
    std::vector<const ColumnMeta*> columns;
    std::vector<bool> written;  // VALUES: false for a column given DEFAULT in every row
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
    // The collation of each result column, which a derived table's columns keep.
    std::unordered_map<const SelectStmt*, std::vector<TextCollation>> collations_;
};

// A variable a statement declares, assigns or names: lower-case name and declared type.
struct BoundVariable {
    std::string name;
    SqlType type;
};

// An argument of a call as bound: the parameter it gives (its index in the routine's list)
// and its value (null: DEFAULT).
struct BoundArgument {
    size_t parameter = 0;
    const Expr* value = nullptr;
};

// EXEC's call (also INSERT ... EXEC's): a dynamic batch from a text, or a routine with the
// parameters its arguments give, in the order they are written; the others take their defaults.
struct BoundCall {
    const Expr* text = nullptr;  // EXEC (text), sp_sqlexec, sp_executesql
    RoutineEntry routine;  // otherwise: the routine called
    const RoutineDef* def = nullptr;
    std::vector<BoundArgument> args;
    std::vector<std::pair<std::string, std::string>> outputs;  // OUTPUT: caller's variable, parameter (lower case)
    BoundVariable returned;  // EXEC @r = ...: the variable (empty name: none)
};

// One statement as the binder resolved it just before it runs: the executor runs it from this
// and the translator writes its SQL from it. What a kind of statement does not use stays empty.
struct BoundStatement {
    const Stmt* stmt = nullptr;
    BoundTree tree;
    // The expressions the statement evaluates on their own (SET, PRINT, IF, arguments ...), in
    // the order the binder met them; each gets a plan of its own.
    std::vector<const Expr*> scalars;
    // Bound for every run of the statement, not once per schema: what it binds reads the
    // session's variables, cursors or routines, or what the statement itself changes.
    bool eachRun = false;
    std::vector<std::string> assignTo;  // a query: SELECT @v = ...: the variable of each column
    InsertTarget insert;  // INSERT
    WriteTarget write;  // UPDATE, DELETE
    std::string schema;  // CREATE TABLE: the SQLite schema the table goes into
    std::string createName;  // CREATE TABLE: the table's SQLite name (a #temp one's of its level)
    // DROP TABLE: the tables that exist; CREATE/DROP INDEX, TRUNCATE, SET IDENTITY_INSERT: the table
    std::vector<BoundTable> tables;
    bool hasSequence = false;  // TRUNCATE: the identity key counts in sqlite_sequence
    // DECLARE: the variables it declares; SET, FETCH ... INTO, a transaction's @name: those it names
    std::vector<BoundVariable> variables;
    BoundCall call;  // EXEC, INSERT ... EXEC
    // INSERT ... EXEC: the insert of one row of what the call gives, its values the parameters
    // qv_row_1, qv_row_2 ... (bound into `insert`)
    std::unique_ptr<Stmt> rowInsert;

    // The index of one of `scalars` (an expression the binder did not meet is an internal error).
    size_t ScalarIndex(const Expr& e) const;
};

// Binds a statement: every name it holds resolved, every expression typed; throws what does
// not bind.
BoundStatement BindStatement(BindingHost& host, const Stmt& s);
// The select of a cursor's declaration, bound when the cursor opens.
BoundStatement BindCursorQuery(BindingHost& host, const Stmt& declaration);

class Binder {
public:
    Binder(BindingHost& host, BoundStatement& out) : host_(host), out_(out), tree_(out.tree) {}

    void Statement(const Stmt& s);
    // A query; for SELECT @v = ... the variable of each column (lower case), else empty.
    std::vector<std::string> Query(const SelectStmt& select);

private:
    struct Scope;
    BindingHost& host_;
    BoundStatement& out_;
    BoundTree& tree_;
    std::vector<BoundVariable> declared_;  // DECLARE: those its earlier declarations made

    // One case per statement type: a type without its case does not compile.
    void Bind(const Stmt& s, const QueryStmt& q);
    void Bind(const Stmt& s, const InsertStmt& insert);
    void Bind(const Stmt& s, const UpdateStmt& update);
    void Bind(const Stmt& s, const DeleteStmt& del);
    void Bind(const Stmt& s, const CreateTableStmt& create);
    void Bind(const Stmt& s, const DropTableStmt& drop);
    void Bind(const Stmt& s, const TruncateTableStmt& truncate);
    void Bind(const Stmt& s, const CreateIndexStmt& index);
    void Bind(const Stmt& s, const DropIndexStmt& index);
    void Bind(const Stmt& s, const ExecStmt& exec);
    void Bind(const Stmt& s, const CreateRoutineStmt&);
    void Bind(const Stmt& s, const DropRoutineStmt&);
    void Bind(const Stmt& s, const DeclareCursorStmt&);
    void Bind(const Stmt& s, const CursorStmt& cursor);
    void Bind(const Stmt& s, const BlockStmt&);
    void Bind(const Stmt& s, const IfStmt& branch);
    void Bind(const Stmt& s, const WhileStmt& loop);
    void Bind(const Stmt& s, const BreakStmt&);
    void Bind(const Stmt& s, const ContinueStmt&);
    void Bind(const Stmt& s, const DeclareStmt& declare);
    void Bind(const Stmt& s, const SetVariableStmt& set);
    void Bind(const Stmt& s, const SetOptionStmt& set);
    void Bind(const Stmt& s, const PrintStmt& print);
    void Bind(const Stmt& s, const ReturnStmt& r);
    void Bind(const Stmt& s, const UseStmt&);
    void Bind(const Stmt& s, const TransactionStmt& t);
    void Bind(const Stmt& s, const RaiserrorStmt& r);
    void Bind(const Stmt& s, const BackupStmt& backup);
    void Bind(const Stmt& s, const DbccStmt& dbcc);
    void Bind(const Stmt& s, const KillStmt& kill);
    void Bind(const Stmt& s, const CreateDatabaseStmt&);
    void Bind(const Stmt& s, const DropDatabaseStmt&);
    void Bind(const Stmt& s, const UnsupportedStmt&);

    // An expression evaluated on its own (SET, PRINT, IF, DEFAULT ...).
    void Scalar(const Expr& e);
    // A variable the statement names (137 when it is not declared).
    BoundVariable Variable(const std::string& name, int line);
    const SqlType* VariableType(const std::string& name);
    BoundCall Call(const ExecCall& call, int line);
    InsertTarget Insert(const InsertStmt& s, int line);
    WriteTarget Update(const UpdateStmt& s, int line);
    WriteTarget Delete(const DeleteStmt& s, int line);
    const std::vector<ColumnInfo>& Select(const SelectStmt& s, Scope* parent);
    void From(const TableRef& ref, Scope& scope);
    SqlType Bind(const Expr& e, Scope* scope);
    SqlType WorkOut(const Expr& e, Scope* scope, BoundExpr& bound);
    TextCollation CollationOf(const Expr& e, const BoundExpr& bound) const;
    TextCollation FirstColumnCollation(const SelectStmt& s) const;
    void Column(const Expr& e, Scope* scope, BoundExpr& bound);
    SqlType Function(const Expr& e, Scope* scope, BoundExpr& bound);
    WriteTarget Target(const RowsClause& s, int line, Scope& scope);
    void Top(const Expr& top, Scope* scope);
};


}  // namespace engine
