// The driver library's one export.
#include "DriverApi.h"
#include "SqlServerDriver.h"

// The entry function the connection names.
extern "C" __declspec(dllexport) dbxapi::DbxResult
    getSQLDriverSQLServer(const wchar_t* /*vendorLib*/, dbxapi::IDbxDriver** driver)
{
    if (!driver) return dbxapi::DBX_INVALID_ARGUMENT;
    *driver = driver::CreateSqlServerDriver();
    return *driver ? dbxapi::DBX_OK : dbxapi::DBX_ERROR;
}
