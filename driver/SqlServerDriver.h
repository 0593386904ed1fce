#pragma once
// The driver object the entry function hands out: it picks the backend by the server name.
#include "DriverApi.h"

namespace driver {

dbxapi::IDbxDriver* CreateSqlServerDriver();

}  // namespace driver
