/*
 * Implements the driver object and chooses a backend for each connect: when EmbeddedFolder accepts
 * the host name, the embedded server in that folder is used, otherwise ODBC. Both backends write
 * their failure reason into the same Diagnostics, which GetError reads afterwards.
 */
#include "SqlServerDriver.h"

#include <new>

#include "DriverSupport.h"
#include "EmbeddedBackend.h"
#include "OdbcBackend.h"

namespace driver {

using namespace dbxapi;

namespace {

class SqlServerDriver final : public IDbxDriver {
public:
    DbxResult Connect(const wchar_t* const* names, const wchar_t* const* values, int32_t count,
                      IDbxConnection** connection) override
    {
        // Null arrays are accepted when count is 0. A rejected call leaves *connection and the
        // previous diagnostics untouched.
        if (!connection || count < 0 || (count > 0 && (!names || !values))) return DBX_INVALID_ARGUMENT;
        *connection = nullptr;
        diagnostics_.Clear();
        try {
            const ConnectParams params = ConnectParams::From(names, values, count);
            std::wstring folder;
            *connection = EmbeddedFolder(params.HostName, folder) ? EmbeddedConnect(folder, params, diagnostics_)
                                                                  : OdbcConnect(params, diagnostics_);
        } catch (...) {
            // Exceptions must not cross the library boundary. *connection is still null here,
            // because it is assigned after a backend has returned, so the call answers DBX_ERROR.
            diagnostics_.SetError(0, L"The driver failed while connecting");
        }
        return *connection ? DBX_OK : DBX_ERROR;
    }
    DbxResult GetError(int32_t* number, wchar_t* buffer, int32_t capacity, int32_t* length) override
    {
        return diagnostics_.GetError(number, buffer, capacity, length);
    }
    void Release() override { delete this; }

private:
    Diagnostics diagnostics_;
};

}  // namespace

// Answers null when memory runs out instead of throwing.
IDbxDriver* CreateSqlServerDriver() { return new (std::nothrow) SqlServerDriver(); }

}  // namespace driver
