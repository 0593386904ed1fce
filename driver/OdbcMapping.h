#pragma once
// How the ODBC backend maps between the driver interface and ODBC: parameter bindings,
// result column types and diagnostic states.
#include <windows.h>
#include <sql.h>
#include <sqlext.h>

#include <string>

#include "DriverSupport.h"

namespace driver {

// The ODBC driver used when the connection parameters name none.
extern const wchar_t* const DefaultOdbcDriver;

struct OdbcBinding {
    SQLSMALLINT CType;
    SQLSMALLINT SqlType;
    SQLULEN ColumnSize;
    SQLSMALLINT DecimalDigits;
};

// The binding of a parameter value (a NULL keeps the binding of its type).
OdbcBinding OdbcBindingFor(int32_t valueType, int32_t textLength, int32_t byteLength);

// The server type and delivered value type of a result column, from its ODBC type and the
// type name the ODBC driver reports (SQL Server's names win where they are known).
void OdbcColumnTypes(SQLSMALLINT sqlType, const std::wstring& typeName, SQLULEN columnSize, int32_t& serverType,
                     int32_t& valueType);

ErrorKind OdbcErrorKind(const std::wstring& sqlState);
// The kind of a connect that failed: a network error there (FreeTDS answers 08S01 beside 08001)
// is a server that never answered, not a connection that broke.
ErrorKind OdbcConnectErrorKind(const std::wstring& sqlState);

// The ODBC connection string; a ';' or '=' in a password or name cannot add attributes.
std::wstring OdbcConnectionString(const ConnectParams& params);

}  // namespace driver
