#pragma once
// The backend for a real SQL Server: everything goes through ODBC (SQLDriverConnectW).
#include "DriverSupport.h"

namespace driver {

// Connects through ODBC; on failure answers null and leaves the reason in diagnostics.
dbxapi::IDbxConnection* OdbcConnect(const ConnectParams& params, Diagnostics& diagnostics);

}  // namespace driver
