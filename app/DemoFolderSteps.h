#pragma once

#include "DemoSettings.h"
#include "SysUtils.h"

#include <windows.h>

// A demo folder that would take the production folder with it, or land inside it.
class EDemoFolderError : public EDemoInstallerError {
public:
    using EDemoInstallerError::EDemoInstallerError;
    String ClassName() const override { return L"EDemoFolderError"; }
};

// A folder step that failed after the run had begun (a copy, the shortcut): the file and the
// system's reason, shown in the run's box.
class EDemoStepError : public Exception {
public:
    using Exception::Exception;
    String ClassName() const override { return L"EDemoStepError"; }
};

// The file half of an installer run: the old demo folder to the recycle bin, the copy of the
// production program folder without the live interface libraries, the demo connection file
// and the desktop shortcut. The window's methods call these in the run's order and write the
// log lines and gauge steps themselves. Relative folder names are taken from the current
// folder, as the shell takes them.
class TDemoFolderSteps {
public:
    // owner: the window that owns the shell's own windows of the copy.
    TDemoFolderSteps(const TDemoSettings& settings, HWND owner);

    const String& DriftFolder() const { return FDriftFolder; }
    const String& DemoFolder() const { return FDemoFolder; }

    // Raises EDemoFolderError when a folder name holds a wildcard, the demo folder's drive or
    // share is not there, or the demo folder is the production folder, holds it or lies inside
    // it, under whatever name. The delete and copy steps check this themselves before they
    // touch anything.
    void CheckFolders() const;
    // Raises EDemoFolderError, before anything is touched, when the copy cannot be made whole:
    // the production folder does not hold the program, a copied file's path would be longer than
    // a Windows program can open (MAX_PATH), or the demo folder's disk lacks the room.
    void CheckCopy() const;
    // Raises EDemoFolderError when the registry names a desktop folder that is not there.
    static void CheckDesktop();
    // Moves the demo folder to the recycle bin; false when there was none or it stayed.
    bool DeleteOldDemoFiles() const;
    // The production folder's own files and its Templates subfolder with everything below it,
    // then the interface libraries removed again. Raises EDemoStepError, naming the file and the
    // system's reason, when a file did not arrive whole.
    void CopyExeFiles() const;
    // Names the demo database in the demo folder's connection file, keeping every other key.
    // Raises EIniFileException when the file cannot be written.
    void CreateDemoUserIdFile(const String& demoDatabase) const;
    // The desktop shortcut to the demo folder's Selector.exe with the icon of Shell32.dll at
    // iconIndex; false when the registry names no desktop folder. Raises EDemoStepError, naming
    // the shortcut's file and the system's reason, when it cannot be saved.
    bool CreateDesktopIcon(int iconIndex) const;

private:
    String FDriftFolder;  // full names with a trailing separator
    String FDemoFolder;
    HWND FOwner;
};

// The name of the demo folder's connection file and of the desktop shortcut.
inline const wchar_t* const DemoUserIdFileName = L"UserID.sys";
inline const wchar_t* const DemoShortcutName = L"Demo Quorvel.lnk";

// Files of the production folder that drive the live hotel's interfaces; a demo must not load them.
inline const wchar_t* const InterfaceLibraryMask = L"CC_*.dll";
inline const wchar_t* const InterfaceLibraries[] = {L"DLLKeycard.dll", L"Wakeup.dll", L"Paytvmsg.dll"};

// Whether a connection file can hold a text as a value without losing a character. A file with
// a Unicode byte-order mark holds any text; the system writes one without (and a new one) in the
// ANSI code page, which holds only its own characters.
bool ConnectionFileCanHold(const String& fileName, const String& text);

// The database name the demo program's connection gets when the demo connection file, a copy of
// `fileName` (the production folder's connection file), names `text`: written as the installer
// writes it, read back as the program reads it (an ini value loses its surrounding quotes and
// blanks and ends at a line break), then taken as the connection takes a value. Tried on a
// scratch copy in the temporary folder; empty when none can be written.
String DatabaseNameThroughConnectionFile(const String& fileName, const String& text);

// The Windows system folder without a trailing separator.
String GetSystemDir();

// A shell link to Target with the icon IconIndex of IconFile, saved as LinkName in the
// current user's folder of Location (0 desktop, 1 quick launch, 2 send to, 3 start menu,
// 4 documents, 5 start-up, 6 programs, 7 favourites), replacing a link of that name. True when
// saved; false, without raising, when the folder is not known or the link cannot be written.
bool CreateShortcut(const String& Target, int Location, const String& IconFile, int IconIndex, const String& LinkName);
// The same, answering S_FALSE when the folder is not known and the failure's code when the link
// cannot be written; linkFile gets the file it was to be saved as.
HRESULT SaveShortcut(const String& Target, int Location, const String& IconFile, int IconIndex, const String& LinkName,
                     String& linkFile);

// The program the demo's shortcut starts; a production folder holds it.
inline const wchar_t* const DemoProgramName = L"Selector.exe";
