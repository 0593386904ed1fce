#pragma once
// The backend for the embedded server: the engine runs inside the driver library.
#include <string>

#include "DriverSupport.h"

namespace driver {

// Opens a session on the embedded server whose data lives in folder; on failure answers null
// and leaves the reason in diagnostics.
dbxapi::IDbxConnection* EmbeddedConnect(const std::wstring& folder, const ConnectParams& params,
                                        Diagnostics& diagnostics);

}  // namespace driver
