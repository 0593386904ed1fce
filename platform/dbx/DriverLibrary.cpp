/*
 * Loads a driver DLL, finds its entry function by name and keeps the driver object it hands out,
 * turning a failure at any of these steps into an EDatabaseError.
 */
#include "DriverLibrary.h"

TDriverLibrary::TDriverLibrary(const String& libraryName, const String& entryName, const String& vendorLib)
    : FLibraryName(libraryName)
{
    if (libraryName.empty()) throw EDatabaseError(L"No driver library is named (LibraryName is empty)");
    FModule.Reset(LoadLibraryW(libraryName.c_str()));
    if (!FModule) {
        // Read at once, because building the message could involve calls that overwrite the
        // thread's last error.
        const DWORD error = GetLastError();
        throw EDatabaseError(L"Unable to load the driver library '" + libraryName + L"': " + SysErrorMessage(error));
    }
    // GetProcAddress takes export names as narrow strings only.
    const std::string entry = StringToUtf8(entryName);
    auto getDriver = reinterpret_cast<dbxapi::DbxGetDriverFunc>(
        reinterpret_cast<void*>(GetProcAddress(FModule.Get(), entry.c_str())));
    // The tests run left to right, so a missing entry function is not called.
    if (!getDriver || getDriver(vendorLib.c_str(), FDriver.Put()) != dbxapi::DBX_OK || !FDriver) {
        FDriver.Detach();  // a driver that failed to start hands out nothing to release
        throw EDatabaseError(getDriver ? L"The driver library '" + libraryName + L"' handed out no driver"
                                       : L"The driver library '" + libraryName + L"' has no entry function '" +
                                             entryName + L"'");
    }
}
