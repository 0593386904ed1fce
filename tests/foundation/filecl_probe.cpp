// A child program for the process helpers' tests. It writes the arguments it received, one a
// line, to the file named by FILECL_PROBE_OUT (when set), then:
//   exit N            ends with exit code N
//   print OUT ERR     writes OUT to standard output and ERR to standard error
//   waitevent NAME    waits (at most a minute) until the named event is set
// Without a command it ends with the exit code in FILECL_PROBE_EXIT (0 when unset).
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int wmain()
{
    int count = 0;
    wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
    wchar_t outName[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"FILECL_PROBE_OUT", outName, MAX_PATH) > 0) {
        if (FILE* out = _wfopen(outName, L"w, ccs=UTF-8")) {
            for (int i = 1; i < count; ++i) fwprintf(out, L"%ls\n", args[i]);
            fclose(out);
        }
    }
    const std::wstring command = count > 1 ? args[1] : L"";
    if (command == L"exit" && count > 2) return _wtoi(args[2]);
    if (command == L"print" && count > 3) {
        fwprintf(stdout, L"%ls", args[2]);
        fflush(stdout);
        fwprintf(stderr, L"%ls", args[3]);
        fflush(stderr);
        return 0;
    }
    if (command == L"waitevent" && count > 2) {
        HANDLE event = OpenEventW(SYNCHRONIZE, FALSE, args[2]);
        if (event != nullptr) WaitForSingleObject(event, 60000);
        return 0;
    }
    wchar_t exitText[32] = {};
    if (GetEnvironmentVariableW(L"FILECL_PROBE_EXIT", exitText, 32) > 0) return _wtoi(exitText);
    return 0;
}
