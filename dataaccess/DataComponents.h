#pragma once
// The framework's query classes for SQL Server, and how it recognises SQL Server errors.
#include "BaseX.h"
#include "DataClasses.h"
#include "DateUtils.h"
#include "SQLStoredProc.h"
#include "SysUtils.h"
#include "Threads.h"

#include <cstdint>
#include <memory>

// SQL Server errors as the framework tells them apart, by their message text.
enum : int {
    sqlErrorOther = 0,
    sqlErrorLockTimeOut = 1222,
    sqlErrorDeadlock = 1205,
    sqlErrorConnectionLost = 1200,
    sqlErrorLoginFailed = 1201
};

// The code of an error message: the first of lock time-out, deadlock, lost connection and
// failed login whose fixed text (case counts) the message holds; sqlErrorOther for the rest.
int SQLErrorCode(const String& AMessage);

// A query for hand-written SQL on a connection state. When opening or closing fails for another
// reason than a lock request, a state other than the default state is asked to reconnect; the
// error is raised again in every case.
class TExtSQLQuery : public TBaseQuery {
public:
    using TBaseQuery::TBaseQuery;

    void SetActive(bool Value) override;
};

// ---------------------------------------------------------------------------------------------
// The table-bound query: a query over one table that writes its own SELECT, and while closed its
// single-row INSERT, UPDATE and DELETE, from its copy of the table's definition.

class TBasicClient;
class TExtQuery;

// What the SELECT of a table-bound query makes of its attributes. smParam: conditions from the
// pending values; smNone: no rows at all; smAuto: dataset fields from the attributes; smCustom
// (with smAuto): only the lookup fields; smAllRelated: a detail follows all rows of its master;
// smNoIndex: carried for descendants.
enum TSelectMode : std::uint8_t { smParam, smNone, smAuto, smCustom, smAllRelated, smNoIndex };
using TSelectModeSet = TSet<TSelectMode>;

enum TSQLTableHint : std::uint8_t { sthNone, sthNoLock, sthRowLock, sthReadCommitted, sthReadPast };
using TSQLTableHintSet = TSet<TSQLTableHint>;

// The statement a closed query has pending; esqlValues while the values of a built statement are
// bound.
enum TExecSQLMode : std::uint8_t { esqlNone, esqlInsert, esqlUpdate, esqlDelete, esqlValues };

// A string list that tells its query to rebuild its SQL whenever it changes.
class TStringListFX : public TStringList {
public:
    explicit TStringListFX(TExtQuery* AQuery) : FQuery(AQuery) {}

protected:
    void Changed() override;

private:
    TExtQuery* FQuery;
};

class TFieldName : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    const String& FieldName() const { return FFieldName; }
    void SetFieldName(const String& Value) { FFieldName = Value; }

private:
    String FFieldName;
};

// Field names given as one text separated by ";", each trimmed of blanks.
class TFieldNames : public TCollection {
public:
    TFieldNames();

    // Empties the collection and adds one item per name.
    void Parse(const String& FieldNames);
    TFieldName* Add(const String& AFieldName);
    TFieldName* Items(int Index) const { return static_cast<TFieldName*>(TCollection::Items(Index)); }
    // The names joined by ";".
    String Names() const;
    void SetNames(const String& Value) { Parse(Value); }
};

class TExtQuery : public TBaseQuery {
public:
    using TCreateSignatures = TSignatures<void(TComponent*), void(TComponent*, TXState*)>;

    explicit TExtQuery(TComponent* AOwner);
    // On AState, or on the default state when AState is nil.
    TExtQuery(TComponent* AOwner, TXState* AState);
    ~TExtQuery() override;

    // The query's own copy of the definition, nil until one is set. Setting one copies the
    // static description of each attribute (no pending values, value lists or datasets); nil
    // frees the copy.
    TTableDef* TableDef() const { return FTableDef.get(); }
    void SetTableDef(const TTableDef* ATableDef);

    TSelectModeSet SelectMode() const { return FSelectMode; }
    void SetSelectMode(TSelectModeSet Value);
    TSQLTableHintSet TableHintSet() const { return FTableHintSet; }
    void SetTableHintSet(TSQLTableHintSet Value);
    // Above 0: the SELECT asks for its first rows fast ("OPTION (FAST n)").
    int OptionFast() const { return FOptionFast; }
    void SetOptionFast(int Value) { FOptionFast = Value; }
    TExecSQLMode ExecSQLMode() const { return FExecSQLMode; }
    const String& OrderBySQL() const { return FOrderBySQL; }
    const String& HavingSQL() const { return FHavingSQL; }
    bool SqlChanged() const { return FSqlChanged; }
    bool TraceEnabled() const { return FTraceEnabled; }
    void SetTraceEnabled(bool Value) { FTraceEnabled = Value; }
    // The client dataset; nil while none has been made.
    TBasicClient* ClientIfCreated() const { return FClient; }

    // Rebuilds the SQL text when it is marked changed.
    virtual void CreateSQL();
    virtual void MarkSqlChanged() { FSqlChanged = true; }
    // Key names ("A;B") that take the place of the key attributes when a row is sought again.
    virtual String CustomKeyFieldNames() { return String(); }
    // Receives the events of the client dataset.
    virtual void ClientUpdate(TObject* /*Sender*/, int /*Msg*/, void* /*Data*/) {}
    // On a closed query these make the single-row statement that ExecSQL runs: Delete and Edit
    // take their WHERE from the pending (key) values; Edit then forgets them, so that the values
    // set next are the new column values.
    virtual void Delete();
    virtual void Insert();
    virtual void Edit();
    virtual void Append();
    // Builds the pending statement, if any, and runs the SQL text; the rows it changed. Refused
    // on the default state. With ADoReset the query is Reset afterwards.
    virtual int ExecSQL(bool ExecDirect = false, bool ADoReset = false);
    virtual void DoAfterClientCreated(TDataSet* /*ADataset*/) {}
    // Makes the dataset fields from the attributes; nothing to do while there is no client.
    virtual void CreateCustomFields(bool /*ClientOnly*/) {}

    // Opening builds the SQL first. A lock time-out with row locks asked for is retried once
    // without them, a lost connection once after a reconnect; see RecoverAfterError.
    void SetActive(bool Value) override;
    using TBaseQuery::Open;
    // Opens with that hint set; false when the hint set had to change (row locks dropped).
    bool Open(TSQLTableHintSet AHintSet);

    // " WITH (...) " for the current hint set.
    String GetTableHintSQL() const;
    void ClearSortOrder();
    // Empties the SQL text, both lists, the ORDER BY and HAVING texts.
    void ClearSQL(bool AClearSortOrder);
    // Closes the query and forgets its pending values and SQL; the sort ranks stay.
    void Reset();
    // A self-lookup: an editable integer column VirtMapping and a column TABLE_MAPPING showing
    // ALookUpField of the row of the same table whose key equals it.
    void AddMappingField(const String& ALookUpField);
    void AddMappingFieldStr();
    // Removes every attribute that is neither named in AFields ("A;B", case counts) nor a key.
    void DeleteAttributes(const String& AFields);
    // @@IDENTITY of the session; true when it is above 0.
    bool GetIdentity(int& IdentityValue);
    // Binds one value to the parameter of that name by the attribute's data type.
    void CreateParamSQL(const String& AFieldName, TFieldType ADataType, const Variant& AValue);

protected:
    TStringListFX* SelectSQL() const { return FSelectSQL.get(); }
    TStringListFX* WhereSQL() const { return FWhereSQL.get(); }
    // A whole clause ("ORDER BY Customer.LastName") that is used instead of the generated one
    // while it is not empty.
    void SetOrderBy(const String& Text);
    void SetHaving(const String& Text);
    void PrepareStatement() override;
    void ExecSQLBuild(TExecSQLMode AMode);
    // Appends the conditions of the attributes and binds their values; how many attributes it
    // handled.
    int CreateWhere();
    // Sets which fields the provider may write; only a client dataset needs them.
    virtual void SetProviderFlags() {}
    // Applies the client dataset's pending changes; nothing while there is no client.
    virtual void ApplyClientUpdates() {}
    // Insert, Edit, Delete and Append on an open query act on its rows.
    virtual void EditOpenDataset(TExecSQLMode AMode);

    bool FSqlChanged = true;

private:
    // Retries a failed opening or closing once when the error allows it; false when the error
    // is the caller's to see.
    bool RecoverAfterError(const Exception& E, bool Value);
    void SQLInsertBuild(const String& AFieldName);
    void SQLUpdateBuild(const String& AFieldName);
    String GeneratedOrderBy() const;
    String WhereReference(const TAttribute& AAttribute) const;
    String OrderReference(const TAttribute& AAttribute) const;

    TExecSQLMode FExecSQLMode = esqlNone;
    std::unique_ptr<TTableDef> FTableDef;
    std::unique_ptr<TStringListFX> FSelectSQL;
    std::unique_ptr<TStringListFX> FWhereSQL;
    String FOrderBySQL;
    String FHavingSQL;
    bool FTraceEnabled = false;
    bool FCustomOrderBy = false;
    bool FCustomHaving = false;
    TSQLTableHintSet FTableHintSet{sthNoLock};
    TBasicClient* FClient = nullptr;
    TSelectModeSet FSelectMode{smParam};
    int FOptionFast = 0;
    bool FExecuting = false;  // ExecSQL runs the text as it stands
};

// The statement the server session ASPID ran last (its input buffer), read over a state of its
// own; empty when it cannot be read.
String GetLastSQL(int ASPID);

// ---------------------------------------------------------------------------------------------
// Stored procedures

class TDbProcess;

// A stored procedure on a connection state. It records when its last execution started and
// ended, turns a failure into a text that names its class, and can find out which session
// blocks it after a lock time-out.
class TExtStoredProc : public TSQLStoredProc, public IState {
public:
    // On the default state, schema "dbo".
    explicit TExtStoredProc(TComponent* AOwner);
    // On AState (the default state when nil), named AProcedureName, prepared when Prepare is set.
    TExtStoredProc(TComponent* AOwner, const String& AProcedureName, TXState* AState, bool Prepare);

    TXState* State() const override { return FState; }
    // Moves the procedure onto the state's connection, or off any connection with nil; a
    // prepared procedure is prepared again there. Metadata is read except on the default state.
    void SetState(TXState* AState) override;

    // The start of the last execution and the end of the last successful one; 0 before any.
    TDateTime ExecuteStart() const { return FExecuteStart; }
    TDateTime ExecuteEnd() const { return FExecuteEnd; }
    // The query of the last lock diagnosis; nil until the first one.
    TDbProcess* Trace() const { return FDbProcess; }
    bool TraceEnabled() const { return FTraceEnabled; }
    void SetTraceEnabled(bool Value) { FTraceEnabled = Value; }

    // Closes an open trace query and executes. A failure raises Exception with the text
    // "<class>.ExecProc Exception: <message>\rLast SQL:"; exceptions of other kinds pass as they are.
    int ExecProc() override;

    // The lock diagnosis, only with TraceEnabled and while the trace query is closed (else 0).
    // The code is the @@ERROR of the procedure's session, or 1222 with LockRequestTimeOut.
    // For 1222 the procedure runs again on its own state on a thread of its own, while the
    // trace query, on the default state, looks for the session that blocks it; it stays open on
    // that session's row. A procedure without a state of its own is not run again: its session
    // would be the default state's, which the lookup uses meanwhile. AExtStoredProc is not used.
    int TraceProcessInfo(TExtStoredProc* AExtStoredProc, bool LockRequestTimeOut);

private:
    void LogParams(bool AOutput) const;
    void LogFailure(const String& AMessage) const;

    TDateTime FExecuteStart = 0;
    TDateTime FExecuteEnd = 0;
    TDbProcess* FDbProcess = nullptr;  // owned by the procedure, as its component
    bool FTraceEnabled = false;
    TXState* FState = nullptr;
    // Set while the diagnosis thread runs the procedure: the trace query is the caller's then.
    bool FDiagnosing = false;
};

// Runs a procedure's ExecProc once on a thread of its own, from its creation on; whatever that
// raises ends there. Destroying it waits for the thread.
class TESPThread final : public TThread {
public:
    TESPThread(TExtStoredProc* AExtStoredProc, bool ADirect);
    ~TESPThread() override;

protected:
    void Execute() override;

private:
    TExtStoredProc* FExtStoredProc;
    bool FDirect;  // kept for callers; the execution does not depend on it
};
