#include "DbAdaptDBX.h"

#include "SQLConnection.h"
#include "SQLQuery.h"
#include "SystemTL.h"
#include "Win32CL.h"

namespace {

// Opens a one-row query on the connection; answers the first column of the first row, or
// nothing when the result is empty.
const TField* FirstCell(TSQLQuery& AQuery, TSQLConnection* AConnection, const String& ASQL)
{
    AQuery.SetSQLConnection(AConnection);
    AQuery.SQL()->SetText(ASQL);
    AQuery.Open();
    if (AQuery.IsEmpty() || AQuery.FieldCount() == 0) return nullptr;
    return AQuery.Fields()[0];
}

}  // namespace

TPSQLConnection::TPSQLConnection(TComponent* AOwner) : TXState(AOwner), FSQLConnection(new TSQLConnection(this))
{
    FSQLConnection->SetDriverName(L"DevartSQLServer");
    FSQLConnection->SetGetDriverFunc(L"getSQLDriverSQLServer");
    FSQLConnection->SetLibraryName(L"dbexpsda40.dll");
    FSQLConnection->SetVendorLib(L"sqloledb.dll");
    FSQLConnection->SetLoginPrompt(false);
}

TPSQLConnection::~TPSQLConnection()
{
    if (FSQLConnection->Connected()) FSQLConnection->CloseDataSets();
    FTransaction = nullptr;
    delete FSQLConnection;  // leaves this state's components on its own
}

bool TPSQLConnection::GetConnected() const { return FSQLConnection->Connected(); }

void TPSQLConnection::SetConnected(bool Value)
{
    if (!Value) {
        FSPID = 0;
        FTransaction = nullptr;  // closing frees the connection's transaction
        ForgetSavepoints();
    }
    FSQLConnection->SetConnected(Value);
}

void TPSQLConnection::ForgetSavepoints()
{
    // A savepoint lives in its transaction: a later one must neither number its own after it nor
    // roll back to it.
    if (FNestedTransaction) FNestedTransaction->Clear();
}

String TPSQLConnection::GetConnectString() const
{
    TStrings* params = FSQLConnection->Params();
    if (params->Delimiter() != L';') params->SetDelimiter(L';');
    return params->DelimitedText();
}

void TPSQLConnection::SetConnectString(const String& Value)
{
    TStrings* params = FSQLConnection->Params();
    if (params->Delimiter() != L';') params->SetDelimiter(L';');
    params->SetDelimitedText(Value);
}

TStrings* TPSQLConnection::GetParams() const { return FSQLConnection->Params(); }

void TPSQLConnection::SetParams(const TStrings* Value) { FSQLConnection->Params()->Assign(Value); }

int TPSQLConnection::GetSPID()
{
    if (FSPID == 0) {
        TSQLQuery query(nullptr);
        if (const TField* cell = FirstCell(query, FSQLConnection, L"/*TSQLQuery.SetSPID*/SELECT @@spid"))
            FSPID = cell->AsInteger();
    }
    return FSPID;
}

TNestedTransaction* TPSQLConnection::GetNestedTran()
{
    if (!FNestedTransaction) {
        FNestedTransaction = std::make_unique<TPDbxNestedTransaction>();
        FNestedTransaction->SetState(this);
    }
    return FNestedTransaction.get();
}

void TPSQLConnection::BeginTrans()
{
    if (InTransaction()) return;
    ForgetSavepoints();
    FTransaction = FSQLConnection->BeginTransaction(xilDIRTYREAD);
}

void TPSQLConnection::Cancel()
{
    throw EQuorvelException(ClassName(), L"Cancel",
                            L"Unsupported method. DBX does not support asynchronuos communication.");
}

void TPSQLConnection::Commit()
{
    if (!Writeable()) {
        if (TWin32CL::IsDebuggerAttached())
            throw EQuorvelException(ClassName(), L"Commit", L"You are not allowed to write to a ReadOnly connection!");
        return;
    }
    if (InTransaction()) FSQLConnection->CommitFreeAndNil(FTransaction);
    FTransaction = nullptr;
    ForgetSavepoints();
}

void TPSQLConnection::RollBack()
{
    if (InTransaction()) FSQLConnection->RollbackFreeAndNil(FTransaction);
    FTransaction = nullptr;
    ForgetSavepoints();
}

void TPSQLConnection::Reconnect()
{
    TDbState::Reconnect();
    if (!ReconnectAllowed()) return;
    // A new session: its process id is read again, and it needs the session defaults, without
    // which the lock time-out would be the server's.
    SetConnected(false);
    SetConnected(true);
    SetExplicitDefaults();
}

String ConnectionParamValue(String value)
{
    std::erase_if(value, [](wchar_t c) { return c == L'[' || c == L']'; });
    return value;
}

void TPSQLConnection::SetupConnection(const String& AConnectionName, const TStrings* Params, bool ReadOnly,
                                      int ALockTimeOut)
{
    SetWriteable(!ReadOnly);
    TStrings* target = FSQLConnection->Params();
    target->SetValues(L"DevartSQLServer TransIsolation", L"dirtyread");
    target->SetValues(L"Connection Timeout", IntToStr(ALockTimeOut));
    for (int i = 0; i < Params->Count(); ++i) {
        const String name = Params->Names(i);
        if (name.empty()) continue;
        target->SetValues(name, ConnectionParamValue(Params->ValueFromIndex(i)));
    }
    FSQLConnection->SetConnectionName(AConnectionName);
}

void TPSQLConnection::SetExplicitDefaults()
{
    if (!Connected()) return;
    const String tag = L"/*" + ClassName() + L".SetConnectionDefaults*/";
    Execute(tag + L"SET TRANSACTION ISOLATION LEVEL READ UNCOMMITTED");
    Execute(tag + L"SET LOCK_TIMEOUT 1000");
}

int TPSQLConnection::Execute(const String& SQL) { return FSQLConnection->ExecuteDirect(SQL); }

TDateTime TPSQLConnection::GetServerDateTime()
{
    TSQLQuery query(nullptr);
    const TField* cell = FirstCell(query, FSQLConnection, L"/*TSQLQuery.GetServerDateTime*/ SELECT getdate()");
    return cell ? cell->AsDateTime() : 0;
}

bool TPSQLConnection::InTransaction() const { return FTransaction && FSQLConnection->InTransaction(); }

int TPSQLConnection::TransactionCount()
{
    try {
        TBaseQuery query(nullptr);  // starts on the default state, created here when needed
        query.SetState(this);
        query.SQL()->SetText(L"/*TBaseQuery.TransactionCount*/SELECT @@trancount");
        query.Open();
        return query.IsEmpty() ? -1 : query.Fields()[0]->AsInteger();
    } catch (...) {
        return -1;
    }
}

void TPDbxNestedTransaction::BeginTran()
{
    if (!FState || !FState->InTransaction())
        throw EQuorvelException(L"TPDbxNestedTransaction", L"BeginTran",
                                L"Begin Nested Transaction require State.InTransaction = true.");
    const String name = L"Level" + IntToStr(Count());
    FState->Execute(L"/*TPDbxNestedTransaction.BeginTran*/IF (SELECT @@trancount) >= 1 Save Transaction " + name);
    Add(name);
}

void TPDbxNestedTransaction::Commit()
{
    if (Count() > 0) Delete(Count() - 1);
}

void TPDbxNestedTransaction::Rollback()
{
    if (Count() == 0) return;
    const String name = Strings(Count() - 1);
    try {
        FState->Execute(
            L"/*TPDbxNestedTransaction.Rollback*/ IF (SELECT @@trancount) >= 1 AND XACT_STATE() <> -1 Rollback "
            L"Transaction " +
            name);
    } catch (...) {
        Delete(Count() - 1);
        throw;
    }
    Delete(Count() - 1);
}
