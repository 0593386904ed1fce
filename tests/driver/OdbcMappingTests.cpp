#include <gtest/gtest.h>

#include "OdbcMapping.h"

using namespace driver;
using namespace dbxapi;

TEST(OdbcMapping, ParameterBindingsByValueType)
{
    const struct {
        int32_t type;
        int32_t textLength;
        int32_t byteLength;
        SQLSMALLINT cType;
        SQLSMALLINT sqlType;
        SQLULEN size;
        SQLSMALLINT digits;
    } cases[] = {
        {DbxTypeBoolean, 0, 0, SQL_C_BIT, SQL_BIT, 1, 0},
        {DbxTypeInt16, 0, 0, SQL_C_SSHORT, SQL_SMALLINT, 5, 0},
        {DbxTypeInt32, 0, 0, SQL_C_SLONG, SQL_INTEGER, 10, 0},
        {DbxTypeInt64, 0, 0, SQL_C_SBIGINT, SQL_BIGINT, 19, 0},
        {DbxTypeDouble, 0, 0, SQL_C_DOUBLE, SQL_DOUBLE, 15, 0},
        {DbxTypeCurrency, 0, 0, SQL_C_WCHAR, SQL_DECIMAL, 19, 4},
        {DbxTypeBcd, 9, 0, SQL_C_WCHAR, SQL_DECIMAL, 32, 8},
        {DbxTypeString, 0, 0, SQL_C_WCHAR, SQL_WVARCHAR, 1, 0},
        {DbxTypeString, 4000, 0, SQL_C_WCHAR, SQL_WVARCHAR, 4000, 0},
        {DbxTypeString, 4001, 0, SQL_C_WCHAR, SQL_WLONGVARCHAR, 4001, 0},
        {DbxTypeMemo, 10, 0, SQL_C_WCHAR, SQL_WLONGVARCHAR, 10, 0},
        {DbxTypeBytes, 0, 20, SQL_C_BINARY, SQL_VARBINARY, 20, 0},
        {DbxTypeBlob, 0, 20, SQL_C_BINARY, SQL_LONGVARBINARY, 20, 0},
        {DbxTypeDate, 0, 0, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3},
        {DbxTypeTime, 0, 0, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3},
        {DbxTypeDateTime, 0, 0, SQL_C_TYPE_TIMESTAMP, SQL_TYPE_TIMESTAMP, 23, 3},
    };
    for (const auto& c : cases) {
        const OdbcBinding b = OdbcBindingFor(c.type, c.textLength, c.byteLength);
        EXPECT_EQ(b.CType, c.cType) << c.type;
        EXPECT_EQ(b.SqlType, c.sqlType) << c.type;
        EXPECT_EQ(b.ColumnSize, c.size) << c.type;
        EXPECT_EQ(b.DecimalDigits, c.digits) << c.type;
    }
}

TEST(OdbcMapping, ColumnTypesPreferTheServersTypeName)
{
    const struct {
        SQLSMALLINT sqlType;
        const wchar_t* name;
        SQLULEN size;
        int32_t server;
        int32_t value;
    } cases[] = {
        {SQL_DECIMAL, L"money", 19, DbxSqlMoney, DbxTypeCurrency},
        {SQL_DECIMAL, L"smallmoney", 10, DbxSqlSmallMoney, DbxTypeCurrency},
        {SQL_DECIMAL, L"decimal", 18, DbxSqlDecimal, DbxTypeBcd},
        {SQL_INTEGER, L"int identity", 10, DbxSqlInt, DbxTypeInt32},
        {SQL_TINYINT, L"tinyint", 3, DbxSqlTinyInt, DbxTypeInt16},
        {SQL_TYPE_TIMESTAMP, L"smalldatetime", 16, DbxSqlSmallDateTime, DbxTypeDateTime},
        {SQL_WVARCHAR, L"nvarchar", 50, DbxSqlNVarChar, DbxTypeString},
        {SQL_WVARCHAR, L"nvarchar", 0, DbxSqlNVarChar, DbxTypeMemo},
        {SQL_VARCHAR, L"varchar(20)", 20, DbxSqlVarChar, DbxTypeString},
        {SQL_LONGVARCHAR, L"text", 2147483647, DbxSqlText, DbxTypeMemo},
        {SQL_LONGVARBINARY, L"image", 2147483647, DbxSqlImage, DbxTypeBlob},
        {SQL_BIT, L"bit", 1, DbxSqlBit, DbxTypeBoolean},
        // Names the server does not use fall back to the ODBC type.
        {SQL_BIGINT, L"INT8", 19, DbxSqlBigInt, DbxTypeInt64},
        {SQL_DOUBLE, L"DOUBLE PRECISION", 15, DbxSqlFloat, DbxTypeDouble},
        {SQL_TYPE_DATE, L"", 10, DbxSqlDate, DbxTypeDate},
        {SQL_GUID, L"", 36, DbxSqlUniqueIdentifier, DbxTypeString},
    };
    for (const auto& c : cases) {
        int32_t server = -1, value = -1;
        OdbcColumnTypes(c.sqlType, c.name, c.size, server, value);
        EXPECT_EQ(server, c.server) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST(OdbcMapping, DiagnosticStatesGiveTheRecognisedErrors)
{
    const struct {
        const wchar_t* state;
        ErrorKind kind;
    } cases[] = {
        {L"08S01", ErrorKind::ConnectionLost},
        {L"08001", ErrorKind::ServerNotFound},
        {L"08003", ErrorKind::ConnectionFailure},
        {L"08007", ErrorKind::ConnectionFailure},
        {L"28000", ErrorKind::LoginFailed},
        {L"42S02", ErrorKind::Other},
        {L"HY000", ErrorKind::Other},
    };
    for (const auto& c : cases) EXPECT_EQ(OdbcErrorKind(c.state), c.kind) << c.state;
}

TEST(OdbcMapping, ConnectionStringEnclosesValuesThatCouldAddAttributes)
{
    ConnectParams p;
    p.HostName = L"srv\\inst";
    p.Database = L"Hotel";
    p.UserName = L"sa";
    p.Password = L"pa;ss}word";
    EXPECT_EQ(OdbcConnectionString(p), L"Driver=SQL Server;Server=srv\\inst;Database=Hotel;UID=sa;PWD={pa;ss}}word};");
    p.OdbcDriver = L"FreeTDS";
    p.UserName.clear();
    p.Database.clear();
    EXPECT_EQ(OdbcConnectionString(p), L"Driver=FreeTDS;Server=srv\\inst;Trusted_Connection=Yes;");
    p.HostName = L" x=1";
    EXPECT_EQ(OdbcConnectionString(p), L"Driver=FreeTDS;Server={ x=1};Trusted_Connection=Yes;");
}
