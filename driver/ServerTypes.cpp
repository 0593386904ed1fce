/*
 * Holds the two lookup steps that lead from a type name to the form in which a column is
 * delivered. ServerTypeOfName turns the name into a server type number, and ValueTypeOfServerType
 * turns that number, together with the column size, into a value type. Both depend on nothing but
 * their arguments.
 */
#include "ServerTypes.h"

#include <cwctype>

namespace driver {

using namespace dbxapi;

int32_t ServerTypeOfName(const std::wstring& typeName)
{
    std::wstring name;
    for (wchar_t c : typeName) {
        // Stops at the first blank or parenthesis, so "int identity" is looked up as "int" and
        // "decimal(10,2)" as "decimal". Lower-casing makes "NVarChar" match as well.
        if (c == L'(' || c == L' ') break;
        name += static_cast<wchar_t>(std::towlower(c));
    }
    static const struct {
        const wchar_t* name;
        int32_t type;
    } names[] = {
        {L"int", DbxSqlInt},
        {L"integer", DbxSqlInt},
        {L"smallint", DbxSqlSmallInt},
        {L"tinyint", DbxSqlTinyInt},
        {L"bigint", DbxSqlBigInt},
        {L"bit", DbxSqlBit},
        {L"float", DbxSqlFloat},
        {L"real", DbxSqlReal},
        {L"money", DbxSqlMoney},
        {L"smallmoney", DbxSqlSmallMoney},
        {L"decimal", DbxSqlDecimal},
        {L"numeric", DbxSqlNumeric},
        {L"char", DbxSqlChar},
        {L"varchar", DbxSqlVarChar},
        {L"nchar", DbxSqlNChar},
        {L"nvarchar", DbxSqlNVarChar},
        {L"text", DbxSqlText},
        {L"ntext", DbxSqlNText},
        {L"datetime", DbxSqlDateTime},
        {L"smalldatetime", DbxSqlSmallDateTime},
        {L"date", DbxSqlDate},
        {L"time", DbxSqlTime},
        {L"datetime2", DbxSqlDateTime2},
        {L"binary", DbxSqlBinary},
        {L"varbinary", DbxSqlVarBinary},
        {L"image", DbxSqlImage},
        {L"uniqueidentifier", DbxSqlUniqueIdentifier},
        {L"timestamp", DbxSqlTimeStamp},
    };
    // The whole name has to match, so "datetime2" is not mistaken for "datetime". An empty name
    // falls through to DbxSqlUnknown.
    for (const auto& entry : names)
        if (name == entry.name) return entry.type;
    return DbxSqlUnknown;
}

int32_t ValueTypeOfServerType(int32_t serverType, int32_t size)
{
    switch (serverType) {
        case DbxSqlBit: return DbxTypeBoolean;
        // No one-byte value type exists in the interface; Int16 holds the full tinyint range of 0
        // to 255.
        case DbxSqlTinyInt:
        case DbxSqlSmallInt: return DbxTypeInt16;
        case DbxSqlInt: return DbxTypeInt32;
        case DbxSqlBigInt: return DbxTypeInt64;
        case DbxSqlFloat:
        case DbxSqlReal: return DbxTypeDouble;
        case DbxSqlMoney:
        case DbxSqlSmallMoney: return DbxTypeCurrency;
        case DbxSqlDecimal:
        case DbxSqlNumeric: return DbxTypeBcd;
        case DbxSqlText:
        case DbxSqlNText: return DbxTypeMemo;
        case DbxSqlChar:
        case DbxSqlVarChar:
        case DbxSqlNChar:
        case DbxSqlNVarChar:
        case DbxSqlUniqueIdentifier: return size <= 0 ? DbxTypeMemo : DbxTypeString;  // (max) columns
        case DbxSqlImage: return DbxTypeBlob;
        case DbxSqlBinary:
        case DbxSqlVarBinary:
        // SQL Server's timestamp is a row version of eight bytes, not a point in time, hence its
        // place among the binary types.
        case DbxSqlTimeStamp: return size <= 0 ? DbxTypeBlob : DbxTypeBytes;
        case DbxSqlDate: return DbxTypeDate;
        case DbxSqlTime: return DbxTypeTime;
        case DbxSqlDateTime:
        case DbxSqlSmallDateTime:
        case DbxSqlDateTime2: return DbxTypeDateTime;
        // An unknown type is delivered as String whatever its size.
        default: return DbxTypeString;
    }
}

}  // namespace driver
