/*
 * Keeps stored procedures and scalar functions as text in two SQLite tables, compiles that text on
 * demand and runs it as a nested batch. A call builds the callee's variables, EnterScope swaps
 * them into the session, a second BatchRunner runs the body, and LeaveScope restores the caller's
 * variables before outputs and return values are assigned. Scalar functions take the same route
 * from inside SQLite, through a registered SQL function. The rest creates and drops routines and
 * builds the temporary view that lists columns and parameters. Everything shares one SessionCore,
 * so each EnterScope must be paired with a LeaveScope.
 */
#include "ProcedureStatements.h"

#include <sqlite3.h>

#include "BatchRunner.h"
#include "Convert.h"
#include "DatabaseStatements.h"
#include "Messages.h"
#include "Parser.h"
#include "ServerCore.h"
#include "SqlFunctions.h"
#include "TextRules.h"

namespace engine {

// The id is SQLite's row id, so an insert may leave it out and read it back afterwards. NOCASE on
// the name makes both the uniqueness check and plain lookups by name ignore ASCII case.
const char* const kRoutineTablesSql =
    "CREATE TABLE IF NOT EXISTS qv_routines (id INTEGER PRIMARY KEY, name TEXT NOT NULL COLLATE NOCASE UNIQUE, "
    "xtype TEXT NOT NULL, definition TEXT NOT NULL, created TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS qv_parameters (routine INTEGER NOT NULL, colid INTEGER NOT NULL, name TEXT NOT NULL, "
    "type TEXT NOT NULL, isoutput INTEGER NOT NULL, PRIMARY KEY (routine, colid));";

namespace {
// Object ids of routines lie above those of tables (which are SQLite's schema row ids).
constexpr int64_t kRoutineIdBase = 1000000000;

// Finds any kind of schema object, not just tables; ColumnsView relies on that to look for its
// view in temp. The name is compared case-sensitively.
bool HasTable(SessionCore& s, const std::string& schema, const char* table)
{
    PreparedSql p = s.Prepare("SELECT 1 FROM " + QuoteName(schema) + ".sqlite_master WHERE name = ?1");
    BindText(p.stmt.get(), 1, table);
    return sqlite3_step(p.stmt.get()) == SQLITE_ROW;
}

// A parameter's default: a constant, as the server demands.
Value ConstantValue(const Expr& e)
{
    if (e.kind == ExprKind::Literal) return e.literal;
    // A negative default such as -5 is parsed as Negate over the literal 5, so the sign is applied
    // here. Literals that are neither integer nor real are negated as doubles.
    if (e.kind == ExprKind::Unary && e.op == Operator::Negate && e.args[0]->kind == ExprKind::Literal) {
        const Value& v = e.args[0]->literal;
        if (v.kind == Value::Kind::Integer) return Value::Int(-v.integer);
        if (v.kind == Value::Kind::Real) return Value::Float(-v.real);
        return Value::Float(-v.AsDouble());
    }
    // Any other expression gives a default-constructed Value rather than an error.
    return Value();
}

std::string RoutineWord(const std::string& xtype) { return xtype == "FN" ? "function" : "procedure"; }
}  // namespace

// Checks for the catalog table first, because a database made without it would fail at the Prepare
// below. Returns false with *out untouched when there is no such routine; the caller compares
// xtype itself if the kind matters.
bool FindRoutine(SessionCore& s, const std::string& database, const std::string& name, RoutineEntry* out)
{
    std::string schema = s.SchemaFor(database);
    if (!HasTable(s, schema, "qv_routines")) return false;
    PreparedSql p =
        s.Prepare("SELECT id, name, xtype, definition FROM " + QuoteName(schema) + ".qv_routines WHERE name = ?1");
    BindText(p.stmt.get(), 1, name);
    if (s.Step(p) != SQLITE_ROW) return false;
    DatabaseEntry entry;
    // An empty database name means the session's current one, and the entry supplies the name to
    // store.
    s.Core().FindDatabase(database.empty() ? s.Database() : database, &entry);
    out->database = entry.name;
    out->schema = schema;
    // Row 7 becomes object id 1000000007. Code that goes back to the tables must subtract the base
    // again.
    out->id = kRoutineIdBase + sqlite3_column_int64(p.stmt.get(), 0);
    out->name = ColumnBytes(p.stmt.get(), 1);
    out->xtype = ColumnBytes(p.stmt.get(), 2);
    out->definition = ColumnBytes(p.stmt.get(), 3);
    return true;
}

// Compiled routines are kept under their full source text, so an altered definition misses the old
// entry and is compiled afresh, with no need to invalidate anything.
std::shared_ptr<CompiledRoutine> CompileRoutine(SessionCore& s, const std::string& definition)
{
    if (auto known = s.CompiledRoutineOf(definition)) return known;
    auto r = std::make_shared<CompiledRoutine>();
    r->source = std::make_shared<CompiledBatch>();
    r->source->parsed = ParseBatch(definition);
    if (r->source->parsed.statements.size() != 1 || !r->source->parsed.statements[0]->Is<CreateRoutineStmt>())
        throw InternalError("The stored text of a routine is not a CREATE statement.");
    RoutineDef& def = r->source->parsed.statements[0]->As<CreateRoutineStmt>().routine;
    // def points into the parse tree owned by source, so both must stay together in the
    // CompiledRoutine.
    r->def = &def;
    r->body = std::make_shared<CompiledBatch>();
    // The statements are moved, not copied: afterwards def still describes parameters and return
    // type, but its own body must not be used.
    r->body->parsed.statements = std::move(def.body);
    CompileProgram(*r->body);
    s.KeepCompiledRoutine(definition, r);
    return r;
}

// The #temp tables a routine (or dynamic batch) made end with it.
void DropTempTablesOfLevel(SessionCore& s, int level)
{
    // Names are collected first and the SELECT is finalised at the end of the block, because
    // SQLite refuses to drop a table while a statement is still reading on the same connection.
    std::vector<std::string> made;
    {
        SqliteStmt st = PrepareStmt(s.Db(), "SELECT name FROM temp.sqlite_master WHERE type = 'table'");
        while (st && sqlite3_step(st.get()) == SQLITE_ROW) {
            std::string name = ColumnBytes(st.get(), 0);
            if (IsTempTableOfLevel(name, level)) made.push_back(name);
        }
    }
    for (const std::string& name : made) ExecQuietly(s.Db(), "DROP TABLE temp." + QuoteName(name));
    if (!made.empty()) s.SchemaChanged();
}

// Swaps the callee's variables in and returns what LeaveScope needs to undo it. An empty database
// name, as dynamic batches have, keeps the caller's database.
CallerScope EnterScope(SessionCore& s, std::map<std::string, Variable> calleeScope, const std::string& database,
                       int line)
{
    // Tested before anything is changed, so a refused call needs no LeaveScope. Entering at
    // nestLevel 31 passes; at 32 it throws.
    if (s.Values().nestLevel >= 32) throw ExecutionError(Msg(MsgId::NestingLimit), line);
    CallerScope caller;
    caller.database = s.Database();
    caller.noCount = s.Values().noCount;
    if (!database.empty() && !SameDatabaseName(database, s.Database())) s.Use(database);
    // Comes after Use, so that a failing change of database leaves the caller's variables in
    // place.
    caller.variables = s.SwapVariables(std::move(calleeScope));
    s.EnterRoutine();
    return caller;
}

// Undoes EnterScope and hands back the callee's final variables, from which output parameters are
// read.
std::map<std::string, Variable> LeaveScope(SessionCore& s, CallerScope& caller)
{
    std::map<std::string, Variable> callee = s.SwapVariables(std::move(caller.variables));
    s.SetNoCount(caller.noCount);
    // Must run before LeaveRoutine, while nestLevel still names the callee's level; later it would
    // look for the caller's temp tables.
    DropTempTablesOfLevel(s, s.Values().nestLevel);
    s.LeaveRoutine();
    const std::string& callerDatabase = caller.database;
    // A USE inside a procedure or dynamic batch ends with it.
    if (!callerDatabase.empty() && !SameDatabaseName(callerDatabase, s.Database())) {
        try {
            s.Use(callerDatabase);
        } catch (const SqlError&) {
            // the caller's database is gone (dropped by the callee): stay where the callee was
        }
    }
    return callee;
}

// ---- syscolumns --------------------------------------------------------------------------

namespace {
std::string ColumnsViewName(const std::string& schema) { return "qv_syscolumns_" + schema; }

// The type columns of syscolumns for a declared type: xtype, type, length, prec, scale.
void ColumnTypeFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    const unsigned char* decl = sqlite3_value_text(argv[0]);
    const unsigned char* what = sqlite3_value_text(argv[1]);
    std::string d = decl ? reinterpret_cast<const char*>(decl) : "";
    std::string w = what ? reinterpret_cast<const char*>(what) : "";
    SqlType t = ParseTypeName(d);
    if (t.id == TypeId::Unknown) t = SqlType::Of(TypeId::Int);  // the row id of an identity key: "INTEGER"
    struct Codes {
        TypeId id;
        int xtype, type;
    };
    static const Codes codes[] = {{TypeId::Bit, 104, 50},
                                  {TypeId::TinyInt, 48, 48},
                                  {TypeId::SmallInt, 52, 52},
                                  {TypeId::Int, 56, 56},
                                  {TypeId::BigInt, 127, 63},
                                  {TypeId::Decimal, 106, 55},
                                  {TypeId::Numeric, 108, 63},
                                  {TypeId::Money, 60, 60},
                                  {TypeId::SmallMoney, 122, 122},
                                  {TypeId::Float, 62, 62},
                                  {TypeId::Real, 59, 59},
                                  {TypeId::DateTime, 61, 61},
                                  {TypeId::SmallDateTime, 58, 58},
                                  {TypeId::Char, 175, 47},
                                  {TypeId::VarChar, 167, 39},
                                  {TypeId::NChar, 239, 47},
                                  {TypeId::NVarChar, 231, 39},
                                  {TypeId::Text, 35, 35},
                                  {TypeId::NText, 99, 35},
                                  {TypeId::Binary, 173, 45},
                                  {TypeId::VarBinary, 165, 37},
                                  {TypeId::Image, 34, 34},
                                  {TypeId::UniqueIdentifier, 36, 37}};
    // A type without a row in the table keeps these values, which are the ones listed for Int.
    int xtype = 56, type = 56;
    for (const auto& c : codes)
        if (c.id == t.id) xtype = c.xtype, type = c.type;
    // Length counts bytes while prec counts characters: NVARCHAR(50) gives length 100 and prec 50.
    // Text, NText and Image report 16 whatever their size.
    int length = t.size;
    if (t.id == TypeId::Text || t.id == TypeId::NText || t.id == TypeId::Image)
        length = 16;
    else if (t.IsUnicode() && t.size > 0)
        length = 2 * t.size;
    int prec = t.IsString() || t.IsBinary() ? t.size : t.precision;
    if (w == "xtype")
        sqlite3_result_int(ctx, xtype);
    else if (w == "type")
        sqlite3_result_int(ctx, type);
    else if (w == "length")
        sqlite3_result_int(ctx, length);
    else if (w == "prec")
        sqlite3_result_int(ctx, prec);
    else if (w == "scale")
        t.IsString() || t.IsBinary() ? sqlite3_result_null(ctx) : sqlite3_result_int(ctx, t.scale);
    else
        sqlite3_result_null(ctx);
}

// decl is pasted in as an SQL expression, such as the column p.type, not as a quoted type name.
// The order of these nine columns matters, since both halves of the UNION in ColumnsView use it
// and are matched by position.
std::string TypeColumns(const std::string& decl)
{
    return "qv_coltype(" + decl + ", 'xtype') AS xtype, qv_coltype(" + decl + ", 'xtype') AS xusertype, qv_coltype(" +
           decl + ", 'length') AS length, qv_coltype(" + decl + ", 'prec') AS xprec, qv_coltype(" + decl +
           ", 'scale') AS xscale, qv_coltype(" + decl + ", 'type') AS type, qv_coltype(" + decl +
           ", 'type') AS usertype, qv_coltype(" + decl + ", 'prec') AS prec, qv_coltype(" + decl +
           ", 'scale') AS scale";
}
}  // namespace

// Returns the name of a temp view over one schema, building it on first use, or an empty string
// for temp. Whether parameters are included is settled when the view is built, so a qv_parameters
// table added later appears only after DropColumnsView and a rebuild.
std::string SessionCore::ColumnsView(const std::string& schema)
{
    if (schema == "temp") return {};
    std::string view = ColumnsViewName(schema);
    if (HasTable(*this, "temp", view.c_str())) return view;
    std::string s = QuoteName(schema);
    std::string sql = "CREATE TEMP VIEW IF NOT EXISTS " + QuoteName(view) +
                      " AS SELECT p.name COLLATE qv_text AS name, m.rowid AS id, " + TypeColumns("p.type") +
                      ", p.cid + 1 AS colid, p.cid + 1 AS colorder, 0 AS iscomputed, 0 AS isoutparam, "
                      "CASE WHEN p.\"notnull\" OR p.pk THEN 0 ELSE 1 END AS isnullable FROM " +
                      s + ".sqlite_master AS m JOIN pragma_table_info(m.name, " + QuoteWith(schema, '\'') +
                      ") AS p WHERE m.type IN ('table', 'view') AND m.name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                      "AND m.name NOT LIKE 'qv\\_%' ESCAPE '\\'";
    // Parameters join as further rows, with the same offset ids that FindRoutine returns. The
    // select list must keep the order of the first half, because UNION ALL ignores names.
    if (HasTable(*this, schema, "qv_parameters"))
        sql += " UNION ALL SELECT '@' || q.name, " + std::to_string(kRoutineIdBase) + " + q.routine, " +
               TypeColumns("q.type") + ", q.colid, q.colid, 0, q.isoutput, 1 FROM " + s + ".qv_parameters AS q";
    ExecSimple(sql);
    return view;
}

void DropColumnsView(SessionCore& s, const std::string& schema)
{
    ExecQuietly(s.Db(), "DROP VIEW IF EXISTS temp." + QuoteName(ColumnsViewName(schema)));
}

// ---- scalar functions --------------------------------------------------------------------

bool SessionCore::FindRoutine(const std::string& database, const std::string& name, RoutineEntry* out)
{
    // The engine:: prefix selects the free function; without it the member would call itself.
    return engine::FindRoutine(*this, database, name, out);
}

const RoutineDef& SessionCore::RoutineDefinition(const RoutineEntry& routine)
{
    // The shared_ptr here is a temporary, so the returned reference is good only while another
    // owner, such as the session's store of compiled routines, holds the routine.
    return *CompileRoutine(*this, routine.definition)->def;
}

// A procedure of that name counts as not found. Both output pointers may be null, and the body is
// compiled only when the return type is asked for.
bool SessionCore::FindUserFunction(const std::string& database, const std::string& name, std::string* holder,
                                   SqlType* returns)
{
    RoutineEntry r;
    if (!engine::FindRoutine(*this, database, name, &r) || r.xtype != "FN") return false;
    if (holder) *holder = r.database;
    if (returns) *returns = CompileRoutine(*this, r.definition)->def->returns;
    return true;
}

namespace {
// qv_udf(database, name, arguments...): runs a scalar function's body in the session.
// qv_variable('name'): a variable as it stands now, for a query that assigns it row by row.
void VariableFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto& s = *static_cast<SessionCore*>(sqlite3_user_data(ctx));
    const unsigned char* name = sqlite3_value_text(argv[0]);
    // Looked up again on each call, so a value assigned for one row is seen by the next. An
    // unknown variable reads as NULL.
    const Variable* v = name ? s.FindVariable(reinterpret_cast<const char*>(name)) : nullptr;
    ResultValue(ctx, v ? v->value : Value::Null());
}

void UserFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto& s = *static_cast<SessionCore*>(sqlite3_user_data(ctx));
    // SQLite's error carries little more than text, so the whole SqlError is also left in Pending,
    // keeping its number, severity and state.
    auto fail = [&](const SqlError& e) {
        s.Pending().error = std::make_unique<SqlError>(e);
        sqlite3_result_error(ctx, e.what(), -1);
    };
    std::string database = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    std::string name = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
    try {
        RoutineEntry r;
        if (!FindRoutine(s, database, name, &r) || r.xtype != "FN")
            throw BindError(Msg(MsgId::UnknownUserFunction, "dbo." + name));
        auto routine = CompileRoutine(s, r.definition);
        const RoutineDef& def = *routine->def;
        // The first two arguments are database and name: qv_udf('db', 'f', 1, 2) has argc 4 and
        // gives 2 arguments.
        size_t given = static_cast<size_t>(argc - 2);
        // The count must match exactly; unlike PrepareCall, this path fills in no defaults.
        if (given < def.params.size()) throw BindError(Msg(MsgId::TooFewArguments, "dbo." + r.name));
        if (given > def.params.size()) throw BindError(Msg(MsgId::TooManyArguments, "dbo." + r.name));
        std::map<std::string, Variable> scope;
        for (size_t k = 0; k < def.params.size(); ++k) {
            const RoutineParameter& p = def.params[k];
            SqlType type = DeclaredType(p.type);
            // Arguments are converted before the scope is entered, so a failed conversion has
            // nothing to undo.
            scope[ToLowerAscii(p.name)] = Variable{type, ConvertValue(ReadSqliteValue(argv[k + 2]), type)};
        }
        CallerScope caller = EnterScope(s, std::move(scope), r.database, 0);
        std::unique_ptr<SqlError> error;
        Value result;
        try {
            // The runner lives inside this try block, so it is destroyed before either LeaveScope
            // below drops the body's temp tables.
            BatchRunner body(s, routine->body, {}, true);
            Message first;
            // Runs the body to its end, passing over result sets and messages. A message number of
            // 0 means no error so far, so later errors do not replace the first.
            for (Batch::Item item; (item = body.Next()) != Batch::Item::End;)
                if (item == Batch::Item::Error && !first.number) first = body.CurrentMessage();
            // The body's first error is the calling statement's, ending what the error that
            // ended the body ends.
            if (first.number)
                error = std::make_unique<SqlError>(first.number, first.severity, first.text, first.line, first.state,
                                                   body.AbortedBy());
            result = body.ReturnValue();
        } catch (...) {
            LeaveScope(s, caller);
            throw;
        }
        LeaveScope(s, caller);
        if (error) throw *error;
        ResultValue(ctx, ConvertValue(result, def.returns));
    } catch (const SqlError& e) {
        // Both handlers turn exceptions into an SQLite error, because a C++ exception must not
        // pass through SQLite's C code.
        fail(e);
    } catch (const std::exception& e) {
        fail(InternalError(e.what()));
    }
}
}  // namespace

namespace {
// qv_object_id(name): the id sysobjects shows for a table, view, procedure or function
// ("dbo.T", "[db]..P", "#temp"); NULL for none.
void ObjectIdFunction(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    auto& s = *static_cast<SessionCore*>(sqlite3_user_data(ctx));
    const unsigned char* text = sqlite3_value_text(argv[0]);
    if (!text) return sqlite3_result_null(ctx);
    try {
        std::string written = reinterpret_cast<const char*>(text);
        std::optional<TableName> parsed = ParseObjectName(written);
        if (!parsed) return sqlite3_result_null(ctx);
        const TableName& name = *parsed;
        bool temp = name.IsTemp();
        std::string schema = temp ? "temp" : s.SchemaFor(name.Database());
        if (!temp) {
            // Routines are looked up before tables and views, and not at all for temp names.
            RoutineEntry r;
            if (FindRoutine(s, name.Database(), name.Table(), &r)) return sqlite3_result_int64(ctx, r.id);
        }
        PreparedSql p = s.Prepare("SELECT rowid FROM " + QuoteName(schema) +
                                  ".sqlite_master WHERE type IN ('table', 'view') AND name = ?1 COLLATE NOCASE");
        BindText(p.stmt.get(), 1, name.Table());
        if (sqlite3_step(p.stmt.get()) == SQLITE_ROW)
            return sqlite3_result_int64(ctx, sqlite3_column_int64(p.stmt.get(), 0));
    } catch (const SqlError&) {
        // a name that does not parse or a database that does not exist: no object
    }
    sqlite3_result_null(ctx);
}
}  // namespace

void RegisterRoutineFunctions(SessionCore& s)
{
    // The first three read session state and so are not marked deterministic, which would let
    // SQLite reuse a result. qv_coltype depends on its arguments alone. The session is passed as a
    // raw pointer and must outlive these registrations.
    sqlite3_create_function_v2(s.Db(), "qv_object_id", 1, SQLITE_UTF8, &s, ObjectIdFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(s.Db(), "qv_variable", 1, SQLITE_UTF8, &s, VariableFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(s.Db(), "qv_udf", -1, SQLITE_UTF8, &s, UserFunction, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(s.Db(), "qv_coltype", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, ColumnTypeFunction,
                               nullptr, nullptr, nullptr);
}

// ---- calls from a batch ------------------------------------------------------------------

std::unique_ptr<BatchRunner::ActiveCall> BatchRunner::Enter(NestedCall call)
{
    // The scope is entered before the runner is built, and the members of call are read before the
    // whole is moved into active, which then owns it for the length of the call.
    auto active = std::make_unique<ActiveCall>();
    active->caller = EnterScope(s_, std::move(call.scope), call.database, call.line);
    active->call = std::move(call);
    active->runner = std::make_unique<BatchRunner>(s_, active->call.batch, std::vector<Param>{}, true);
    return active;
}

void BatchRunner::Leave(std::unique_ptr<ActiveCall> active, bool finished)
{
    // Read now, because the runner is destroyed next. It has to go before LeaveScope, as its open
    // statements could block the dropping of temp tables.
    ErrorEnds aborted = active->runner->AbortedBy();
    Value returned = active->runner->ReturnValue();
    active->runner.reset();
    auto callee = LeaveScope(s_, active->caller);
    // Runs after LeaveScope, so assignments reach the caller's variables. A call cut short by an
    // exception gives no outputs.
    if (finished && active->call.onEnd) {
        try {
            active->call.onEnd(callee, returned);
        } catch (const SqlError& e) {
            // An error from handing back results is queued for the caller like any other, not
            // thrown.
            QueueError(e, active->call.line);
            s_.SetError(e.Number());
        }
    }
    // An error that ended more than its own statement in the callee ends the caller to the same
    // extent.
    if (aborted != ErrorEnds::Statement) EndBy(aborted);
}

// Runs the callee to completion at once, unlike RunExec. Result sets go to onResult, messages and
// errors are queued on this runner, and other items, such as row counts, are dropped.
void BatchRunner::RunToEnd(NestedCall call, const std::function<void(BatchRunner&)>& onResult)
{
    auto active = Enter(std::move(call));
    try {
        for (Item item; (item = active->runner->Next()) != Item::End;) {
            if (item == Item::ResultSet) {
                onResult(*active->runner);
            } else if (item == Item::Message || item == Item::Error) {
                Pending p;
                p.item = item;
                p.message = active->runner->CurrentMessage();
                queue_.push_back(std::move(p));
            }
        }
    } catch (...) {
        // Restores the caller's scope before the exception travels on, also when onResult threw
        // it.
        Leave(std::move(active), false);
        throw;
    }
    Leave(std::move(active), true);
}

NestedCall BatchRunner::PrepareCall(const Stmt& s, const BoundCall& c)
{
    NestedCall call;
    call.line = s.pos.line;
    // Dynamic SQL: only the batch and line are set, so it starts with no variables, stays in the
    // current database and has no onEnd. A NULL text leaves batch empty, which callers must test.
    if (c.text) {
        SqlType t;
        Value v = Evaluate(*c.text, &t);
        if (!v.IsNull())
            call.batch = s_.Compile(v.kind == Value::Kind::Text
                                        ? v.bytes
                                        : ConvertValue(v, SqlType::Of(TypeId::VarChar, 8000), -1, t).bytes);
        return call;
    }
    auto routine = CompileRoutine(s_, c.routine.definition);
    const RoutineDef& def = *routine->def;
    call.batch = routine->body;
    call.database = c.routine.database;
    // The parameters the arguments give, in the order they are written; the rest their defaults.
    std::vector<bool> given(def.params.size(), false);
    for (const BoundArgument& a : c.args) {
        const RoutineParameter& p = def.params[a.parameter];
        SqlType type = DeclaredType(p.type);
        Value v;
        // An argument written without a value takes the parameter's default.
        if (a.value) {
            SqlType from;
            v = ConvertValue(Evaluate(*a.value, &from), type, -1, from);
        } else {
            v = ConvertValue(ConstantValue(*p.defaultValue), type);
        }
        call.scope[ToLowerAscii(p.name)] = Variable{type, v};
        given[a.parameter] = true;
    }
    // Relies on each parameter still open having a default; a call lacking a required argument
    // must be refused before this point.
    for (size_t j = 0; j < def.params.size(); ++j) {
        if (given[j]) continue;
        const RoutineParameter& p = def.params[j];
        SqlType type = DeclaredType(p.type);
        call.scope[ToLowerAscii(p.name)] = Variable{type, ConvertValue(ConstantValue(*p.defaultValue), type)};
    }

    // Copied for the lambda, which runs only when the callee has ended, long after this method
    // returns.
    auto outputs = c.outputs;
    std::string returnVariable = c.returned.name;
    bool isFunction = def.isFunction;
    SqlType returns = def.returns;
    // Taken before the callee starts. If it is 1 here and the procedure commits, onEnd finds 0 and
    // reports the mismatch as 1 and 0.
    const int tranCount = s_.TranCount();
    call.onEnd = [this, outputs, returnVariable, isFunction, returns, tranCount](
                     std::map<std::string, Variable>& callee, const Value& returned) {
        for (const auto& [callerVariable, parameter] : outputs) {
            // Keys in the callee's map are lower case, so the parameter names in outputs must be
            // too.
            const Variable& v = callee[parameter];
            Assign(callerVariable, v.value, v.type);
        }
        // A procedure leaves the transactions as it found them; otherwise the caller hears of it
        // (its return value and outputs are still given).
        if (!isFunction && s_.TranCount() != tranCount) {
            if (!returnVariable.empty())
                Assign(returnVariable, Value::Int(returned.IsNull() ? 0 : returned.AsInt()), SqlType::Of(TypeId::Int));
            throw ExecutionError(Msg(MsgId::TranCountMismatch, tranCount, s_.TranCount()));
        }
        // A function's result keeps its declared type; a procedure's is an integer, with NULL
        // turned into 0.
        if (returnVariable.empty()) return;
        if (isFunction)
            Assign(returnVariable, returned, returns);
        else
            Assign(returnVariable, Value::Int(returned.IsNull() ? 0 : returned.AsInt()), SqlType::Of(TypeId::Int));
    };
    return call;
}

void BatchRunner::RunExec(const Stmt& s)
{
    NestedCall call = PrepareCall(s, Bound().call);
    // Reset only after PrepareCall, so argument expressions are evaluated while the previous
    // statement's error number still stands.
    s_.SetError(0);
    if (!call.batch) return;  // EXEC (NULL) runs nothing
    // Only entered here, not run: the call waits in child_.
    child_ = Enter(std::move(call));
}

void BatchRunner::RunInsertExec(const Stmt& s)
{
    int line = s.pos.line;
    const BoundStatement& bound = Bound();
    // Every row of every result set of the called batch is inserted through one statement
    // whose values are the parameters qv_row_1, qv_row_2 ...
    const std::vector<ExprPtr>& values = bound.rowInsert->As<InsertStmt>().rows[0];
    // The bound INSERT has a single row of placeholders. Their names are copied into row, so
    // BindAll can match each value to its place.
    size_t n = values.size();
    std::vector<Param> row(n);
    for (size_t k = 0; k < n; ++k) row[k].name = values[k]->name;
    TranslatedWrite write = Translator(bound).Insert(*bound.rowInsert);
    PreparedSql p = s_.Prepare(write.text);

    NestedCall call = PrepareCall(s, bound.call);
    int64_t inserted = 0;
    if (call.batch) {
        RunToEnd(std::move(call), [&](BatchRunner& source) {
            // Checked for each result set before its first row is read; rows from earlier sets
            // have been inserted by then.
            if (source.Columns().size() != n) throw ExecutionError(Msg(MsgId::SuppliedValuesMismatch), line);
            while (source.Fetch()) {
                for (size_t k = 0; k < n; ++k) row[k].value = source.Get(k);
                // The insert's parameters are put in place only while binding, then the callee's
                // own are restored, since its next Fetch runs in the same session.
                const std::vector<Param>* sourceParams = s_.Params();
                s_.SetParams(&row);
                s_.BindAll(p);
                s_.SetParams(sourceParams);
                s_.Step(p, write.table);
                sqlite3_reset(p.stmt.get());
                ++inserted;
            }
        });
    }
    // One total for the whole call: result sets of 3 and 2 rows give a single count of 5.
    s_.SetRowCount(inserted);
    QueueCount(inserted);
}

// ---- CREATE and DROP ---------------------------------------------------------------------

void BatchRunner::RunCreateRoutine(const Stmt& s)
{
    const RoutineDef& def = s.As<CreateRoutineStmt>().routine;
    int line = s.pos.line;
    const std::string& name = def.name.Table();
    std::string schema = s_.SchemaFor(def.name.Database());
    if (!HasTable(s_, schema, "qv_routines")) AddRoutineCatalog(s_, schema);  // a file made before routines
    RoutineEntry existing;
    bool exists = FindRoutine(s_, def.name.Database(), name, &existing);
    std::string xtype = def.isFunction ? "FN" : "P";
    // ALTER needs a routine of the same kind, so a function cannot become a procedure. CREATE
    // refuses a name already held by a routine or a catalog object.
    if (def.alter) {
        if (!exists || existing.xtype != xtype) throw BindError(Msg(MsgId::InvalidObject, name), line);
    } else if (exists || s_.GetCatalog().Find(schema, name)) {
        throw ExecutionError(Msg(MsgId::ObjectExists, name), line);
    }
    std::string q = QuoteName(schema);
    // Makes the routine row and its parameter rows one unit, and unlike BEGIN it also works inside
    // an open transaction.
    s_.ExecSimple("SAVEPOINT qv_routine");
    try {
        int64_t id = 0;
        // Only ALTER gets here with exists set. The row keeps its id, so the object id stays the
        // same, while the parameters are deleted and written anew.
        if (exists) {
            id = existing.id - kRoutineIdBase;
            PreparedSql u = s_.Prepare("UPDATE " + q + ".qv_routines SET definition = ?1 WHERE id = ?2");
            BindText(u.stmt.get(), 1, s.text);
            sqlite3_bind_int64(u.stmt.get(), 2, id);
            s_.Step(u);
            PreparedSql d = s_.Prepare("DELETE FROM " + q + ".qv_parameters WHERE routine = ?1");
            sqlite3_bind_int64(d.stmt.get(), 1, id);
            s_.Step(d);
        } else {
            PreparedSql i =
                s_.Prepare("INSERT INTO " + q +
                           ".qv_routines (name, xtype, definition, created) VALUES (?1, ?2, ?3, qv_getdate())");
            BindText(i.stmt.get(), 1, name);
            BindText(i.stmt.get(), 2, xtype);
            BindText(i.stmt.get(), 3, s.text);
            s_.Step(i);
            // Must be read before the parameter inserts below, which change the last row id
            // themselves.
            id = sqlite3_last_insert_rowid(s_.Db());
        }
        PreparedSql pi = s_.Prepare(
            "INSERT INTO " + q + ".qv_parameters (routine, colid, name, type, isoutput) VALUES (?1, ?2, ?3, ?4, ?5)");
        for (size_t k = 0; k < def.params.size(); ++k) {
            const RoutineParameter& p = def.params[k];
            sqlite3_bind_int64(pi.stmt.get(), 1, id);
            sqlite3_bind_int64(pi.stmt.get(), 2, static_cast<int64_t>(k + 1));
            BindText(pi.stmt.get(), 3, p.name);
            // Stores the resolved type's name, which qv_coltype later parses for the columns view.
            BindText(pi.stmt.get(), 4, DeclaredType(p.type).Name());
            sqlite3_bind_int(pi.stmt.get(), 5, p.output ? 1 : 0);
            s_.Step(pi);
            sqlite3_reset(pi.stmt.get());
        }
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so it must be released as
        // well.
        ExecQuietly(s_.Db(), "ROLLBACK TO qv_routine; RELEASE qv_routine");
        throw;
    }
    s_.ExecSimple("RELEASE qv_routine");
    s_.SchemaChanged();
    s_.SetRowCount(0);
}

void BatchRunner::RunDropRoutine(const Stmt& s)
{
    const DropRoutineStmt& drop = s.As<DropRoutineStmt>();
    const std::string xtype = drop.kind == RoutineKind::Function ? "FN" : "P";
    for (const auto& n : drop.names) {
        RoutineEntry r;
        // The wrong kind counts as missing: DROP PROCEDURE on a function fails, or skips it under
        // IF EXISTS.
        if (!FindRoutine(s_, n.Database(), n.Table(), &r) || r.xtype != xtype) {
            if (drop.ifExists) continue;
            throw ExecutionError(Msg(MsgId::CannotDrop, RoutineWord(xtype), n.Written()), s.pos.line);
        }
        std::string q = QuoteName(r.schema);
        // The tables hold plain row ids, so the base is taken off again. Parameters are deleted
        // explicitly, since the schema has no foreign key to do it.
        s_.ExecSimple("DELETE FROM " + q + ".qv_parameters WHERE routine = " + std::to_string(r.id - kRoutineIdBase) +
                      "; DELETE FROM " + q + ".qv_routines WHERE id = " + std::to_string(r.id - kRoutineIdBase));
    }
    s_.SchemaChanged();
    s_.SetRowCount(0);
}

}  // namespace engine
