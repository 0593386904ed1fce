#pragma once
// What queries and stored procedures share: a dataset whose rows come from a statement run
// through the connection's driver, with its parameters, preparation and direct execution.
#include <vector>

#include "DataSet.h"
#include "DriverApi.h"
#include "Params.h"
#include "SQLConnection.h"
#include "WinHandles.h"

// The field type the class library makes for a result column of a SQL Server type.
TFieldType FieldTypeOfColumn(const dbxapi::DbxColumn& column);
// The value the driver receives for a parameter of a field type.
int32_t DriverValueType(TFieldType type, const Variant& value);

class TCustomSQLDataSet : public TDataSet {
public:
    explicit TCustomSQLDataSet(TComponent* owner);
    ~TCustomSQLDataSet() override;

    TSQLConnection* SQLConnection() const { return FConnection; }
    virtual void SetSQLConnection(TSQLConnection* connection);
    TParams& Params() { return FParams; }
    const TParams& Params() const { return FParams; }
    TParam* ParamByName(const String& name) const { return FParams.ParamByName(name); }

    bool Prepared() const { return static_cast<bool>(FCommand); }
    void SetPrepared(bool value);
    // Whether the dataset asks the server for metadata; kept for callers, the driver needs none.
    bool GetMetadata() const { return FGetMetadata; }
    void SetGetMetadata(bool value) { FGetMetadata = value; }
    // Rows changed by the last execution (-1 when unknown).
    int RowsAffected() const { return FRowsAffected; }
    // Runs a statement with ":name" parameters on the dataset's connection (a provider writes
    // changed rows back this way); answers the rows changed.
    int PSExecuteStatement(const String& sql, TParams& params) override;
    TParams* PSGetParams() override { return &FParams; }

protected:
    // The preparation hook: makes the driver's command for the current statement.
    virtual void PrepareStatement();
    // The statement text with '?' markers and, for each marker, its parameter name; or, for a
    // procedure, its name (CommandIsProcedure).
    virtual String CommandText() const = 0;
    // The schema of a procedure (CommandIsProcedure); the driver names it apart from the procedure.
    virtual String CommandSchema() const { return String(); }
    virtual std::vector<String> CommandMarkers() const { return {}; }
    virtual bool CommandIsProcedure() const { return false; }
    // Runs the prepared command; answers the rows changed.
    int ExecuteCommand();
    TSQLConnection& CheckConnection() const;
    // Copies output parameter values back from the command.
    void ReadOutputParams();

    void InternalOpen() override;
    void InternalClose() override;
    bool FetchRow(std::vector<Variant>& values) override;
    bool FetchRecord() override;

private:
    // The next row's values into FValues; false after the last row.
    bool NextRow();
    // The current row's value of a column, written over what the target held.
    void ReadValue(size_t column, Variant& target);
    [[gnu::noinline]] void ReadBytes(size_t column, Variant& target);
    [[gnu::noinline]] void ReadDecimalText(size_t column, Variant& target);
    void BindParams();
    void ReleaseCommand();

    TSQLConnection* FConnection = nullptr;
    TParams FParams;
    TInterfacePtr<dbxapi::IDbxCommand> FCommand;
    TInterfacePtr<dbxapi::IDbxCursor> FCursor;  // released before its command
    bool FPreparedByOpen = false;  // prepared only for this opening
    bool FGetMetadata = true;
    int FRowsAffected = -1;
    std::vector<dbxapi::DbxColumn> FColumns;
    std::vector<TFieldType> FColumnTypes;
    std::vector<dbxapi::DbxValue> FValues;  // the current row as the driver describes it
    std::vector<TParam*> FBoundParams;
    String FText;
    String FCellText;  // a text value on its way from the driver into a row
};
