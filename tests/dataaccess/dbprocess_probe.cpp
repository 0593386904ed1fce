// Lists, through the process-list query, the suite's client sessions on database Hotel of the
// embedded server in the folder named by QV_PROBE_SERVER, including its own session, whose
// program name is this program's file name. Exits with the number of sessions listed; 100 when
// the server cannot be asked.
#include "DBProcess.h"
#include "Poolable.h"
#include "PoolableState.h"

#include <windows.h>

#include <cstdio>

int wmain()
{
    wchar_t folder[MAX_PATH] = {};
    if (!GetEnvironmentVariableW(L"QV_PROBE_SERVER", folder, MAX_PATH)) return 100;
    try {
        StateCollection()->Init(
            ptCustom, L"", String(L"HostName=embedded:") + folder + L";Database=Hotel;User_Name=sa;Password=dbx-test");
        TDbProcess process(nullptr);
        process.SelectQuorvelConnections(L"Hotel");
        process.Open();
        int rows = 0;
        for (; !process.Eof(); process.Next()) {
            std::fwprintf(stdout, L"%ls\n", process.FieldByName(L"Program")->AsString().c_str());
            ++rows;
        }
        process.Close();
        PoolableCleanup();
        return rows;
    } catch (const Exception& e) {
        std::fwprintf(stderr, L"%ls\n", e.Message().c_str());
        return 100;
    }
}
