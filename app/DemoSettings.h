#pragma once

#include "SysUtils.h"

// A run refused by the installer's own checks (names, folders, the backup file, free space),
// before it has changed anything: the operator is told why, and nothing is reported as a crash.
class EDemoInstallerError : public Exception {
public:
    using Exception::Exception;
    String ClassName() const override { return L"EDemoInstallerError"; }
};

// Where the installer keeps its own settings under HKEY_CURRENT_USER.
inline const wchar_t* const InstallerSettingsKey = L"\\Software\\Quorvel\\DemoInstaller";

// What one run of the demo installer works with, read from the window when the run starts.
struct TDemoSettings {
    String DriftPath;  // the production program folder as typed, with a trailing separator
    String DemoPath;  // the demo program folder as typed, with a trailing separator
    String DriftDBName;  // the production database's name as shown in its list
    String DemoDBName;  // the demo database's name as typed or chosen
    String DatabasePath;  // the server's folder of the connected database's first data file
};
