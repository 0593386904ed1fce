#include "RunMarks.h"

#include "Classes.h"
#include "DemoSettings.h"
#include "Registry.h"
#include "WinHandles.h"

namespace {

const wchar_t* const ServerValue = L"Server";
const wchar_t* const DatabaseValue = L"Database";

String MarksKey() { return String(InstallerSettingsKey) + L"\\Runs"; }

String MarkKeyOf(DWORD process) { return MarksKey() + L"\\" + IntToStr(static_cast<int>(process)); }

bool IsRunning(DWORD process)
{
    if (process == GetCurrentProcessId()) return false;
    const TKernelHandle handle(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process));
    DWORD code = 0;
    return handle && GetExitCodeProcess(handle.Get(), &code) && code == STILL_ACTIVE;
}

}  // namespace

void MarkRun(const String& server, const String& database)
{
    TRegistry registry;
    if (!registry.OpenKey(MarkKeyOf(GetCurrentProcessId()), true))
        throw EDemoInstallerError(L"The run cannot keep its mark under HKEY_CURRENT_USER%s. Nothing was restored.",
                                  {MarksKey()});
    registry.WriteString(ServerValue, server);
    registry.WriteString(DatabaseValue, database);
}

void ClearRunMark() { TRegistry().DeleteKey(MarkKeyOf(GetCurrentProcessId())); }

void ClearRunMark(const TRunMark& mark) { TRegistry().DeleteKey(mark.Key); }

std::vector<TRunMark> MarksOfEndedRuns(const String& server)
{
    std::vector<TRunMark> marks;
    TRegistry registry(KEY_READ);
    if (!registry.OpenKeyReadOnly(MarksKey())) return marks;
    TStringList processes;
    registry.GetKeyNames(processes);
    for (int i = 0; i < processes.Count(); ++i) {
        const String process = processes.Strings(i);
        if (IsRunning(static_cast<DWORD>(StrToIntDef(process, 0)))) continue;
        TRegistry mark(KEY_READ);
        const String key = MarksKey() + L"\\" + process;
        if (!mark.OpenKeyReadOnly(key) || !SameText(mark.ReadString(ServerValue), server)) continue;
        marks.push_back({key, mark.ReadString(DatabaseValue)});
    }
    return marks;
}
