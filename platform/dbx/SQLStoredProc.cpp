/*
 * Reads a procedure's parameters from the driver and supplies its name, schema and kind to the
 * base dataset, which prepares and runs the command. FParamsRead tells whether the list was read
 * for the current name and schema: both setters clear it, and PrepareStatement reads the list
 * again when it is false. A newly read list replaces the old one but takes over its values.
 */
#include "SQLStoredProc.h"

using namespace dbxapi;

namespace {

TParamType ParamTypeOf(int32_t direction)
{
    switch (direction) {
        case DbxParamOut: return ptOutput;
        case DbxParamInOut: return ptInputOutput;
        case DbxParamResult: return ptResult;
        default: return ptInput;
    }
}

}  // namespace

TSQLStoredProc::TSQLStoredProc(TComponent* owner) : TCustomSQLDataSet(owner) {}

TSQLStoredProc::~TSQLStoredProc() { Close(); }

void TSQLStoredProc::SetStoredProcName(const String& name)
{
    if (name == FStoredProcName) return;
    SetPrepared(false);
    FStoredProcName = name;
    FParamsRead = false;
    Params().Clear();
    if (SQLConnection() && SQLConnection()->Connected() && !name.empty()) ReadParams();
}

void TSQLStoredProc::SetSchemaName(const String& name)
{
    if (name == FSchemaName) return;
    SetPrepared(false);
    FSchemaName = name;
    // The old parameters stay in the list, so ReadParams can still carry their values over.
    FParamsRead = false;
}

void TSQLStoredProc::ReadParams()
{
    if (FStoredProcName.empty()) DatabaseError(L"No stored procedure name is set");
    TSQLConnection& connection = CheckConnection();
    IDbxConnection* handle = connection.Handle();
    // Sixteen entries are a first guess: when 20 are needed, the driver answers
    // DBX_BUFFER_TOO_SMALL with the count, and the next call gets a buffer of 20.
    std::vector<DbxProcParam> described(16);
    int32_t count = 0;
    DbxResult result;
    while ((result = handle->DescribeProcedure(FSchemaName.c_str(), FStoredProcName.c_str(), described.data(),
                                               static_cast<int32_t>(described.size()), &count)) == DBX_BUFFER_TOO_SMALL)
        described.resize(static_cast<size_t>(count));
    if (result != DBX_OK) connection.RaiseLastError();
    TParams old;
    old.Assign(Params());
    Params().Clear();
    for (int32_t i = 0; i < count; ++i) {
        const DbxProcParam& p = described[i];
        DbxColumn column{};
        column.ServerType = p.ServerType;
        column.ValueType = p.ValueType;
        TParam* param = Params().CreateParam(FieldTypeOfColumn(column), p.Name, ParamTypeOf(p.Direction));
        param->SetSize(p.Size);
        param->SetPrecision(p.Precision);
        param->SetNumericScale(p.Scale);
    }
    Params().AssignValues(old);
    FParamsRead = true;
}

void TSQLStoredProc::PrepareStatement()
{
    if (!FParamsRead) ReadParams();
    TCustomSQLDataSet::PrepareStatement();
}

int TSQLStoredProc::ExecProc() { return ExecuteCommand(); }
