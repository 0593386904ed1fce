#include "BaseX.h"

#include "FileLog.h"
#include "PoolableState.h"
#include "QuorvelBroadcaster.h"
#include "SQLConnection.h"
#include "SystemTL.h"

#include <atomic>
#include <exception>

namespace {
const TStrings* GCurrentStateParams = nullptr;

String CurrentStateValue(const wchar_t* AName)
{
    const TStrings* params = CurrentStateParams();
    return params ? params->Values(AName) : String();
}

TXState* AsXState(TDbState* AState)
{
    auto* state = dynamic_cast<TXState*>(AState);
    if (!state) throw EQuorvelException(L"TXState", L"Get", L"The pool handed out a state of another class.");
    return state;
}

// The first column of the first row of a one-row query on the state; 0 when it is NULL.
int FirstInteger(TXState* AState, const String& ASQL)
{
    TBaseQuery query(nullptr, AState);
    query.SQL()->SetText(ASQL);
    query.Open();
    return query.IsEmpty() ? 0 : query.Fields()[0]->AsInteger();
}
}  // namespace

String DbAccessProviderName(TDbAccessProviderType AType) { return AType == daptDbx ? L"Dbx" : L"Ado"; }

const TStrings* CurrentStateParams() { return GCurrentStateParams; }
void SetCurrentStateParams(const TStrings* AParams) { GCurrentStateParams = AParams; }

TDbState::TDbState(TComponent* AOwner) : TComponent(AOwner)
{
    static std::atomic<std::uint64_t> states{0};
    FSerial = ++states;
}

void TDbState::SetLockTimeOut(std::uint16_t Value)
{
    FLockTimeOut = Value;
    Execute(L"/*" + ClassName() + L".SetLockTimeOut*/SET LOCK_TIMEOUT " + IntToStr(Value));
}

String TDbState::GetTitle() const
{
    const auto* item = dynamic_cast<const TPoolableItem*>(FPoolStateItem);
    return item && item->PoolMeta() ? item->PoolMeta()->InstanceName() : String();
}

bool TDbState::SetWriteable(bool Value)
{
    FWriteable = Value;
    return Value;
}

void TDbState::Reconnect()
{
    GetBroadcaster()->Notify(bmStateReconnect, this);
    if (!FReconnectAllowed) return;
    int spid = 0;
    try {
        spid = GetSPID();
    } catch (const Exception&) {
        // The session may be gone already; the reconnect goes ahead without its number.
    }
    if (FileLogger)
        FileLogger->LogSourceValues(llDebug, ClassName() + L".ReConnect", L"SQLConnection reconnect attempt initiated",
                                    L"spid", {spid}, true);
}

String TDbState::GetDatabaseName() const { return CurrentStateValue(L"Database"); }
String TDbState::GetServerName() const { return CurrentStateValue(L"HostName"); }

// ---------------------------------------------------------------------------------------------
// TXState

TXState* TXState::Get(const String& AStateName, TXState* AState, bool AStartTransaction, bool Reserved)
{
    TXState* state = AState ? AState : AsXState(StateCollection()->Get(AStateName, Reserved, daptDbx));
    if (AStartTransaction && !state->InTransaction()) {
        try {
            state->BeginTrans();
        } catch (...) {
            if (!AState) StateCollection()->Return(state);  // taken here: nobody else can give it back
            throw;
        }
    }
    return state;
}

TXState* TXState::GetDefaultState() { return AsXState(StateCollection()->Get(daptDbx)); }

void TXState::Drop(TXState* AState, bool ACommit, bool AKeepConnection)
{
    if (!AState || AState == GetDefaultState()) return;
    std::exception_ptr endFailure;
    try {
        if (AState->InTransaction()) {
            if (ACommit)
                AState->Commit();
            else
                AState->RollBack();
        }
    } catch (...) {
        endFailure = std::current_exception();
    }
    // The pool refuses a state still in a transaction; that refusal is what the caller sees.
    if (!AKeepConnection) StateCollection()->Return(AState);
    if (endFailure) std::rethrow_exception(endFailure);
}

void TXState::StartTransaction(const String&) { BeginTrans(); }

// ---------------------------------------------------------------------------------------------
// TBaseQuery

TBaseQuery::TBaseQuery(TComponent* AOwner) : TSQLQuery(AOwner)
{
    if (!FState) SetState(TXState::GetDefaultState());
    FActive = false;
}

TBaseQuery::TBaseQuery(TComponent* AOwner, TXState* AState) : TBaseQuery(AOwner)
{
    if (AState) SetState(AState);
}

TBaseQuery::~TBaseQuery() { FActive = false; }

void TBaseQuery::SetState(TXState* AState)
{
    FState = AState;
    if (!AState) return;
    TSQLConnection* connection = AState->SQLConnection();
    const bool prepareAgain = Prepared() && connection != SQLConnection();
    if (prepareAgain) SetPrepared(false);
    TSQLQuery::SetSQLConnection(connection);
    if (prepareAgain) SetPrepared(true);
    const bool onDefault = AState == TXState::GetDefaultState();
    SetGetMetadata(!onDefault);
    if (FProvider) SetProviderReadOnly(onDefault);
}

void TBaseQuery::SetSQLConnection(TSQLConnection* AConnection)
{
    TSQLQuery::SetSQLConnection(AConnection);
    if (!AConnection) return;  // a connection that goes detaches its datasets this way
    SetGetMetadata(AConnection != TXState::GetDefaultState()->SQLConnection());
    if (FProvider) SetProviderReadOnly(!GetMetadata());
    throw Exception(ClassName() + L".SetConnection: Do not use SQLConnection directly!");
}

bool TBaseQuery::GetIdentity(int& IdentityValue)
{
    IdentityValue = FirstInteger(FState, L"/*TBaseQuery.GetIdentity*/ SELECT @@Identity");
    return IdentityValue > 0;
}

bool TBaseQuery::GetRowCount(int& RowCount)
{
    RowCount = FirstInteger(FState, L"/*TBaseQuery.GetRowCount*/ SELECT @@rowcount");
    return true;
}

// ---------------------------------------------------------------------------------------------
// TValidateDataSet

namespace {
const wchar_t* const DataSetNameField = L"DataSetName";
const wchar_t* const RecNoField = L"RecNo";
const wchar_t* const ErrorCodeField = L"ErrorCode";
const wchar_t* const FieldsField = L"Fields";

// Puts a dataset's filter text, switch and options back when it leaves scope.
class TFilterRestorer {
public:
    explicit TFilterRestorer(TDataSet& ADataSet)
        : FDataSet(ADataSet), FFilter(ADataSet.Filter()), FFiltered(ADataSet.Filtered()),
          FOptions(ADataSet.FilterOptions())
    {}
    ~TFilterRestorer()
    {
        try {
            FDataSet.SetFiltered(false);
            FDataSet.SetFilterOptions(FOptions);
            FDataSet.SetFilter(FFilter);
            FDataSet.SetFiltered(FFiltered);
        } catch (...) {
            // a filter that applied before applies again; nothing to report on the way out
        }
    }
    TFilterRestorer(const TFilterRestorer&) = delete;
    TFilterRestorer& operator=(const TFilterRestorer&) = delete;

private:
    TDataSet& FDataSet;
    String FFilter;
    bool FFiltered;
    TFilterOptions FOptions;
};
}  // namespace

TValidateDataSet::TValidateDataSet(TComponent* AOwner) : TClientDataSet(AOwner)
{
    FieldDefs().Add({.Name = DataSetNameField, .DataType = ftString, .Size = 64, .Required = true});
    FieldDefs().Add({.Name = RecNoField, .DataType = ftInteger, .Required = true});
    FieldDefs().Add({.Name = ErrorCodeField, .DataType = ftInteger, .Required = true});
    FieldDefs().Add({.Name = FieldsField, .DataType = ftString, .Size = 255, .Required = true});
    CreateDataSet();
}

String TValidateDataSet::DataSetName() const { return FieldByName(DataSetNameField)->AsString(); }
int TValidateDataSet::RecordNo() const { return FieldByName(RecNoField)->AsInteger(); }
int TValidateDataSet::ErrorCode() const { return FieldByName(ErrorCodeField)->AsInteger(); }
String TValidateDataSet::ErrorFields() const { return FieldByName(FieldsField)->AsString(); }

void TValidateDataSet::ErrorAdd(const String& ADataSetName, int ARecordNo, int AErrorCode, const String& AFields)
{
    if (ErrorExist(ADataSetName, ARecordNo, AErrorCode)) return;
    Append();
    FieldByName(DataSetNameField)->SetAsString(ADataSetName);
    FieldByName(RecNoField)->SetAsInteger(ARecordNo);
    FieldByName(ErrorCodeField)->SetAsInteger(AErrorCode);
    FieldByName(FieldsField)->SetAsString(AFields);
    Post();
}

bool TValidateDataSet::ErrorExist(const String& ADataSetName, int ARecordNo, int AErrorCode)
{
    return Locate(String(DataSetNameField) + L";" + RecNoField + L";" + ErrorCodeField,
                  VarArrayOf({ADataSetName, ARecordNo, AErrorCode}), {});
}

bool TValidateDataSet::ErrorsExist(const String& ADataSetName, int ARecordNo)
{
    return Locate(String(DataSetNameField) + L";" + RecNoField, VarArrayOf({ADataSetName, ARecordNo}), {});
}

int TValidateDataSet::ErrorDeleteAll(const String& ADataSetName, int ARecordNo)
{
    // The name enters the filter as a quoted text compared as a whole, so that neither a quote
    // nor a "*" in it reaches other records.
    const TFilterRestorer restorer(*this);
    SetFiltered(false);
    SetFilterOptions({foNoPartialCompare});
    SetFilter(L"(" + String(DataSetNameField) + L"=" + QuotedStr(ADataSetName) + L") AND (" + RecNoField + L"=" +
              IntToStr(ARecordNo) + L")");
    SetFiltered(true);
    const int count = RecordCount();
    while (!IsEmpty()) {
        First();
        Delete();
    }
    return count;
}
