/*
 * Translates between the driver's value types and ODBC in both directions. OdbcBindingFor serves
 * parameters going out, OdbcColumnTypes serves result columns coming back and relies on
 * ServerTypeOfName and ValueTypeOfServerType for the rules about names and sizes. The remaining
 * functions sort SQLSTATEs into error kinds and build the connection string from ConnectParams.
 * The functions share no mutable state, so they can be called in any order.
 */
#include "OdbcMapping.h"

#include "ServerTypes.h"

namespace driver {

using namespace dbxapi;

const wchar_t* const DefaultOdbcDriver = L"SQL Server";

OdbcBinding OdbcBindingFor(int32_t valueType, int32_t textLength, int32_t byteLength)
{
    // A length of zero or less becomes 1, because ODBC drivers may reject a column size of 0 for
    // variable-length types. An empty string is therefore bound with size 1.
    const SQLULEN text = textLength > 0 ? static_cast<SQLULEN>(textLength) : 1;
    const SQLULEN bytes = byteLength > 0 ? static_cast<SQLULEN>(byteLength) : 1;
    switch (valueType) {
        case DbxTypeBoolean: return {SQL_C_BIT, SQL_BIT, 1, 0};
        case DbxTypeInt16: return {SQL_C_SSHORT, SQL_SMALLINT, 5, 0};
        case DbxTypeInt32: return {SQL_C_SLONG, SQL_INTEGER, 10, 0};
        case DbxTypeInt64: return {SQL_C_SBIGINT, SQL_BIGINT, 19, 0};
        case DbxTypeDouble: return {SQL_C_DOUBLE, SQL_DOUBLE, 15, 0};
        // Currency travels as text into a decimal with four fraction digits, matching the value's
        // scale of 10,000: an Integer of 1234500 stands for 123.4500.
        case DbxTypeCurrency: return {SQL_C_WCHAR, SQL_DECIMAL, 19, 4};
        case DbxTypeBcd: return {SQL_C_WCHAR, SQL_DECIMAL, 32, 8};
        case DbxTypeString:
            // 4000 characters is the largest nvarchar that is not (max). A text of 4000 still
            // binds as SQL_WVARCHAR, one of 4001 as the long type.
            return text > 4000 ? OdbcBinding{SQL_C_WCHAR, SQL_WLONGVARCHAR, text, 0}
                               : OdbcBinding{SQL_C_WCHAR, SQL_WVARCHAR, text, 0};
        case DbxTypeMemo: return {SQL_C_WCHAR, SQL_WLONGVARCHAR, text, 0};
        case DbxTypeBytes:
            // The same split for binary, where the limit is 8000 bytes.
            return bytes > 8000 ? OdbcBinding{SQL_C_BINARY, SQL_LONGVARBINARY, bytes, 0}
                                : OdbcBinding{SQL_C_BINARY, SQL_VARBINARY, bytes, 0};
        case DbxTypeBlob: return {SQL_C_BINARY, SQL_LONGVARBINARY, bytes, 0};
        case DbxTypeDate:
        case DbxTypeTime:
        // 23 is the length of "yyyy-mm-dd hh:mm:ss.fff", and 3 its fraction digits. Dates and
        // times without the other half use the same timestamp binding.
        case DbxTypeDateTime: return {SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3};
        default: return {SQL_C_WCHAR, SQL_WVARCHAR, 1, 0};
    }
}

void OdbcColumnTypes(SQLSMALLINT sqlType, const std::wstring& typeName, SQLULEN columnSize, int32_t& serverType,
                     int32_t& valueType)
{
    // A size that does not fit int32_t becomes 0, the mark for unlimited columns, instead of
    // turning negative or being cut off in the cast.
    const auto size = columnSize > 0x7fffffff ? 0 : static_cast<int32_t>(columnSize);
    serverType = ServerTypeOfName(typeName);
    // The ODBC type decides when the name is unknown, since it tells less: a money column arriving
    // as SQL_DECIMAL would be delivered as Bcd, while its name gives Currency.
    if (serverType == DbxSqlUnknown) {
        switch (sqlType) {
            case SQL_BIT: serverType = DbxSqlBit; break;
            case SQL_TINYINT: serverType = DbxSqlTinyInt; break;
            case SQL_SMALLINT: serverType = DbxSqlSmallInt; break;
            case SQL_INTEGER: serverType = DbxSqlInt; break;
            case SQL_BIGINT: serverType = DbxSqlBigInt; break;
            case SQL_REAL: serverType = DbxSqlReal; break;
            case SQL_FLOAT:
            case SQL_DOUBLE: serverType = DbxSqlFloat; break;
            case SQL_DECIMAL: serverType = DbxSqlDecimal; break;
            case SQL_NUMERIC: serverType = DbxSqlNumeric; break;
            case SQL_CHAR: serverType = DbxSqlChar; break;
            case SQL_VARCHAR: serverType = DbxSqlVarChar; break;
            case SQL_LONGVARCHAR: serverType = DbxSqlText; break;
            case SQL_WCHAR: serverType = DbxSqlNChar; break;
            case SQL_WVARCHAR: serverType = DbxSqlNVarChar; break;
            case SQL_WLONGVARCHAR: serverType = DbxSqlNText; break;
            case SQL_BINARY: serverType = DbxSqlBinary; break;
            case SQL_VARBINARY: serverType = DbxSqlVarBinary; break;
            case SQL_LONGVARBINARY: serverType = DbxSqlImage; break;
            case SQL_TYPE_DATE: serverType = DbxSqlDate; break;
            case SQL_TYPE_TIME: serverType = DbxSqlTime; break;
            case SQL_TYPE_TIMESTAMP: serverType = DbxSqlDateTime; break;
            case SQL_GUID: serverType = DbxSqlUniqueIdentifier; break;
            default: serverType = DbxSqlNVarChar; break;
        }
    }
    // The size matters for text and binary: nvarchar with size 50 is delivered as String, with
    // size 0 as Memo.
    valueType = ValueTypeOfServerType(serverType, size);
}

ErrorKind OdbcErrorKind(const std::wstring& sqlState)
{
    if (sqlState == L"08S01") return ErrorKind::ConnectionLost;
    if (sqlState == L"08001") return ErrorKind::ServerNotFound;
    if (sqlState == L"08003" || sqlState == L"08007" || sqlState == L"08004") return ErrorKind::ConnectionFailure;
    if (sqlState == L"28000") return ErrorKind::LoginFailed;
    return ErrorKind::Other;
}

ErrorKind OdbcConnectErrorKind(const std::wstring& sqlState)
{
    // Other states keep their usual kind, so 28000 is still LoginFailed during a connect.
    return sqlState == L"08S01" ? ErrorKind::ServerNotFound : OdbcErrorKind(sqlState);
}

// A value with characters that could end it or start another attribute is enclosed in
// braces (a '}' inside doubled); other values go as they are, since not every ODBC driver
// removes braces.
static std::wstring Braced(const std::wstring& value)
{
    // Blanks at either end also call for braces, since they could be trimmed from a bare value. An
    // empty value counts as plain; testing empty() first keeps front() and back() from being
    // called on an empty string.
    const bool plain = value.find_first_of(L"[]{}(),;?*=!@") == std::wstring::npos &&
                       (value.empty() || (value.front() != L' ' && value.back() != L' '));
    if (plain) return value;
    std::wstring out = L"{";
    // For example, a;b}c becomes {a;b}}c}: the doubled brace is read as a character of the value,
    // the last one ends it.
    for (wchar_t c : value) {
        out += c;
        if (c == L'}') out += L'}';
    }
    return out + L"}";
}

std::wstring OdbcConnectionString(const ConnectParams& params)
{
    std::wstring s = L"Driver=" + Braced(params.OdbcDriver.empty() ? DefaultOdbcDriver : params.OdbcDriver);
    s += L";Server=" + Braced(params.HostName);
    if (!params.Database.empty()) s += L";Database=" + Braced(params.Database);
    // Without a user name the connection uses Windows authentication, and a password that was
    // given is left out.
    if (!params.UserName.empty())
        s += L";UID=" + Braced(params.UserName) + L";PWD=" + Braced(params.Password);
    else
        s += L";Trusted_Connection=Yes";
    return s + L";";
}

}  // namespace driver
