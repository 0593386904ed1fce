#pragma once
// The framework's query classes for SQL Server, and how it recognises SQL Server errors.
#include "BaseX.h"
#include "ClientDataSet.h"
#include "DataClasses.h"
#include "DateUtils.h"
#include "SQLStoredProc.h"
#include "SysUtils.h"
#include "Threads.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <map>
#include <set>

// SQL Server errors as the framework tells them apart, by their message text.
enum : int {
    sqlErrorOther = 0,
    sqlErrorLockTimeOut = 1222,
    sqlErrorDeadlock = 1205,
    sqlErrorConnectionLost = 1200,
    sqlErrorLoginFailed = 1201
};

// A DELETE or UPDATE meant for one row (its WHERE names key values) found no row to change.
class ENoRowChanged : public EDatabaseError {
public:
    using EDatabaseError::EDatabaseError;
    String ClassName() const override { return L"ENoRowChanged"; }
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
class TDbProcess;
class TExtQuery;
class TzvObserver;
class TzvSubject;

// The schema that lookups and relations find their tables in, as a plain database of table
// definitions; nil until the schema's start-up step sets it and after its clean-up step.
TDatabaseDef* SchemaDatabase();
void SetSchemaDatabase(TDatabaseDef* ADatabase);

// Makes the field AFieldName of ADataSet, or takes the one it has (case ignored): the class by
// data type, no size for the fixed-size numbers, Required as given, visible.
TField* CreateField(TDataSet* ADataSet, const String& AFieldName, TFieldType ADataType, int ASize, bool ARequired);

// The client dataset's event codes, as its observers receive them with the client as data.
enum : int {
    ceAfterCancel = 1,
    ceAfterClose,
    ceAfterDelete,
    ceAfterEdit,
    ceAfterInsert,
    ceAfterOpen,
    ceAfterPost,
    ceAfterRefresh,
    ceAfterScroll,
    ceBeforeCancel,
    ceBeforeClose,
    ceBeforeDelete,
    ceBeforeEdit,
    ceBeforeInsert,
    ceBeforeOpen,
    ceBeforePost,
    ceBeforeRefresh,
    ceBeforeScroll,
    ceCalcFields,
    ceNewRecord,
    ceFieldsCreated
};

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

// Dataset operations of TDataSet that TExtQuery hides (Insert, Append, Edit, Delete, Post,
// Modified and State) are reached as TDataSet::Edit() and the like.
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
    // The query of a lock diagnosis, as stored procedures keep one; a table-bound query makes
    // none, so it is always nil.
    TDbProcess* Trace() const { return nullptr; }

    // --- The client dataset

    // The client dataset, made on the first call together with the provider that feeds it from
    // this query; it is not opened.
    TBasicClient* Client();
    // The client dataset; nil while none has been made.
    TBasicClient* ClientIfCreated() const { return FClient; }
    // The client when it is open, else the query itself.
    TDataSet* ActiveDataset();
    // The open client is editing a row or holds changes not yet applied.
    bool Modified() const;
    // The current dataset has a field of that name (case ignored).
    bool FieldExist(const String& AFieldName);
    // Called with the query once its client has been made.
    TDataSetNotifyEvent AfterClientCreated;

    // Rebuilds the SQL text when it is marked changed.
    virtual void CreateSQL();
    virtual void MarkSqlChanged() { FSqlChanged = true; }
    // Key names ("A;B") that take the place of the key attributes when a row is sought again.
    virtual String CustomKeyFieldNames() { return String(); }
    // Receives the events of the client dataset (the ce... codes); descendants call this first.
    virtual void ClientUpdate(TObject* /*Sender*/, int /*Msg*/, void* /*Data*/) {}
    // On the open client or the open query these are the dataset's own operations. On a
    // closed query they make the single-row statement that ExecSQL runs: Delete and Edit take
    // their WHERE from the pending (key) values and the where list, whatever the select mode;
    // Edit then forgets the values, so that the values set next are the new column values (a
    // Null among them sets the column to NULL).
    virtual void Delete();
    virtual void Insert();
    virtual void Edit();
    virtual void Append();
    // Posts the open client's or query's row; nothing on a closed query.
    void Post();
    // Builds the pending statement, if any, and runs the SQL text; the rows it changed. Refused
    // on the default state, and for a DELETE or UPDATE without any condition. A DELETE or UPDATE
    // whose WHERE names key values and that changes no row raises ENoRowChanged. With ADoReset
    // the query is Reset afterwards.
    virtual int ExecSQL(bool ExecDirect = false, bool ADoReset = false);
    virtual void DoAfterClientCreated(TDataSet* ADataset);
    // Makes the dataset fields of the client and, unless ClientOnly, of the query from the
    // attributes (smAuto; with smCustom only the lookups), while the dataset has none.
    virtual void CreateCustomFields(bool ClientOnly);

    // Opening builds the SQL first. A lock time-out with row locks asked for is retried once
    // without them, a lost connection once after a reconnect; see RecoverAfterError.
    void SetActive(bool Value) override;
    using TBaseQuery::Open;
    // Opens with that hint set; false when the hint set had to change (row locks dropped).
    bool Open(TSQLTableHintSet AHintSet);
    // Closes (with UseClient the client, made if needed, first) and opens again the client, or
    // the query when it has none; then seeks the row of the key values: AKeyValue1 in the first
    // key field, with AKeyValue2 not negative both in the first two. 0 alone means the first
    // row; a negative AKeyValue1 leaves the row where opening put it.
    void ReloadDataset(int AKeyValue1, int AKeyValue2 = -1, bool UseClient = false);
    // Appends "(v1,v2,...)" of the field in every row of the open current dataset to ACSV, texts
    // quoted, and leaves the cursor at the end; false, ACSV unchanged, when there are no rows.
    bool GetDSFieldCSV(const String& AFieldName, String& ACSV);

    // --- Typed access to one column: on the current row while the dataset is open, else on
    // the attribute's pending value (a filter or a new column value).

    bool GetAsBoolean(const String& FieldName);
    Currency GetAsCurrency(const String& FieldName);
    // Closed, a column without a pending value raises the conversion error.
    TDateTime GetAsDateTime(const String& FieldName);
    int GetAsInteger(const String& FieldName);
    String GetAsString(const String& FieldName);
    // The field while open; nil while closed.
    TField* GetAsBlob(const String& FieldName);
    void SetAsBoolean(const String& FieldName, bool Value);
    void SetAsCurrency(const String& FieldName, Currency Value);
    void SetAsDateTime(const String& FieldName, TDateTime Value);
    void SetAsInteger(const String& FieldName, int Value);
    // Closed, the comparison becomes "equals" again.
    void SetAsString(const String& FieldName, const String& Value);
    // While open the field takes Source's content; closed nothing happens.
    void SetAsBlob(const String& FieldName, TField* Source);
    // How NULL takes part in the column's condition; only on a closed query.
    void SetAsNULL(const String& FieldName, TNullInWhere ANull);
    Variant GetAttributeValue(const String& FieldName);
    void SetAttributeValue(const String& FieldName, const Variant& Value);

    // --- Relations: a relation attribute's detail query follows this query's current row.

    // The detail of the relation AFieldName, made on this query's state over the schema's table
    // of the relation on the first call; it follows the current row.
    TExtQuery* Relation(const String& AFieldName);
    // Takes ABasicTab (which stays its caller's) as the relation's detail unless it has one.
    TExtQuery* Relation(const String& AFieldName, TExtQuery* ABasicTab);
    bool AutoSync() const { return FAutoSync; }
    // Switching it on synchronises every relation; off, every relation counts as not in line.
    void SetAutoSync(bool Value);
    // Synchronises every relation while AutoSync is on (AValue is not consulted).
    void SyncronizeAll(bool AValue);
    // A detail over a master dataset's columns: one condition "AND <index> = :<master>" per
    // index field name, the master's columns as parameters.
    void CreateDetailParameterizedQuery(const String& AMasterFieldNames, const String& AIndexFieldNames);

    // " WITH (...) " for the current hint set.
    String GetTableHintSQL() const;
    void ClearSortOrder();
    // Empties the SQL text, both lists, the ORDER BY and HAVING texts.
    void ClearSQL(bool AClearSortOrder);
    // Closes the client and the query, frees the fields of both and forgets the field
    // definitions, the pending values and the SQL; the sort ranks stay.
    void Reset();
    // A self-lookup: an editable integer column VirtMapping and a column TABLE_MAPPING showing
    // ALookUpField of the row of the same table whose key equals it.
    void AddMappingField(const String& ALookUpField);
    void AddMappingFieldStr();
    // Removes every attribute that is neither named in AFields ("A;B", case counts) nor a key.
    void DeleteAttributes(const String& AFields);
    // Applies the client's changes, then @@IDENTITY of the session; true when it is above 0.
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
    // Which fields the provider may write: keys find the row, the server assigns identities.
    void SetProviderFlags();
    void SetProviderReadOnly(bool ReadOnly) override;
    // The query follows its own rows too, except while its provider fills the client.
    void DoAfterScroll() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    bool FSqlChanged = true;
    // Called for each new client row after the placeholder key is set.
    TDataSetNotifyEvent FOnNewRecord;

private:
    friend class TBasicClient;

    // Retries a failed opening or closing once when the error allows it; false when the error
    // is the caller's to see.
    bool RecoverAfterError(const Exception& E, bool Value);
    void SQLInsertBuild(const String& AFieldName);
    // ANull: the column's new value is NULL.
    void SQLUpdateBuild(const String& AFieldName, bool ANull);
    // A DELETE or UPDATE of Delete or Edit is pending (not yet built).
    bool IsRowStatement() const { return FExecSQLMode == esqlDelete || FExecSQLMode == esqlUpdate; }
    // Builds the pending statement, when there is one, and runs the text; the affected rows.
    int ExecPending(bool ExecDirect);
    String GeneratedOrderBy() const;
    String WhereReference(const TAttribute& AAttribute) const;
    String OrderReference(const TAttribute& AAttribute) const;
    // A pending value, operator or NULL handling changed: the text is written anew.
    void PendingChanged();
    void ClientNewRecord();
    void StoreIdentity(TClientDataSet& ADelta);
    TDataSet* LookupDataSet(TAttribute& AAttribute);
    void CreateLookupField(const TAttribute& AAttribute, TDataSet* ALookupDataSet);
    void Syncronize(TAttribute& AAttribute);
    void HandOverKeys(TAttribute& AAttribute, TExtQuery& ADetail, TDataSet& AMaster);
    // The n-th key field (0-based) for ReloadDataset; empty when there are fewer.
    String KeyFieldName(int AIndex);
    void FreeFields(TDataSet& ADataSet);

    TExecSQLMode FExecSQLMode = esqlNone;
    std::unique_ptr<TTableDef> FTableDef;
    int FId = -1;  // the next placeholder key of a new client row
    std::unique_ptr<TStringListFX> FSelectSQL;
    std::unique_ptr<TStringListFX> FWhereSQL;
    String FOrderBySQL;
    String FAutoIncFieldName;
    String FHavingSQL;
    bool FTraceEnabled = false;
    // Relations (lower-case names) whose detail was closed because this query had no row.
    std::set<String> FClosedBySync;
    bool FCustomOrderBy = false;
    bool FCustomHaving = false;
    bool FAutoSync = false;
    TSQLTableHintSet FTableHintSet{sthNoLock};
    TBasicClient* FClient = nullptr;
    TSelectModeSet FSelectMode{smParam};
    int FOptionFast = 0;
    std::unique_ptr<TzvObserver> FClientObserver;
    bool FExecuting = false;  // ExecSQL runs the text as it stands
    bool FFillingClient = false;  // the provider reads the rows for the client
    // The parameters of a built UPDATE's SET list, by lower-case column name, where they differ
    // from the column name (a new value of a column that the WHERE names too).
    std::map<String, String> FSetParams;
    // The columns (lower case) whose new value after Edit is NULL.
    std::set<String> FNullValues;
    // The columns whose pending values the WHERE of the pending DELETE or UPDATE names, "A;B";
    // empty when it names none (a statement not meant for one row).
    String FRowKeyNames;
};

// The client dataset behind a TExtQuery. Every dataset event reaches the observers of
// EventSubject as its ce... code with the client as data; the after-scroll event lets the
// owning query synchronise its relations first.
class TBasicClient : public TClientDataSet {
public:
    explicit TBasicClient(TComponent* AOwner);
    ~TBasicClient() override;

    TzvSubject* EventSubject() const { return FEventSubject.get(); }
    bool ReRaiseReconcileError() const { return FReRaiseReconcileError; }
    void SetReRaiseReconcileError(bool Value) { FReRaiseReconcileError = Value; }
    // The owner; EInvalidCast when it is not a TExtQuery.
    TExtQuery* Query() const;
    // After every opening or closing, with the client.
    TDataSetNotifyEvent OnClientActive;

    // Closing forgets the index name first.
    void SetActive(bool Value) override;
    // Posts a row being edited and applies the changes; the rows that failed. Refused for a
    // query on the default state. A failed row's change is cancelled; with ReRaiseReconcileError
    // its error is raised, for a query's client with the query's pending values and the last
    // statement of its session. MaxErrors is not used: applying stops at the first failure.
    int ApplyUpdates(int MaxErrors) override;
    // ApplyUpdates(0) met no failure.
    bool ExtApplyUpdates();
    // Changes not yet applied, or a row being edited or inserted.
    bool UpdatesPending() const;
    // Deletes every row, with the controls disabled meanwhile.
    void DeleteAll();
    // Moves to record ARecNo; true on it with records, false without any. Raises, naming
    // AFunction, when the move fails or ends elsewhere.
    bool LocateByRecNo(int ARecNo, const String& AFunction);

protected:
    void InternalOpen() override;
    void InternalRefresh() override;
    void DoAfterCancel() override;
    void DoAfterClose() override;
    void DoAfterDelete() override;
    void DoAfterEdit() override;
    void DoAfterInsert() override;
    void DoAfterOpen() override;
    void DoAfterPost() override;
    void DoAfterRefresh() override;
    void DoAfterScroll() override;
    void DoBeforeCancel() override;
    void DoBeforeClose() override;
    void DoBeforeDelete() override;
    void DoBeforeEdit() override;
    void DoBeforeInsert() override;
    void DoBeforeOpen() override;
    void DoBeforePost() override;
    void DoBeforeRefresh() override;
    void DoBeforeScroll() override;
    void DoOnCalcFields() override;
    void DoOnNewRecord() override;

private:
    TExtQuery* OwnerQuery() const;
    void Notify(int ACode);

    std::unique_ptr<TzvSubject> FEventSubject;
    String FReconciledError;
    bool FReRaiseReconcileError = true;
};

// The base of the typed column access of one table: it reads and writes the columns of its
// query (not owned) through the query's typed access.
class TTableAccess : public TObject {
public:
    explicit TTableAccess(TExtQuery* Owner) : FExtQuery(Owner) {}

protected:
    TExtQuery* FExtQuery;
};

// COM for the thread that starts the module, balanced by its clean-up only when it started.
void DataComponentsStartup();
void DataComponentsCleanup();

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
    // Set before the diagnosis thread starts and cleared after it ended: the trace query is the
    // calling thread's meanwhile. Atomic, because both threads read it.
    std::atomic<bool> FDiagnosing = false;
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
