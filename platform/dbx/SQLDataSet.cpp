/*
 * Runs SQL text or stored procedures on a driver connection and turns columns, rows and output
 * parameters into field definitions and variants. Opening prepares a command if needed, binds
 * parameters, executes for a cursor and describes the columns; each fetch then fills FValues,
 * which ReadValue converts cell by cell. ExecuteCommand shares the prepare and bind steps but asks
 * for no cursor. A command prepared only for one opening or execution is released after it, while
 * one prepared through SetPrepared stays for reuse.
 */
#include "SQLDataSet.h"

#include <cmath>
#include <memory>

#include "FMTBcd.h"
#include "ScopeGuard.h"
#include "SQLQuery.h"

using namespace dbxapi;

// The server's type is asked first because it says more than the kind of value delivered. For
// character columns the two work together: a varchar delivered as a memo becomes ftMemo, otherwise
// ftString.
TFieldType FieldTypeOfColumn(const DbxColumn& column)
{
    switch (column.ServerType) {
        case DbxSqlInt: return ftInteger;
        case DbxSqlSmallInt: return ftSmallint;
        // A tinyint is unsigned, 0 to 255, so it gets the unsigned word type.
        case DbxSqlTinyInt: return ftWord;
        case DbxSqlBigInt: return ftLargeint;
        case DbxSqlBit: return ftBoolean;
        case DbxSqlFloat:
        case DbxSqlReal: return ftFloat;
        case DbxSqlMoney:
        case DbxSqlSmallMoney: return ftBCD;
        case DbxSqlDecimal:
        case DbxSqlNumeric: return ftFMTBcd;
        case DbxSqlChar:
        case DbxSqlVarChar:
        case DbxSqlUniqueIdentifier: return column.ValueType == DbxTypeMemo ? ftMemo : ftString;
        case DbxSqlNChar:
        case DbxSqlNVarChar: return column.ValueType == DbxTypeMemo ? ftMemo : ftWideString;
        case DbxSqlText:
        case DbxSqlNText: return ftMemo;
        case DbxSqlImage:
        case DbxSqlBinary:
        case DbxSqlVarBinary:
        // SQL Server's timestamp type is a row version made of bytes, not a point in time, so it
        // is read as binary.
        case DbxSqlTimeStamp: return ftBlob;
        case DbxSqlDateTime:
        case DbxSqlSmallDateTime:
        case DbxSqlDateTime2: return ftTimeStamp;
        case DbxSqlDate: return ftDate;
        case DbxSqlTime: return ftTime;
        default: break;
    }
    // A column the server did not type: by the kind of value the driver delivers.
    switch (column.ValueType) {
        case DbxTypeBoolean: return ftBoolean;
        case DbxTypeInt16: return ftSmallint;
        case DbxTypeInt32: return ftInteger;
        case DbxTypeInt64: return ftLargeint;
        case DbxTypeDouble: return ftFloat;
        case DbxTypeCurrency: return ftBCD;
        case DbxTypeBcd: return ftFMTBcd;
        case DbxTypeMemo: return ftMemo;
        case DbxTypeBytes:
        case DbxTypeBlob: return ftBlob;
        case DbxTypeDate: return ftDate;
        case DbxTypeTime: return ftTime;
        case DbxTypeDateTime: return ftTimeStamp;
        default: return ftWideString;
    }
}

// The declared type decides, and the value is looked at only when the type is not in the first
// switch. BindParams depends on the answer, as it selects which member of the driver value gets
// filled.
int32_t DriverValueType(TFieldType type, const Variant& value)
{
    switch (type) {
        case ftString:
        case ftFixedChar:
        case ftWideString:
        case ftGuid: return DbxTypeString;
        case ftMemo:
        case ftFmtMemo: return DbxTypeMemo;
        case ftSmallint: return DbxTypeInt16;
        case ftInteger:
        // A word reaches 65535, beyond the 32767 of a signed 16-bit integer, so it travels as 32
        // bits.
        case ftWord:
        case ftAutoInc: return DbxTypeInt32;
        case ftLargeint: return DbxTypeInt64;
        case ftBoolean: return DbxTypeBoolean;
        case ftFloat: return DbxTypeDouble;
        case ftCurrency: return DbxTypeCurrency;
        case ftBCD:
        case ftFMTBcd: return DbxTypeBcd;
        case ftDate: return DbxTypeDate;
        case ftTime: return DbxTypeTime;
        case ftDateTime:
        case ftTimeStamp: return DbxTypeDateTime;
        case ftBlob:
        case ftGraphic:
        case ftBytes:
        case ftVarBytes: return DbxTypeBlob;
        default: break;
    }
    // A parameter without a type: by its value.
    switch (value.VarType()) {
        case varSmallint:
        case varShortInt:
        case varByte: return DbxTypeInt16;
        case varInteger:
        case varWord: return DbxTypeInt32;
        // An unsigned 32-bit value reaches 4294967295, which only the 64-bit type can hold.
        case varLongWord:
        case varInt64:
        case varUInt64: return DbxTypeInt64;
        case varSingle:
        case varDouble: return DbxTypeDouble;
        case varCurrency: return DbxTypeCurrency;
        case varDate: return DbxTypeDateTime;
        case varBoolean: return DbxTypeBoolean;
        case varOleStr:
        case varString:
        case varUString: return DbxTypeString;
        // An untyped null ends here, since there is neither a declared type nor a value to go by.
        default: return DbxTypeNone;
    }
}

namespace {

// Decimal text with '.' whatever the user's settings, as the driver exchanges it.
const TFormatSettings& InvariantSettings()
{
    // Built once, on the first call, from the settings in force at that moment; later changes to
    // FormatSettings do not reach this copy.
    static const TFormatSettings settings = [] {
        TFormatSettings s = FormatSettings;
        s.DecimalSeparator = L'.';
        s.ThousandSeparator = L',';
        return s;
    }();
    return settings;
}

DbxTimeStamp ToDriverTimeStamp(TDateTime value)
{
    const TSQLTimeStamp ts = DateTimeToSQLTimeStamp(value);
    return {ts.Year, ts.Month, ts.Day, ts.Hour, ts.Minute, ts.Second, ts.Fractions};
}

TDateTime FromDriverTimeStamp(const DbxTimeStamp& ts)
{
    TSQLTimeStamp stamp;
    stamp.Year = ts.Year;
    stamp.Month = ts.Month;
    stamp.Day = ts.Day;
    stamp.Hour = ts.Hour;
    stamp.Minute = ts.Minute;
    stamp.Second = ts.Second;
    // Both sides count milliseconds here, so the number passes over unscaled.
    stamp.Fractions = ts.Millisecond;
    return SQLTimeStampToDateTime(stamp);
}

// The storage a parameter's value needs while the driver reads it.
struct DriverParam {
    // Its pointers are set by PointIntoStorage and refer to the strings below, so an entry must
    // not be moved or copied after that.
    DbxParam Param{};
    String Name;
    String Text;
    std::string Bytes;
};

void FillDriverParam(const TParam& source, DriverParam& target, int32_t direction)
{
    DbxParam& p = target.Param;
    target.Name = source.Name();
    // The driver gets parameter names without the leading @: @Id is passed as Id.
    if (!target.Name.empty() && target.Name[0] == L'@') target.Name.erase(0, 1);
    p.Direction = direction;
    p.Size = source.Size();
    DbxValue& v = p.Value;
    v.Type = DriverValueType(source.DataType(), source.Value());
    v.IsNull = source.IsNull() ? 1 : 0;
    // A null still tells the driver its type, but no value is converted.
    if (v.IsNull) return;
    const Variant& value = source.Value();
    switch (v.Type) {
        case DbxTypeBoolean: v.Integer = value.ToBoolean() ? 1 : 0; break;
        case DbxTypeInt16:
        case DbxTypeInt32:
        case DbxTypeInt64: v.Integer = value.ToInt64(); break;
        case DbxTypeDouble: v.Float = value.ToDouble(); break;
        // Currency travels as an integer scaled by 10000, so 12.5 is sent as 125000.
        case DbxTypeCurrency: v.Integer = value.ToCurrency().Scaled(); break;
        // Decimals travel as text, which avoids the rounding of a binary double.
        case DbxTypeBcd: target.Text = VarToBcd(value).ToString(); break;
        case DbxTypeDate:
        case DbxTypeTime:
        case DbxTypeDateTime: v.TimeStamp = ToDriverTimeStamp(value.ToDateTime()); break;
        case DbxTypeBlob: target.Bytes = source.AsBlob(); break;
        default: target.Text = value.ToString(); break;
    }
}

// To be called only once the vector holding the entries has its final size, since resizing would
// move the strings and leave these pointers stale.
void PointIntoStorage(DriverParam& target)
{
    target.Param.Name = target.Name.c_str();
    target.Param.Value.Text = target.Text.c_str();
    target.Param.Value.TextLength = static_cast<int32_t>(target.Text.size());
    target.Param.Value.Bytes = reinterpret_cast<const uint8_t*>(target.Bytes.data());
    target.Param.Value.ByteLength = static_cast<int32_t>(target.Bytes.size());
}

int32_t DriverDirection(TParamType type)
{
    switch (type) {
        case ptOutput: return DbxParamOut;
        case ptInputOutput: return DbxParamInOut;
        case ptResult: return DbxParamResult;
        default: return DbxParamIn;
    }
}

template <class Read>
String ReadText(int32_t length, Read read)
{
    // One extra character makes room for the terminator and is cut off afterwards: a text of 5
    // characters is read into a buffer of 6.
    String text(static_cast<size_t>(length) + 1, L'\0');
    read(text.data(), length + 1);
    text.resize(static_cast<size_t>(length));
    return text;
}

}  // namespace

TCustomSQLDataSet::TCustomSQLDataSet(TComponent* owner) : TDataSet(owner) {}

TCustomSQLDataSet::~TCustomSQLDataSet()
{
    // Closing must happen in this destructor, because once the base destructor runs, virtual calls
    // no longer reach this class's InternalClose.
    Close();
    ReleaseCommand();
    if (FConnection) FConnection->UnregisterDataSet(this);
}

void TCustomSQLDataSet::SetSQLConnection(TSQLConnection* connection)
{
    if (connection == FConnection) return;
    // The cursor and the command belong to the old connection, so both are given up while it is
    // still set.
    Close();
    ReleaseCommand();
    // The connection knows its datasets and detaches them before it goes.
    if (FConnection) FConnection->UnregisterDataSet(this);
    FConnection = connection;
    if (FConnection) FConnection->RegisterDataSet(this);
}

TSQLConnection& TCustomSQLDataSet::CheckConnection() const
{
    if (!FConnection) DatabaseError(L"Missing SQLConnection property");
    return *FConnection;
}

void TCustomSQLDataSet::SetPrepared(bool value)
{
    if (value == Prepared() && !FPreparedByOpen) return;
    if (value) {
        PrepareStatement();
        FPreparedByOpen = false;
    } else {
        Close();
        ReleaseCommand();
    }
}

void TCustomSQLDataSet::ReleaseCommand()
{
    // The cursor reads from the command's execution, so it is released first.
    FCursor.Reset();
    FCommand.Reset();
    FPreparedByOpen = false;
}

void TCustomSQLDataSet::PrepareStatement()
{
    TSQLConnection& connection = CheckConnection();
    IDbxConnection* handle = connection.Handle();
    ReleaseCommand();
    // Kept in a local until preparing succeeds, so that a failure leaves FCommand empty and the
    // dataset unprepared.
    TInterfacePtr<IDbxCommand> command;
    if (handle->CreateCommand(command.Put()) != DBX_OK) connection.RaiseLastError();
    FText = CommandText();
    const String schema = CommandSchema();
    const DbxResult prepared = CommandIsProcedure() ? command->PrepareProcedure(schema.c_str(), FText.c_str())
                                                    : command->Prepare(FText.c_str());
    if (prepared != DBX_OK) connection.RaiseLastError();
    FCommand = std::move(command);
}

void TCustomSQLDataSet::BindParams()
{
    std::vector<DriverParam> params;
    if (CommandIsProcedure()) {
        // Procedure parameters are sent in collection order, and ReadOutputParams relies on the
        // same index to fetch them back.
        params.resize(FParams.Count());
        for (int i = 0; i < FParams.Count(); ++i)
            FillDriverParam(*FParams[i], params[i], DriverDirection(FParams[i]->ParamType()));
    } else {
        // A text command binds by position: there is one entry for each marker in the list, so a
        // name listed twice sends the same parameter's value twice. The names only serve the
        // lookup and are cleared before sending.
        const std::vector<String> markers = CommandMarkers();
        params.resize(markers.size());
        for (size_t i = 0; i < markers.size(); ++i) {
            FillDriverParam(*FParams.ParamByName(markers[i]), params[i], DbxParamIn);
            params[i].Name.clear();
        }
    }
    std::vector<DbxParam> plain;
    // Filling is finished and params no longer grows, so the addresses taken here hold.
    for (DriverParam& p : params) {
        PointIntoStorage(p);
        plain.push_back(p.Param);
    }
    // The storage behind these pointers ends with this function, before Execute is called, so the
    // driver has to take over the values during SetParams.
    if (FCommand->SetParams(plain.data(), static_cast<int32_t>(plain.size())) != DBX_OK)
        CheckConnection().RaiseLastError();
}

int TCustomSQLDataSet::ExecuteCommand()
{
    const bool ownCommand = !Prepared();
    if (ownCommand) PrepareStatement();
    // Gives back a command made for this call on every way out, including an exception from
    // binding or executing.
    const TScopeExit releaseOwn([&] {
        if (ownCommand) ReleaseCommand();
    });
    int64_t rows = -1;
    BindParams();
    if (FCommand->Execute(nullptr, &rows) != DBX_OK) CheckConnection().RaiseLastError();
    // Output values are read from the command, so this has to come before the scope guard releases
    // it.
    ReadOutputParams();
    // FRowsAffected keeps -1 when the count is unknown, while the return value turns it into 0.
    FRowsAffected = static_cast<int>(rows);
    return rows < 0 ? 0 : static_cast<int>(rows);
}

void TCustomSQLDataSet::ReadOutputParams()
{
    if (!CommandIsProcedure() || !FCommand) return;
    for (int i = 0; i < FParams.Count(); ++i) {
        TParam* param = FParams[i];
        if (param->ParamType() == ptInput || param->ParamType() == ptUnknown) continue;
        DbxValue v{};
        // A value the driver cannot deliver leaves the parameter as it was, without an error.
        if (FCommand->GetParamValue(i, &v) != DBX_OK) continue;
        // Remembered before a value is assigned, so that a declared type can be put back at the
        // end; an undeclared one keeps the type it has after the assignment.
        const TFieldType type = param->DataType();
        if (v.IsNull) {
            param->Clear();
            continue;
        }
        switch (v.Type) {
            case DbxTypeBoolean: param->SetValue(Variant(v.Integer != 0)); break;
            case DbxTypeInt16:
            case DbxTypeInt32: param->SetValue(Variant(static_cast<int>(v.Integer))); break;
            case DbxTypeInt64: param->SetValue(Variant(static_cast<long long>(v.Integer))); break;
            case DbxTypeDouble: param->SetValue(Variant(v.Float)); break;
            case DbxTypeCurrency: param->SetValue(Variant(Currency::FromScaled(v.Integer))); break;
            case DbxTypeDate:
            case DbxTypeTime:
            case DbxTypeDateTime: param->SetValue(Variant::FromDateTime(FromDriverTimeStamp(v.TimeStamp))); break;
            case DbxTypeBytes:
            case DbxTypeBlob: {
                // The first call delivered the length only for sizing this buffer; the second one
                // copies the content.
                std::string bytes(static_cast<size_t>(v.ByteLength), '\0');
                FCommand->GetParamBytes(i, reinterpret_cast<uint8_t*>(bytes.data()), v.ByteLength, nullptr);
                param->SetValue(Variant(BytesToText(bytes)));
                break;
            }
            default: {
                const String text =
                    ReadText(v.TextLength, [&](wchar_t* b, int32_t c) { FCommand->GetParamText(i, b, c, nullptr); });
                if (v.Type == DbxTypeBcd) {
                    Currency amount;
                    // A decimal arrives as text with a point; if it does not parse as an amount,
                    // the parameter keeps the text.
                    param->SetValue(TryStrToCurr(text, amount, InvariantSettings()) ? Variant(amount) : Variant(text));
                } else {
                    param->SetValue(Variant(text));
                }
                break;
            }
        }
        param->SetDataType(type == ftUnknown ? param->DataType() : type);
    }
}

void TCustomSQLDataSet::InternalOpen()
{
    if (!Prepared()) {
        PrepareStatement();
        // Marks the command as belonging to this opening, so InternalClose or a failure below
        // releases it.
        FPreparedByOpen = true;
    }
    try {
        BindParams();
        int64_t rows = -1;
        if (FCommand->Execute(FCursor.Put(), &rows) != DBX_OK) CheckConnection().RaiseLastError();
        FRowsAffected = static_cast<int>(rows);
        // A statement without a result set, such as an UPDATE, has already run by now but has no
        // rows to open.
        if (!FCursor) DatabaseError(L"Cursor not returned from Query");
    } catch (...) {
        // A command prepared by the caller survives the failure, so opening can be tried again
        // without preparing.
        if (FPreparedByOpen) ReleaseCommand();
        throw;
    }
    const int32_t count = FCursor->ColumnCount();
    FColumns.assign(count, DbxColumn{});
    FColumnTypes.assign(count, ftUnknown);
    FValues.assign(count, DbxValue{});
    for (int32_t i = 0; i < count; ++i) {
        FCursor->DescribeColumn(i, &FColumns[i]);
        TFieldDef def;
        def.Name = FColumns[i].Name;
        def.DataType = FColumnTypes[i] = FieldTypeOfColumn(FColumns[i]);
        // A GUID in text form takes 38 characters: 32 digits, 4 hyphens and 2 braces.
        def.Size = FColumns[i].ServerType == DbxSqlUniqueIdentifier ? 38 : FColumns[i].Size;
        if (def.DataType == ftBCD || def.DataType == ftFMTBcd) {
            def.Precision = FColumns[i].Precision;
            // For decimals the size carries the scale: decimal(10,2) gives Precision 10 and Size
            // 2.
            def.Size = FColumns[i].Scale;
        } else if (def.DataType != ftString && def.DataType != ftWideString) {
            // Beyond decimals, only string fields carry a length; the size of other types follows
            // from the type.
            def.Size = 0;
        }
        def.Required = !FColumns[i].Nullable;
        // Field numbers start at 1, the driver's column indexes at 0.
        def.FieldNo = i + 1;
        FieldDefs().Add(def);
    }
}

void TCustomSQLDataSet::InternalClose()
{
    // The order matters: SQL Server sends output parameters after the result rows, so the cursor
    // is finished first, and the command must still exist when they are read.
    FCursor.Reset();
    ReadOutputParams();
    if (FPreparedByOpen) ReleaseCommand();
}

bool TCustomSQLDataSet::NextRow()
{
    if (!FCursor) return false;
    // Each fetch overwrites FValues, so a row's values have to be converted before the next call.
    // The end of the rows answers false; any other result but success raises.
    const DbxResult moved = FCursor->Fetch(FValues.data(), static_cast<int32_t>(FValues.size()));
    if (moved == DBX_EOF) return false;
    if (moved != DBX_OK) CheckConnection().RaiseLastError();
    return true;
}

bool TCustomSQLDataSet::FetchRow(std::vector<Variant>& values)
{
    if (!NextRow()) return false;
    // The caller provides values with at least one element per column, as it is not resized here.
    for (size_t i = 0; i < FColumns.size(); ++i) ReadValue(i, values[i]);
    return true;
}

// Each value goes straight where its field keeps it; columns no field shows are not read.
bool TCustomSQLDataSet::FetchRecord()
{
    if (!NextRow()) return false;
    for (size_t i = 0; i < FColumns.size(); ++i)
        if (Variant* value = BoundValue(static_cast<int>(i))) ReadValue(i, *value);
    return true;
}

// The column type fixed at opening chooses the conversion, while the type in the fetched value
// tells in which form the driver delivered this cell.
void TCustomSQLDataSet::ReadValue(size_t column, Variant& target)
{
    const DbxValue& v = FValues[column];
    if (v.IsNull) {
        target.AssignNull();
        return;
    }
    switch (FColumnTypes[column]) {
        case ftInteger:
        case ftSmallint:
        case ftWord:
        case ftAutoInc: target.AssignInteger(static_cast<int>(v.Integer)); return;
        case ftLargeint: target.AssignInt64(static_cast<long long>(v.Integer)); return;
        case ftBoolean: target.AssignBoolean(v.Integer != 0); return;
        // A float column may be delivered as scaled currency, so 125000 becomes 12.5.
        case ftFloat: target.AssignDouble(v.Type == DbxTypeCurrency ? v.Integer / 10000.0 : v.Float); return;
        case ftDate:
        case ftTime:
        case ftDateTime:
        case ftTimeStamp: target.AssignDateTime(FromDriverTimeStamp(v.TimeStamp)); return;
        case ftBlob: ReadBytes(column, target); return;
        case ftBCD:
        case ftFMTBcd:
            // A decimal column can arrive as a scaled integer, a double or text; only the text
            // form needs another call to the driver.
            if (v.Type == DbxTypeCurrency)
                target.AssignCurrency(Currency::FromScaled(v.Integer));
            else if (v.Type == DbxTypeDouble)
                target.AssignCurrency(Currency(v.Float));
            else
                ReadDecimalText(column, target);
            return;
        default: break;
    }
    // Text is read straight into the value's own buffer.
    wchar_t* text = target.TextBuffer(static_cast<size_t>(v.TextLength));
    // The length passed includes the terminator, so the buffer needs room for one character more
    // than the text.
    FCursor->GetText(static_cast<int32_t>(column), text, v.TextLength + 1, nullptr);
}

// The rarer kinds apart, so that reading the common ones stays a small function.
void TCustomSQLDataSet::ReadBytes(size_t column, Variant& target)
{
    const DbxValue& v = FValues[column];
    std::string bytes(static_cast<size_t>(v.ByteLength), '\0');
    FCursor->GetBytes(static_cast<int32_t>(column), reinterpret_cast<uint8_t*>(bytes.data()), v.ByteLength, nullptr);
    // Binary content is stored in the variant as text made by BytesToText, just as for output
    // parameters.
    target = Variant(BytesToText(bytes));
}

// A decimal the driver gives as text goes through a buffer kept from row to row, to be read as an
// amount.
void TCustomSQLDataSet::ReadDecimalText(size_t column, Variant& target)
{
    const DbxValue& v = FValues[column];
    // Resizing a string downwards keeps its capacity, so later rows allocate only when a longer
    // value comes.
    FCellText.resize(static_cast<size_t>(v.TextLength) + 1);
    FCursor->GetText(static_cast<int32_t>(column), FCellText.data(), v.TextLength + 1, nullptr);
    FCellText.resize(static_cast<size_t>(v.TextLength));
    // A decimal with more digits than a currency amount holds stays its text, every digit of it.
    Currency amount;
    // The exactness test comes before parsing because an amount holds four decimals: 1.25 becomes
    // currency, while 0.123456 stays text.
    if (IsCurrencyExact(FCellText) && TryStrToCurr(FCellText, amount, InvariantSettings()))
        target.AssignCurrency(amount);
    else
        target.AssignText(FCellText.data(), FCellText.size());
}

int TCustomSQLDataSet::PSExecuteStatement(const String& sql, TParams& params)
{
    CheckConnection();
    // The statement runs on a query of its own, which leaves this dataset's cursor, command and
    // parameters alone. It uses the same connection, so it takes part in a transaction active
    // there. The smart pointer frees the query even when execution throws.
    auto query = std::make_unique<TSQLQuery>(nullptr);
    query->SetSQLConnection(FConnection);
    // The text is set before the values, since the markers in it name the parameters to be filled.
    query->SQL()->SetText(sql);
    query->Params().AssignValues(params);
    return query->ExecSQL();
}
