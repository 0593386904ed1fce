#pragma once
// The interface between the data-access layer and the SQL Server driver library.
//
// Only plain types cross the library boundary: interfaces of pure virtual functions, C
// structs, result codes and UTF-16 text. Text that the driver hands out is copied into
// buffers the caller owns (the TextOut convention below); text the caller passes in is only
// read during the call. No C++ exception ever leaves the driver, and no standard library
// object crosses the boundary, so the library and its caller may come from different builds.
//
// Lifetime: every interface is released with Release(); a cursor or command must be released
// before the connection that made it. Parameter markers in statement texts are '?', numbered
// from 0 in the order they appear.
#include <cstdint>

namespace dbxapi {

using DbxResult = int32_t;
constexpr DbxResult DBX_OK = 0;
constexpr DbxResult DBX_EOF = 1;  // no further row (Next) or value
constexpr DbxResult DBX_ERROR = -1;  // details through GetError of the object's connection
constexpr DbxResult DBX_BUFFER_TOO_SMALL = -2;
constexpr DbxResult DBX_INVALID_ARGUMENT = -3;
constexpr DbxResult DBX_NOT_SUPPORTED = -4;

// TextOut convention: (wchar_t* buffer, int32_t capacity, int32_t* length).
// *length (when not null) receives the full length in characters without the terminator;
// the buffer receives as much as fits and is always terminated when capacity > 0.
// The call answers DBX_BUFFER_TOO_SMALL when the text and its terminator did not fit.

// Transaction isolation levels, in the order the data-access layer numbers them.
enum DbxIsolation : int32_t { DbxReadCommitted = 0, DbxRepeatableRead = 1, DbxDirtyRead = 2 };

// Kinds of values that cross the boundary.
enum DbxValueType : int32_t {
    DbxTypeNone = 0,
    DbxTypeBoolean,
    DbxTypeInt16,
    DbxTypeInt32,
    DbxTypeInt64,
    DbxTypeDouble,
    DbxTypeCurrency,  // Integer holds the amount times 10,000
    DbxTypeBcd,  // decimal number as text ("-123.4500"), '.' as separator
    DbxTypeString,
    DbxTypeMemo,  // long text
    DbxTypeBytes,
    DbxTypeBlob,  // long binary
    DbxTypeDate,
    DbxTypeTime,
    DbxTypeDateTime,
};

// SQL Server's own type numbers (as in its system type tables).
enum DbxServerType : int32_t {
    DbxSqlUnknown = 0,
    DbxSqlImage = 34,
    DbxSqlText = 35,
    DbxSqlUniqueIdentifier = 36,
    DbxSqlDate = 40,
    DbxSqlTime = 41,
    DbxSqlDateTime2 = 42,
    DbxSqlTinyInt = 48,
    DbxSqlSmallInt = 52,
    DbxSqlInt = 56,
    DbxSqlSmallDateTime = 58,
    DbxSqlReal = 59,
    DbxSqlMoney = 60,
    DbxSqlDateTime = 61,
    DbxSqlFloat = 62,
    DbxSqlNText = 99,
    DbxSqlBit = 104,
    DbxSqlDecimal = 106,
    DbxSqlNumeric = 108,
    DbxSqlSmallMoney = 122,
    DbxSqlBigInt = 127,
    DbxSqlVarBinary = 165,
    DbxSqlVarChar = 167,
    DbxSqlBinary = 173,
    DbxSqlChar = 175,
    DbxSqlTimeStamp = 189,
    DbxSqlNVarChar = 231,
    DbxSqlNChar = 239,
};

enum DbxParamDirection : int32_t {
    DbxParamUnknown = 0,
    DbxParamIn = 1,
    DbxParamOut = 2,
    DbxParamInOut = 3,
    DbxParamResult = 4,
};

struct DbxTimeStamp {
    int16_t Year;
    uint16_t Month, Day, Hour, Minute, Second;
    uint32_t Millisecond;
};

// One value. Text and bytes point to memory of whoever filled the struct: for parameters the
// caller's, valid during the call; values read from a cursor carry only the length, and the
// content is copied with GetText/GetBytes.
struct DbxValue {
    int32_t Type;  // DbxValueType
    int32_t IsNull;  // a NULL still carries its type
    int64_t Integer;  // Boolean (0/1), Int16, Int32, Int64, Currency
    double Float;  // Double
    DbxTimeStamp TimeStamp;  // Date, Time, DateTime
    const wchar_t* Text;  // String, Memo, Bcd
    int32_t TextLength;
    const uint8_t* Bytes;  // Bytes, Blob
    int32_t ByteLength;
};

struct DbxParam {
    const wchar_t* Name;  // without '@'; may be null for plain '?' markers
    int32_t Direction;  // DbxParamDirection; 0 counts as input
    int32_t ServerType;  // DbxServerType for output parameters, 0 = derive from the value
    int32_t Size;  // output buffer size in characters or bytes, 0 = default
    DbxValue Value;
};

constexpr int32_t DbxNameCapacity = 129;

struct DbxColumn {
    wchar_t Name[DbxNameCapacity];
    int32_t ServerType;  // DbxServerType
    int32_t ValueType;  // DbxValueType in which the cursor delivers it
    int32_t Size;  // characters for text, bytes for binary, storage size otherwise
    int32_t Precision;
    int32_t Scale;
    int32_t Nullable;
};

struct DbxProcParam {
    wchar_t Name[DbxNameCapacity];  // as the server names it, with '@'
    int32_t Direction;  // DbxParamDirection
    int32_t ServerType;
    int32_t ValueType;
    int32_t Size;
    int32_t Precision;
    int32_t Scale;
};

struct IDbxCursor {
    virtual int32_t ColumnCount() = 0;
    virtual DbxResult DescribeColumn(int32_t index, DbxColumn* column) = 0;
    // Moves to the next row: DBX_OK on a row, DBX_EOF after the last.
    virtual DbxResult Next() = 0;
    // Next, and on a row the values of its first count columns into values[0..count) as
    // GetValue describes them: a row in one call instead of one call per value.
    virtual DbxResult Fetch(DbxValue* values, int32_t count) = 0;
    // The current row's value; for text and binary only type, null flag and length.
    virtual DbxResult GetValue(int32_t index, DbxValue* value) = 0;
    virtual DbxResult GetText(int32_t index, wchar_t* buffer, int32_t capacity, int32_t* length) = 0;
    virtual DbxResult GetBytes(int32_t index, uint8_t* buffer, int32_t capacity, int32_t* length) = 0;
    virtual void Release() = 0;

protected:
    ~IDbxCursor() = default;
};

struct IDbxCommand {
    // A statement text with '?' markers, or (PrepareProcedure) a stored procedure whose
    // parameters SetParams gives by name, with their directions.
    virtual DbxResult Prepare(const wchar_t* sql) = 0;
    virtual DbxResult PrepareProcedure(const wchar_t* schema, const wchar_t* name) = 0;
    virtual DbxResult SetParams(const DbxParam* params, int32_t count) = 0;
    // Runs the statement. *cursor (when cursor is not null) receives the first result set or
    // null when the statement produced none; *rowsAffected the count of the last change (-1
    // when there was none).
    virtual DbxResult Execute(IDbxCursor** cursor, int64_t* rowsAffected) = 0;
    // Output parameters and a procedure's return value, after the cursor was read to its end
    // or released.
    virtual DbxResult GetParamValue(int32_t index, DbxValue* value) = 0;
    virtual DbxResult GetParamText(int32_t index, wchar_t* buffer, int32_t capacity, int32_t* length) = 0;
    virtual DbxResult GetParamBytes(int32_t index, uint8_t* buffer, int32_t capacity, int32_t* length) = 0;
    virtual void Release() = 0;

protected:
    ~IDbxCommand() = default;
};

struct IDbxConnection {
    virtual DbxResult ExecuteDirect(const wchar_t* sql, int64_t* rowsAffected) = 0;
    virtual DbxResult CreateCommand(IDbxCommand** command) = 0;
    virtual DbxResult BeginTransaction(int32_t isolation) = 0;
    virtual DbxResult Commit() = 0;
    virtual DbxResult Rollback() = 0;
    // The parameters of a stored procedure as the server's catalog describes them, the return
    // value first when the procedure has one. *count receives the number; DBX_BUFFER_TOO_SMALL
    // when it exceeds capacity.
    virtual DbxResult DescribeProcedure(const wchar_t* schema, const wchar_t* name, DbxProcParam* params,
                                        int32_t capacity, int32_t* count) = 0;
    // The last error on this connection or on a command or cursor of it: the server's error
    // number (0 when the driver itself failed) and its text (TextOut convention).
    virtual DbxResult GetError(int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) = 0;
    // Informational messages (PRINT and the like) of the last execution.
    virtual int32_t MessageCount() = 0;
    virtual DbxResult ReadMessage(int32_t index, int32_t* number, wchar_t* buffer, int32_t capacity,
                                  int32_t* length) = 0;
    virtual void Release() = 0;

protected:
    ~IDbxConnection() = default;
};

struct IDbxDriver {
    // Connects with the connection parameters as name/value pairs (HostName, Database,
    // User_Name, Password and the driver's own settings).
    virtual DbxResult Connect(const wchar_t* const* names, const wchar_t* const* values, int32_t count,
                              IDbxConnection** connection) = 0;
    // Why the last Connect failed (TextOut convention).
    virtual DbxResult GetError(int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) = 0;
    virtual void Release() = 0;

protected:
    ~IDbxDriver() = default;
};

// The entry function the driver library exports, looked up by name.
using DbxGetDriverFunc = DbxResult (*)(const wchar_t* vendorLib, IDbxDriver** driver);

}  // namespace dbxapi
