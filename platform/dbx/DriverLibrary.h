#pragma once
// The driver library, loaded by file name, and the driver its entry function hands out.
#include <windows.h>

#include "DriverApi.h"
#include "SysUtils.h"
#include "WinHandles.h"

// Errors the driver reports, with the server's error number.
class EDBXError : public EDatabaseError {
public:
    EDBXError(String message, int errorCode) : EDatabaseError(std::move(message)), FErrorCode(errorCode) {}
    String ClassName() const override { return L"EDBXError"; }
    int ErrorCode() const { return FErrorCode; }

private:
    int FErrorCode;
};

class TDriverLibrary {
public:
    // Loads the library and asks its entry function for the driver; EDatabaseError naming the
    // file when the library or the function is missing or hands out no driver.
    TDriverLibrary(const String& libraryName, const String& entryName, const String& vendorLib);
    TDriverLibrary(const TDriverLibrary&) = delete;
    TDriverLibrary& operator=(const TDriverLibrary&) = delete;

    dbxapi::IDbxDriver* Driver() const { return FDriver.Get(); }
    const String& LibraryName() const { return FLibraryName; }

private:
    String FLibraryName;
    TLibraryHandle FModule;
    TInterfacePtr<dbxapi::IDbxDriver> FDriver;  // released before its library is freed
};

// Reads an error through a TextOut-style function of the driver interface.
template <class F>
String ReadDriverText(F read)
{
    int32_t length = 0;
    wchar_t small[512];
    if (read(small, 512, &length) != dbxapi::DBX_BUFFER_TOO_SMALL) return small;
    String text(static_cast<size_t>(length) + 1, L'\0');
    read(text.data(), length + 1, &length);
    text.resize(static_cast<size_t>(length));
    return text;
}
