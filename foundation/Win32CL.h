#pragma once

#include "BaseCL.h"
#include "SystemTL.h"

#include <windows.h>
#include <tlhelp32.h>

// Used while the top-level windows are enumerated for HandleFromExeFileName.
struct THandleFromExeName {
    String ExeFileName;  // the executable's file name sought
    HWND Handle = nullptr;  // the window found, none while null
};

// Questions to the operating system. None of them raises: failures show as empty texts,
// zero fields, false or, for GetTerminal, its fallbacks.
class TWin32CL : public TBaseCL {
public:
    // The workstation's name as the suite's terminal: LoginTerminal when given, else the
    // terminal-services client name, else the computer name, else "DEFAULT".
    static String GetTerminal(const String& LoginTerminal);
    // The same, asking the given terminal-services library instead of wtsapi32.dll.
    static String GetTerminal(const String& LoginTerminal, const String& ServicesLibrary);

    static String GetUser();
    static String GetCompName();
    static String GetModuleName();
    static String TempPath();
    static int GetColorDepth();
    static TVersionNumber GetFileVersion(const String& AFileName);

    // Writes the variable into the user's or the machine's environment key and sets it for
    // this process; true only when both were written. Other processes are not notified.
    // (<windows.h> maps this name to SetEnvironmentVariableW wherever this header is seen.)
    static bool SetEnvironmentVariable(const String& AName, const String& AValue, bool User);
    static String ExpandEnvironmentVars(const String& Str);

    // Whether a file can be created in the folder part of APath (up to its last '\' or ':').
    static bool HasWriteAccess(const String& APath);

    // The snapshot entry of the process owning the window; all zero when none is found.
    static PROCESSENTRY32W ProcessEntryFromHandle(HWND AHandle);
    static HWND HandleFromExeFileName(const String& AFileName);
    // Brings the window to the foreground; true when it is the foreground window afterwards.
    static bool ForceForegroundWindow(HWND AHandle);
    static bool IsDebuggerAttached();
};
