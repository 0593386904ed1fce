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

// Where a run's demo database comes from: the radio buttons of "Original Database".
enum class TDemoSource { ExistingBackup, NewBackup, NoRestore };

// What one run of the demo installer works with, read from the window once when the run starts:
// every step takes its inputs from here, never from the window again, since the window answers
// the operator between the steps.
struct TDemoSettings {
    String DriftPath;  // the production program folder as typed, with a trailing separator
    String DemoPath;  // the demo program folder as typed, with a trailing separator
    String DriftDBName;  // the production database's name as shown in its list
    String DemoDBName;  // the demo database's name as typed or chosen
    String DatabasePath;  // the server's folder of the connected database's first data file
    TDemoSource Source = TDemoSource::ExistingBackup;
    String BackupFile;  // the existing backup or zip as typed (with TDemoSource::ExistingBackup)
    bool CopyExeFiles = false;  // the options as checked
    bool CleanupDatabase = false;
    bool CreateIcon = false;
    int IconIndex = 0;  // the icon track bar's position
};
