#include "BatchRunner.h"

#include <sqlite3.h>

#include <algorithm>

#include "BackupStatements.h"
#include "Convert.h"
#include "DatabaseStatements.h"
#include "Messages.h"
#include "ServerCore.h"
#include "Sessions.h"
#include "TextRules.h"

namespace engine {

namespace {
Value ColumnValue(sqlite3_stmt* st, int k)
{
    switch (sqlite3_column_type(st, k)) {
        case SQLITE_INTEGER: return Value::Int(sqlite3_column_int64(st, k));
        case SQLITE_FLOAT: return Value::Float(sqlite3_column_double(st, k));
        case SQLITE_TEXT:
            return Value::Text(
                std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k)));
        case SQLITE_BLOB: {
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, k));
            return Value::Blob(p ? std::string(p, sqlite3_column_bytes(st, k)) : std::string());
        }
        default: return Value::Null();
    }
}

// Reads a column into an existing value, reusing its buffer (rows stream without allocating).
void ReadInto(sqlite3_stmt* st, int k, Value& v)
{
    switch (sqlite3_column_type(st, k)) {
        case SQLITE_INTEGER:
            v.kind = Value::Kind::Integer;
            v.integer = sqlite3_column_int64(st, k);
            break;
        case SQLITE_FLOAT:
            v.kind = Value::Kind::Real;
            v.real = sqlite3_column_double(st, k);
            break;
        case SQLITE_TEXT:
            v.kind = Value::Kind::Text;
            v.bytes.assign(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
            break;
        case SQLITE_BLOB: {
            v.kind = Value::Kind::Blob;
            const char* p = static_cast<const char*>(sqlite3_column_blob(st, k));
            v.bytes.assign(p ? p : "", p ? sqlite3_column_bytes(st, k) : 0);
            break;
        }
        default: v.kind = Value::Kind::Null; break;
    }
}

SqlType TypeFromValue(const Value& v, sqlite3_stmt* st, int k)
{
    if (const char* decl = sqlite3_column_decltype(st, k)) {
        SqlType t = ParseTypeName(decl);
        if (t.id != TypeId::Unknown) return t;
    }
    switch (v.kind) {
        case Value::Kind::Integer: return SqlType::Of(TypeId::Int);
        case Value::Kind::Real: return SqlType::Of(TypeId::Float);
        case Value::Kind::Text: return SqlType::Of(TypeId::VarChar, 8000);
        case Value::Kind::Blob: return SqlType::Of(TypeId::VarBinary, 8000);
        default: return SqlType::Of(TypeId::Int);
    }
}

const char* Verb(const Stmt& s) { return s.Is<UpdateStmt>() ? "UPDATE" : s.Is<DeleteStmt>() ? "DELETE" : "INSERT"; }

// CREATE UNIQUE INDEX over rows that already repeat a key: the error names the first such key
// (a key holding a NULL repeats nothing, as SQLite's unique index sees it).
ExecutionError RepeatedKeyError(SessionCore& s, const CreateIndexStmt& index, const std::string& tableSql,
                                const std::string& tableName, int line)
{
    std::string cols, known;
    for (const auto& c : index.columns) {
        cols += (cols.empty() ? "" : ", ") + QuoteName(c);
        known += (known.empty() ? "" : " AND ") + QuoteName(c) + " IS NOT NULL";
    }
    PreparedSql p = s.Prepare("SELECT " + cols + " FROM " + tableSql + " WHERE " + known + " GROUP BY " + cols +
                              " HAVING COUNT(*) > 1 LIMIT 1");
    std::string key;
    if (s.Step(p) == SQLITE_ROW)
        for (int k = 0; k < static_cast<int>(index.columns.size()); ++k)
            key += (k ? ", " : "") + ColumnBytes(p.stmt.get(), k);
    return ExecutionError(Msg(MsgId::DuplicateKeyOnCreateIndex, tableName, index.name, key), line);
}
}  // namespace

BatchRunner::BatchRunner(SessionCore& session, std::shared_ptr<CompiledBatch> batch, std::vector<Param> params,
                         bool nested)
    : nested_(nested), s_(session), batch_(std::move(batch)), params_(std::move(params))
{
    if (!nested_) {
        s_.BeginBatch(this);
        s_.SwapVariables({});
        s_.FollowSchemaChanges();
    }
    callerParams_ = s_.Params();
    s_.SetParams(&params_);
    // A batch that does not compile runs nothing; a procedure's or dynamic batch's caller goes on.
    if (batch_->syntaxError) {
        EndScope(*batch_->syntaxError, batch_->syntaxError->Line());
    } else if (!nested_ && (params_.size() > size_t{StatementLimits::kParameters} ||
                            batch_->parsed.paramCount > StatementLimits::kParameters)) {
        // A request with more parameters than SQL Server takes is refused before it runs.
        EndScope(ExecutionError(Msg(MsgId::TooManyParameters, StatementLimits::kParameters), 1), 1);
    } else if (auto error = BindAhead()) {
        EndScope(*error, error->Line());
    }
}

namespace {
// The session as the binder sees it while the statements of a batch are bound before it runs:
// the variables the batch declares exist from their DECLARE on, as they will when it runs.
class AheadHost : public BindingHost {
public:
    explicit AheadHost(SessionCore& s) : s_(s) {}
    void Declare(const std::string& name, SqlType type) { declared_.emplace(name, type); }

    std::string SchemaFor(const std::string& database) override { return s_.SchemaFor(database); }
    Catalog& GetCatalog() override { return s_.GetCatalog(); }
    const SqlType* VariableType(const std::string& name) override
    {
        if (const SqlType* t = s_.VariableType(name)) return t;
        auto it = declared_.find(name);
        return it == declared_.end() ? nullptr : &it->second;
    }
    std::string CurrentDatabaseName() override { return s_.CurrentDatabaseName(); }
    int NestLevel() override { return s_.NestLevel(); }
    std::string ColumnsView(const std::string& schema) override { return s_.ColumnsView(schema); }
    bool IdentityInsert(const TableMeta& table) override { return s_.IdentityInsert(table); }
    bool FindUserFunction(const std::string& database, const std::string& name, std::string* holder,
                          SqlType* returns) override
    {
        return s_.FindUserFunction(database, name, holder, returns);
    }
    bool FindRoutine(const std::string& database, const std::string& name, RoutineEntry* out) override
    {
        return s_.FindRoutine(database, name, out);
    }
    const RoutineDef& RoutineDefinition(const RoutineEntry& routine) override { return s_.RoutineDefinition(routine); }

private:
    SessionCore& s_;
    std::map<std::string, SqlType> declared_;
};

// Errors that name an object which may not exist yet because the batch itself makes it
// (deferred name resolution), or that a database reached inside a transaction may give: the
// statement is bound when it runs.
bool NamesAMissingObject(const SqlError& e)
{
    return e.Number() == 208 || e.Number() == 911 || e.Number() == 40000;
}

}  // namespace

std::optional<SqlError> BatchRunner::BindAhead()
{
    // As SQL Server compiles a batch before it runs any of it, every statement is bound first
    // (a batch of one statement is bound when it runs, which is the same). Statements from the
    // first that changes a schema or the database on are bound when they run, against what
    // the statements before them made.
    CompiledBatch& b = *batch_;
    if (b.program.size() < 2) return std::nullopt;
    if (b.boundAhead && b.boundAheadGeneration == s_.Generation() && b.boundAheadDatabase == s_.Database())
        return std::nullopt;
    AheadHost host(s_);
    for (size_t at = 0; at < b.program.size(); ++at) {
        const Instr& in = b.program[at];
        if (in.op == Op::Jump || !in.stmt) continue;
        const Stmt& st = *in.stmt;
        if (FactsOf(st).changesSchema) break;
        try {
            // What does not bind each run is kept for the run, as BindCurrent would keep it (a
            // slot already bound for this schema keeps its own, and its plans).
            auto bound = std::make_shared<const BoundStatement>(BindStatement(host, st));
            StatementSlot& slot = b.slots[at];
            if (!bound->eachRun && (!slot.bound || slot.generation != s_.Generation())) {
                slot.bound = std::move(bound);
                slot.generation = s_.Generation();
            }
        } catch (const SqlError& e) {
            if (e.Ends() == ErrorEnds::Batch && !NamesAMissingObject(e)) {
                SqlError found = e;
                if (!found.Line()) found.SetLine(st.pos.line);
                return found;
            }
        }
        // A DECLARE's variables exist for what follows even when its value names a missing table.
        if (st.Is<DeclareStmt>())
            for (const auto& d : st.As<DeclareStmt>().declarations) host.Declare(ToLowerAscii(d.name), DeclaredType(d.type));
    }
    b.boundAhead = true;
    b.boundAheadGeneration = s_.Generation();
    b.boundAheadDatabase = s_.Database();
    return std::nullopt;
}

BatchRunner::~BatchRunner()
{
    Abandon();
    if (s_.Params() == &params_) s_.SetParams(nested_ ? callerParams_ : nullptr);
}

void BatchRunner::Abandon()
{
    if (!nested_) s_.EndBatch(this);
    if (child_) Leave(std::move(child_), false);
    childCurrent_ = false;
    if (rows_) {
        sqlite3_reset(rows_->stmt.get());
        rows_ = nullptr;
    }
    whole_ = false;
    wholeRows_.clear();
    rowsDone_ = true;
    done_ = true;
    queue_.clear();
    queueFront_ = 0;
}

void BatchRunner::QueueError(const SqlError& e, int line)
{
    Pending p;
    p.item = e.Severity() > 10 ? Item::Error : Item::Message;
    p.message = Message{e.Number(), e.Severity(), e.State(), e.Line() ? e.Line() : line, e.what()};
    queue_.push_back(std::move(p));
}

void BatchRunner::Fail(const SqlError& e, int line)
{
    QueueError(e, line);
    s_.SetError(e.Number());
    if (e.AbortsBatch()) EndBy(e.Ends());
}

void BatchRunner::EndScope(const SqlError& e, int line)
{
    QueueError(e, line);
    s_.SetError(e.Number());
    done_ = true;
}

void BatchRunner::EndBy(ErrorEnds ends)
{
    done_ = true;
    if (ends > abortedBy_) abortedBy_ = ends;
    if (ends != ErrorEnds::Rollback || nested_) return;
    if (rows_) sqlite3_reset(rows_->stmt.get());
    if (s_.TranCount() > 0) s_.Transaction().RollbackAll();
}

void BatchRunner::QueueMessage(const MessageText& m, int line)
{
    Pending p;
    p.item = Item::Message;
    p.message = Message{m.number, m.severity, 1, line, m.text};
    queue_.push_back(std::move(p));
}

void BatchRunner::AddMessage(const MessageText& m, int line)
{
    Pending p;
    p.item = m.severity > 10 ? Item::Error : Item::Message;
    p.message = Message{m.number, m.severity, 1, line, m.text};
    queue_.push_back(std::move(p));
}

void BatchRunner::AddRows(std::vector<ColumnInfo> columns, std::vector<std::vector<Value>> rows)
{
    s_.SetRowCount(static_cast<int64_t>(rows.size()));
    Pending p;
    p.item = Item::ResultSet;
    p.columns = std::move(columns);
    p.rows = std::move(rows);
    queue_.push_back(std::move(p));
}

void BatchRunner::Take(Pending& p)
{
    message_ = p.message;
    rowCountItem_ = p.rowCount;
    if (p.item == Item::ResultSet) {
        columns_ = std::move(p.columns);
        wholeRows_ = std::move(p.rows);
        wholeAt_ = 0;
        whole_ = true;
    }
}

Batch::Item BatchRunner::TakeQueued()
{
    Pending p = std::move(queue_[queueFront_++]);
    if (queueFront_ == queue_.size()) {
        queue_.clear();
        queueFront_ = 0;
    }
    Take(p);
    return p.item;
}

void BatchRunner::QueueCount(int64_t n)
{
    if (s_.Values().noCount) return;
    Pending p;
    p.item = Item::RowCount;
    p.rowCount = n;
    queue_.push_back(std::move(p));
}

Batch::Item BatchRunner::Next()
{
    if (s_.ConnectionCut()) {
        Abandon();
        ThrowSevered();
    }
    FinishRows();
    childCurrent_ = false;
    for (;;) {
        if (Queued()) return TakeQueued();
        if (child_) {
            // A called procedure or dynamic batch: its results are this batch's results.
            Item item = child_->runner->Next();
            if (item != Item::End) {
                childCurrent_ = true;
                return item;
            }
            Leave(std::move(child_), true);
            continue;
        }
        if (rows_) return Item::ResultSet;  // opened by the statement just run
        if (done_ || pc_ >= batch_->program.size()) {
            if (!ended_ && !nested_) {
                s_.CheckpointOtherDatabases();
                s_.EndBatch(this);
                PublishState(s_, false);
            }
            done_ = ended_ = true;
            return Item::End;
        }
        Run(pc_++);
        if (rows_ && !Queued()) return Item::ResultSet;
        // Messages raised before the rows come first; the result set follows them.
        if (rows_) return TakeQueued();
    }
}

void BatchRunner::ReadRow()
{
    int n = static_cast<int>(columns_.size());
    row_.resize(n);
    for (int k = 0; k < n; ++k) {
        ReadInto(rows_->stmt.get(), k, row_[k]);
        if (columns_[k].type.IsExact()) ShowExact(row_[k], columns_[k].type);
    }
}

bool BatchRunner::Fetch()
{
    if (childCurrent_) return child_->runner->Fetch();
    if (whole_) {
        if (wholeAt_ >= wholeRows_.size()) return false;
        row_ = std::move(wholeRows_[wholeAt_++]);
        for (size_t k = 0; k < row_.size() && k < columns_.size(); ++k)
            if (columns_[k].type.IsExact()) ShowExact(row_[k], columns_[k].type);
        return true;
    }
    if (!rows_ || rowsDone_) return false;
    if (firstRowReady_) {
        firstRowReady_ = false;
        return true;
    }
    try {
        if (s_.Step(*rows_) == SQLITE_ROW) {
            ++rowsRead_;
            ReadRow();
            return true;
        }
    } catch (const SqlError& e) {
        Fail(e, 0);
    }
    rowsDone_ = true;
    return false;
}

const Value& BatchRunner::Get(size_t column) const
{
    if (childCurrent_) return child_->runner->Get(column);
    static const Value null;
    return column < row_.size() ? row_[column] : null;
}

void BatchRunner::FinishRows()
{
    if (whole_) {
        s_.SetRowCount(static_cast<int64_t>(wholeRows_.size()));
        whole_ = false;
        wholeRows_.clear();
        row_.clear();
    }
    if (!rows_) return;
    if (firstRowReady_) firstRowReady_ = false;
    while (!rowsDone_) {
        int rc = sqlite3_step(rows_->stmt.get());
        if (rc == SQLITE_ROW)
            ++rowsRead_;
        else
            rowsDone_ = true;
    }
    sqlite3_reset(rows_->stmt.get());
    s_.SetRowCount(rowsRead_);
    rows_ = nullptr;
}

void BatchRunner::BindCurrent(const Stmt& s)
{
    StatementSlot& slot = *current_;
    if (!slot.bound || slot.generation != s_.Generation() || slot.bound->eachRun) {
        slot.bound.reset();  // a statement that fails to bind is bound again when it runs again
        uint64_t generation = s_.Generation();
        slot.bound = std::make_shared<const BoundStatement>(BindStatement(s_, s));
        slot.generation = generation;
    }
    bound_ = slot.bound;
}

StatementPlan& BatchRunner::Plan()
{
    StatementPlan& plan = current_->plan;
    if (plan.generation != s_.Generation()) {
        plan = StatementPlan{};
        plan.generation = s_.Generation();
    }
    return plan;
}

PreparedSql& BatchRunner::Prepare(StatementPlan& plan, SqlText text)
{
    plan.steps.push_back(std::make_unique<PreparedSql>(s_.Prepare(std::move(text), SQLITE_PREPARE_PERSISTENT)));
    return *plan.steps.back();
}

Value BatchRunner::Evaluate(const Expr& e, SqlType* type)
{
    // Expressions of SET, PRINT, IF, WHILE and DECLARE run as "SELECT <expr>" on SQLite,
    // so they mean exactly what they mean inside a query.
    const BoundStatement& bound = Bound();
    size_t k = bound.ScalarIndex(e);
    if (current_->scalars.size() < bound.scalars.size()) current_->scalars.resize(bound.scalars.size());
    auto& slot = current_->scalars[k];
    if (!slot || slot->generation != s_.Generation() || slot->steps.empty()) {
        // A plan is kept only once it is prepared: an expression that failed to prepare fails
        // again on the next run instead of leaving an empty plan.
        auto plan = std::make_unique<StatementPlan>();
        plan->generation = s_.Generation();
        Prepare(*plan, Translator(bound).Scalar(e, &plan->exprType));
        slot = std::move(plan);
    }
    PreparedSql& p = *slot->steps[0];
    s_.BindAll(p);
    Value v;
    int rc = s_.Step(p);
    if (rc == SQLITE_ROW) v = ColumnValue(p.stmt.get(), 0);
    sqlite3_reset(p.stmt.get());
    if (type) *type = slot->exprType;
    return v;
}

void BatchRunner::Assign(const std::string& name, const Value& v, const SqlType& from)
{
    // The binder found the variable before the statement ran.
    Variable* variable = s_.FindVariable(name);
    if (!variable) throw InternalError("a bound variable is missing: @" + name);
    variable->value = ConvertValue(v, variable->type, -1, from, false);
}

void BatchRunner::Run(size_t at)
{
    const Instr& in = batch_->program[at];
    const Stmt* s = in.stmt;
    if (in.op == Op::Jump) {
        if (s) s_.SetError(0);  // BREAK and CONTINUE are statements: they reset @@ERROR
        pc_ = in.target;
        return;
    }
    current_ = &batch_->slots[at];
    bool binding = true;
    try {
        BindCurrent(*s);
        binding = false;
        if (in.op == Op::JumpIfFalse) {
            const Expr& condition = s->Is<IfStmt>() ? *s->As<IfStmt>().condition : *s->As<WhileStmt>().condition;
            Value v = Evaluate(condition, nullptr);
            s_.SetError(0);  // IF and WHILE reset @@ERROR once their condition has read it
            if (v.IsNull() || v.AsInt() == 0) pc_ = in.target;
            return;
        }
        Execute(*s);
    } catch (const SqlError& e) {
        if (rows_) {
            sqlite3_reset(rows_->stmt.get());
            rows_ = nullptr;
        }
        // A compile error found when the statement runs ends the procedure or dynamic batch it
        // is in; the caller goes on.
        if (binding && nested_ && e.Ends() == ErrorEnds::Batch)
            EndScope(e, s ? s->pos.line : 0);
        else
            Fail(e, s ? s->pos.line : 0);
        // A condition that failed ends its IF or WHILE: the body does not run.
        if (in.op == Op::JumpIfFalse) pc_ = in.target;
    }
    PublishState(s_, true);
}

void BatchRunner::Execute(const Stmt& s)
{
    std::visit(
        [&](const auto& node) {
            static_assert(
                requires { Execute(s, node); }, "every statement type has its case in the executor");
            Execute(s, node);
        },
        s.node);
    if (!FactsOf(s).keepsError) s_.SetError(0);
}

void BatchRunner::Execute(const Stmt& s, const QueryStmt&) { RunSelect(s); }

void BatchRunner::Execute(const Stmt& s, const InsertStmt& insert)
{
    if (insert.exec)
        RunInsertExec(s);
    else
        RunWrite(s);
}

void BatchRunner::Execute(const Stmt& s, const UpdateStmt&) { RunWrite(s); }
void BatchRunner::Execute(const Stmt& s, const DeleteStmt&) { RunWrite(s); }
void BatchRunner::Execute(const Stmt& s, const CreateTableStmt& create)
{
    const std::string schema = Bound().schema, name = Bound().createName;
    RunDdl(s, Translator(Bound()).CreateTable(s));
    if (std::any_of(create.columns.begin(), create.columns.end(), [](const ColumnDef& c) { return c.identity; }))
        s_.ForgetIdentity(schema, name);
}
void BatchRunner::Execute(const Stmt& s, const DropTableStmt&) { RunDdl(s, Translator(Bound()).DropTable()); }
// TRUNCATE starts the identity again at its seed.
void BatchRunner::Execute(const Stmt& s, const TruncateTableStmt&)
{
    const TableMeta& meta = *Bound().tables.at(0).meta;
    const std::string schema = meta.schema, name = meta.name;
    const bool identity = meta.identityColumn >= 0;
    RunDdl(s, Translator(Bound()).Truncate());
    if (identity) s_.ForgetIdentity(schema, name);
}
void BatchRunner::Execute(const Stmt& s, const CreateIndexStmt&) { RunDdl(s, {Translator(Bound()).CreateIndex(s)}); }
void BatchRunner::Execute(const Stmt& s, const DropIndexStmt&) { RunDdl(s, {Translator(Bound()).DropIndex(s)}); }

void BatchRunner::Execute(const Stmt&, const DeclareStmt& declare)
{
    const BoundStatement& bound = Bound();
    for (size_t k = 0; k < declare.declarations.size(); ++k) {
        const BoundVariable& v = bound.variables[k];
        if (!s_.DeclareVariable(v.name, Variable{v.type, Value()}))
            throw InternalError("a variable the binder found new exists: @" + v.name);
        if (const Expr* init = declare.declarations[k].init.get()) {
            SqlType t;
            Value value = Evaluate(*init, &t);
            Assign(v.name, value, t);
            s_.SetError(0);  // a value given is an assignment, which resets @@ERROR as SET does
        }
    }
}

void BatchRunner::Execute(const Stmt&, const SetVariableStmt& set)
{
    SqlType t;
    Value v = Evaluate(*set.assignment.value, &t);
    Assign(Bound().variables[0].name, v, t);
    s_.SetRowCount(1);
}

void BatchRunner::Execute(const Stmt& s, const PrintStmt& print)
{
    SqlType t;
    Value v = Evaluate(*print.message, &t);
    std::string text = v.IsNull() ? "" : ConvertValue(v, SqlType::Of(TypeId::VarChar, 8000), -1, t).bytes;
    QueueMessage(MessageText{0, 0, text}, s.pos.line);
    s_.SetRowCount(0);
}

void BatchRunner::Execute(const Stmt&, const ReturnStmt& r)
{
    if (r.value) returnValue_ = Evaluate(*r.value, nullptr);
    s_.SetRowCount(1);  // a simple assignment, as SET @v is
    done_ = true;
}

void BatchRunner::Execute(const Stmt& s, const UseStmt& use)
{
    if (s_.TranCount() > 0 && !SameDatabaseName(use.database, s_.Database()))
        throw NotImplementedError("USE inside a transaction", s.pos.line);
    s_.Use(use.database);
    s_.SetRowCount(0);
    QueueMessage(Msg(MsgId::DatabaseContextChanged, s_.Database()), s.pos.line);
}

void BatchRunner::Execute(const Stmt& s, const ExecStmt&) { RunExec(s); }
void BatchRunner::Execute(const Stmt& s, const CreateRoutineStmt&) { RunCreateRoutine(s); }
void BatchRunner::Execute(const Stmt& s, const DropRoutineStmt&) { RunDropRoutine(s); }
void BatchRunner::Execute(const Stmt& s, const DeclareCursorStmt&) { RunDeclareCursor(s); }
void BatchRunner::Execute(const Stmt& s, const CursorStmt&) { RunCursor(s); }
void BatchRunner::Execute(const Stmt& s, const TransactionStmt&) { RunTransaction(s); }
void BatchRunner::Execute(const Stmt& s, const RaiserrorStmt&) { RunRaiserror(s); }
void BatchRunner::Execute(const Stmt& s, const BackupStmt&) { RunBackupStatement(s_, s, *this); }
void BatchRunner::Execute(const Stmt& s, const DbccStmt&) { RunSessionStatement(s_, s, *this); }
void BatchRunner::Execute(const Stmt& s, const KillStmt&) { RunSessionStatement(s_, s, *this); }
void BatchRunner::Execute(const Stmt& s, const CreateDatabaseStmt&) { RunCreateDatabase(s_, s); }
void BatchRunner::Execute(const Stmt& s, const DropDatabaseStmt&) { RunDropDatabase(s_, s); }

void BatchRunner::Execute(const Stmt& s, const UnsupportedStmt& unsupported)
{
    throw NotImplementedError(unsupported.keyword, s.pos.line);
}

// Compiled into the program's jumps (CompileProgram): nothing is left to run.
void BatchRunner::Execute(const Stmt&, const BlockStmt&) {}
void BatchRunner::Execute(const Stmt&, const IfStmt&) {}
void BatchRunner::Execute(const Stmt&, const WhileStmt&) {}
void BatchRunner::Execute(const Stmt&, const BreakStmt&) {}
void BatchRunner::Execute(const Stmt&, const ContinueStmt&) {}

void BatchRunner::TakeWriteLock()
{
    // UPDLOCK inside a transaction: take the database's write lock now, as the update that
    // follows would; rewriting the header's user version to its own value does that. It is a
    // write like any other, so it waits up to the lock time-out and a time-out ends only the
    // statement.
    if (s_.TranCount() == 0) return;
    std::string schema = QuoteName(s_.SchemaFor(""));
    int version = 0;
    PreparedSql read = s_.Prepare("PRAGMA " + schema + ".user_version");
    if (s_.Step(read) == SQLITE_ROW) version = sqlite3_column_int(read.stmt.get(), 0);
    read.stmt.reset();
    PreparedSql write = s_.Prepare("PRAGMA " + schema + ".user_version = " + std::to_string(version));
    s_.Step(write);
}

void BatchRunner::RunSelect(const Stmt& s)
{
    const SelectStmt& select = *s.As<QueryStmt>().select;
    StatementPlan& plan = Plan();
    if (plan.steps.empty()) {
        plan.query = Translator(Bound()).Query(select);
        Prepare(plan, plan.query.text);
    }
    if (plan.query.writeLock) TakeWriteLock();
    PreparedSql& p = *plan.steps[0];
    s_.BindAll(p);
    if (!plan.query.assignTo.empty()) {
        int64_t n = 0;
        try {
            while (s_.Step(p) == SQLITE_ROW) {
                ++n;
                for (size_t k = 0; k < plan.query.assignTo.size(); ++k)
                    Assign(plan.query.assignTo[k], ColumnValue(p.stmt.get(), static_cast<int>(k)),
                           plan.query.columns[k].type);
            }
        } catch (...) {
            sqlite3_reset(p.stmt.get());
            throw;
        }
        sqlite3_reset(p.stmt.get());
        s_.SetRowCount(n);
        return;
    }
    int rc = s_.Step(p);
    columns_ = plan.query.columns;
    int n = sqlite3_column_count(p.stmt.get());
    if (static_cast<int>(columns_.size()) != n) {
        columns_.resize(n);
        for (int k = 0; k < n; ++k)
            if (columns_[k].name.empty() && columns_[k].type.id == TypeId::Unknown)
                columns_[k].name = sqlite3_column_name(p.stmt.get(), k);
    }
    rows_ = &p;
    rowsRead_ = 0;
    row_.assign(n, Value());
    if (rc == SQLITE_ROW) {
        rowsRead_ = 1;
        ReadRow();
        firstRowReady_ = true;
        rowsDone_ = false;
    } else {
        firstRowReady_ = false;
        rowsDone_ = true;
    }
    for (int k = 0; k < n; ++k)
        if (columns_[k].type.id == TypeId::Unknown) columns_[k].type = TypeFromValue(row_[k], p.stmt.get(), k);
}

void BatchRunner::RunWrite(const Stmt& s)
{
    StatementPlan& plan = Plan();
    if (plan.steps.empty()) {
        Translator t(Bound());
        plan.write = s.Is<InsertStmt>() ? t.Insert(s) : s.Is<UpdateStmt>() ? t.Update(s) : t.Delete(s);
        Prepare(plan, plan.write.text);
        if (s.Is<InsertStmt>() && plan.write.table && plan.write.table->identityColumn >= 0) {
            const TableMeta* m = plan.write.table;
            SqlText q{"SELECT " + QuoteName(m->columns[m->identityColumn].name) + " FROM " + QuoteName(m->schema) +
                          "." + QuoteName(m->name) + " WHERE rowid = last_insert_rowid()",
                      {}};
            Prepare(plan, q);
        }
    }
    PreparedSql& p = *plan.steps[0];
    s_.BindAll(p);
    int64_t changes = 0;
    try {
        s_.Step(p, plan.write.table, Verb(s));
        sqlite3_reset(p.stmt.get());
        changes = sqlite3_changes64(s_.Db());
    } catch (const SqlError& e) {
        sqlite3_reset(p.stmt.get());
        if ((e.Number() != 2627 && e.Number() != 2601) || plan.write.asWhole.empty()) throw;
        changes = UpdateAsWhole(plan, Verb(s));
    }
    s_.SetRowCount(changes);
    if (s.Is<InsertStmt>() && changes > 0) {
        if (plan.steps.size() > 1) {
            PreparedSql& id = *plan.steps[1];
            s_.SetIdentity(s_.Step(id) == SQLITE_ROW ? ColumnValue(id.stmt.get(), 0) : Value());
            sqlite3_reset(id.stmt.get());
        } else {
            s_.SetIdentity(Value());
        }
    }
    QueueCount(changes);
}

// An UPDATE that SQLite refused a key row by row, written again as a whole (its new rows aside,
// the old ones deleted, the new ones inserted), so a key is checked once every row is written,
// as SQL Server checks a statement's. SQLite has undone the refused statement; this one undoes
// its own steps should a key still repeat. The steps are prepared as they first run, as each
// reads the table the one before made.
int64_t BatchRunner::UpdateAsWhole(StatementPlan& plan, const char* verb)
{
    const std::vector<SqlText>& steps = plan.write.asWhole;
    s_.ExecSimple("SAVEPOINT qv_statement");
    int64_t changes = 0;
    try {
        for (size_t k = 0; k < steps.size(); ++k) {
            if (plan.steps.size() <= k + 1) Prepare(plan, steps[k]);
            PreparedSql& step = *plan.steps[k + 1];
            s_.BindAll(step);
            s_.Step(step, plan.write.table, verb);
            sqlite3_reset(step.stmt.get());
            if (k + 2 == steps.size()) changes = sqlite3_changes64(s_.Db());  // the insert's rows
        }
    } catch (...) {
        for (size_t k = 1; k < plan.steps.size(); ++k) sqlite3_reset(plan.steps[k]->stmt.get());
        ExecQuietly(s_.Db(), "ROLLBACK TO qv_statement; RELEASE qv_statement");
        throw;
    }
    s_.ExecSimple("RELEASE qv_statement");
    return changes;
}

void BatchRunner::RunDdl(const Stmt& s, std::vector<SqlText> steps)
{
    // The table of CREATE INDEX, which its error names: taken now, as the undo forgets the catalog.
    std::string indexedSql, indexedName;
    if (s.Is<CreateIndexStmt>()) {
        indexedSql = Bound().tables.at(0).sql;
        indexedName = Bound().tables.at(0).meta->name;
    }
    bool wrap = steps.size() > 1;
    if (wrap) s_.ExecSimple("SAVEPOINT qv_statement");
    auto undo = [&] {
        if (wrap) ExecQuietly(s_.Db(), "ROLLBACK TO qv_statement; RELEASE qv_statement");
        s_.SchemaChanged();
    };
    try {
        for (const auto& st : steps) s_.ExecSimple(st.sql);
    } catch (const SqlError& e) {
        undo();
        // SQLite tells a unique index's failure as an insert's; SQL Server names the index and key.
        if (e.Number() == 2601 && s.Is<CreateIndexStmt>())
            throw RepeatedKeyError(s_, s.As<CreateIndexStmt>(), indexedSql, indexedName, s.pos.line);
        throw;
    } catch (...) {
        undo();
        throw;
    }
    if (wrap) s_.ExecSimple("RELEASE qv_statement");
    s_.SchemaChanged();
    s_.SetRowCount(0);
}

void BatchRunner::RunTransaction(const Stmt& s)
{
    s_.SetRowCount(0);
    const TransactionStmt& t = s.As<TransactionStmt>();
    std::string name = t.name;
    if (!Bound().variables.empty()) {
        const Variable* variable = s_.FindVariable(Bound().variables[0].name);
        if (!variable) throw InternalError("a bound variable is missing: " + name);
        name = variable->value.AsText();
    }
    name.resize(CharOffset(name, 32));  // only the first 32 characters of a transaction name count
    TransactionState& tran = s_.Transaction();
    switch (t.verb) {
        case TransactionVerb::Begin: tran.Begin(name); break;
        case TransactionVerb::Commit: tran.Commit(s.pos.line); break;
        case TransactionVerb::Rollback: tran.Rollback(name, s.pos.line); break;
        case TransactionVerb::Save: tran.Save(name, s.pos.line); break;
    }
}

void BatchRunner::Execute(const Stmt& s, const SetOptionStmt& set)
{
    const std::string& v = set.value;
    s_.SetRowCount(0);
    switch (set.option) {
        case SetOption::NoCount: s_.SetNoCount(v == "ON"); break;
        case SetOption::LockTimeout:
            s_.SetLockTimeout(static_cast<int>(Evaluate(*set.expr, nullptr).AsInt()));
            break;
        case SetOption::TransactionIsolation: s_.SetIsolation(v); break;
        case SetOption::IdentityInsert: s_.SetIdentityInsert(*Bound().tables.at(0).meta, v == "ON", s.pos.line); break;
        case SetOption::RowCount: {
            // Only "no limit" is run; a limit would change what every later statement does.
            Value n = set.expr ? Evaluate(*set.expr, nullptr) : Value::Int(0);
            if (n.IsNull() || n.AsInt() != 0) throw UnsupportedOptionError("ROWCOUNT", s.pos.line);
            break;
        }
        case SetOption::TextSize:
        case SetOption::DeadlockPriority:
        case SetOption::DateFirst: {
            // Only the values the engine behaves as: texts of any length, one priority (no session
            // is ever chosen as a deadlock's victim), Sunday as the first day of the week.
            Value n = set.expr ? Evaluate(*set.expr, nullptr) : Value::Null();
            bool asEngine = set.option == SetOption::TextSize ? !n.IsNull() && (n.AsInt() <= 0 || n.AsInt() == INT32_MAX)
                            : set.option == SetOption::DeadlockPriority ? v == "NORMAL" || (!n.IsNull() && n.AsInt() == 0)
                                                                       : !n.IsNull() && n.AsInt() == 7;
            if (!asEngine) throw UnsupportedOptionError(set.name, s.pos.line);
            break;
        }
        case SetOption::Fixed:
            for (const auto& option : set.fixed)
                if (v != option.engineValue) throw UnsupportedOptionError(option.name + " " + v, s.pos.line);
            break;
        case SetOption::Unknown: break;  // refused by the binder
    }
}

void BatchRunner::RunRaiserror(const Stmt& s)
{
    const RaiserrorStmt& r = s.As<RaiserrorStmt>();
    std::vector<Value> args;
    for (const auto& a : r.args) args.push_back(Evaluate(*a, nullptr));
    int severity = args.size() > 1 ? static_cast<int>(args[1].AsInt()) : 16;
    int state = args.size() > 2 ? static_cast<int>(args[2].AsInt()) : 1;
    int number = 50000;
    std::string text;
    if (!args.empty() && args[0].kind == Value::Kind::Integer) {
        number = static_cast<int>(args[0].integer);
        text = "Error " + std::to_string(number) + ".";
    } else if (!args.empty()) {
        std::string fmt = args[0].AsText();
        size_t next = 3;
        for (size_t k = 0; k < fmt.size(); ++k) {
            if (fmt[k] != '%' || k + 1 >= fmt.size()) {
                text += fmt[k];
                continue;
            }
            size_t j = k + 1;
            if (fmt[j] == '%') {
                text += '%';
                k = j;
                continue;
            }
            while (j < fmt.size() && std::string("-+ #0123456789.lh").find(fmt[j]) != std::string::npos) ++j;
            if (j < fmt.size() && std::string("sdiuxXoc").find(fmt[j]) != std::string::npos) {
                text += next < args.size() ? (args[next].IsNull() ? "(null)" : args[next].AsText()) : "(null)";
                ++next;
                k = j;
            } else {
                text += fmt[k];
            }
        }
    }
    s_.SetError(severity > 10 || r.setError ? number : 0);
    s_.SetRowCount(0);
    Pending p;
    p.item = severity > 10 ? Item::Error : Item::Message;
    p.message = Message{number, severity, state, s.pos.line, text};
    queue_.push_back(std::move(p));
}

}  // namespace engine
