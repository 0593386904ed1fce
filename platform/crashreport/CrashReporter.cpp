#include "CrashReporter.h"

#include "DateUtils.h"
#include "Forms.h"
#include "ModuleRegistry.h"
#include "Screenshot.h"

#include <algorithm>
#include <vector>

namespace {

bool Active = false;
TDateTime StartTime = 0;
int ProcessedCount = 0;
std::vector<TEurekaLog*> Listeners;

const wchar_t* const DateFormat = L"yyyy-mm-dd hh:nn:ss";

// "major.minor.release.build" of a module's version resource; empty without one.
String VersionOf(const String& fileName)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(fileName.c_str(), &ignored);
    if (size == 0) return String();
    std::vector<BYTE> data(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT length = 0;
    if (!GetFileVersionInfoW(fileName.c_str(), 0, size, data.data()) ||
        !VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&info), &length) || !info)
        return String();
    return Format(L"%d.%d.%d.%d", {HIWORD(info->dwFileVersionMS), LOWORD(info->dwFileVersionMS),
                                   HIWORD(info->dwFileVersionLS), LOWORD(info->dwFileVersionLS)});
}

// When the program's image was linked, from its header.
String LinkDate()
{
    const auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleW(nullptr));
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const double days = static_cast<double>(nt->FileHeader.TimeDateStamp) / 86400.0;
    return FormatDateTime(DateFormat, 25569.0 + days);  // days since 1970-01-01
}

String ComputerName()
{
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD length = MAX_COMPUTERNAME_LENGTH + 1;
    return GetComputerNameW(buffer, &length) ? String(buffer, length) : String();
}

String UserName()
{
    wchar_t buffer[257] = {};
    DWORD length = 257;
    return GetUserNameW(buffer, &length) && length > 0 ? String(buffer, length - 1) : String();
}

String Row(const wchar_t* name, const String& value) { return String(name) + L": " + value; }

bool Process(Exception& E, bool withModuleName)
{
    // Not watching, or nobody to hear it: the application's own handling shows it.
    if (!Active || Listeners.empty()) return false;
    ++ProcessedCount;
    TEurekaStackList stack(E.StackAddresses());
    TEurekaExceptionRecord record;
    record.ExceptionObject = &E;
    record.CallStack = &stack;
    record.LogText = EurekaLogText(E, stack, withModuleName);

    // The list may change while the events run; a component that goes meanwhile is skipped.
    const auto listeners = [] { return Listeners; };
    const auto present = [](TEurekaLog* component) {
        return std::find(Listeners.begin(), Listeners.end(), component) != Listeners.end();
    };
    bool handled = true;
    for (TEurekaLog* component : listeners())
        if (present(component) && component->OnExceptionNotify) component->OnExceptionNotify(record, handled);
    if (!handled) return false;
    for (int action = atShowingExceptionInfo; action <= atTerminating; ++action) {
        bool execute = true;
        for (TEurekaLog* component : listeners())
            if (present(component) && component->OnExceptionActionNotify)
                component->OnExceptionActionNotify(record, static_cast<TEurekaActionType>(action), execute);
        // Nothing of the pack's own runs here: no dialog, log file, mail, web report or ending.
    }
    return true;
}

}  // namespace

TEurekaLog::TEurekaLog(TComponent* AOwner) : TComponent(AOwner) { Listeners.push_back(this); }

TEurekaLog::~TEurekaLog() { std::erase(Listeners, this); }

bool IsEurekaLogActive() { return Active; }

bool StandardEurekaNotify(Exception& E) { return Process(E, false); }

bool HandleApplicationException(Exception& E) { return Process(E, true); }

std::string EurekaLogText(const Exception& E, const TEurekaStackList& Stack, bool WithModuleName)
{
    const String program = ModulePath(nullptr);
    String moduleName = ExtractFileName(program);
    String moduleVersion = VersionOf(program);
    String address;
    if (Stack.Count() > 0) {
        const TEurekaStackItem& first = Stack[0];
        address = IntToHex(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(first.Address)), 16);
        if (first.Module) {
            moduleName = first.ModuleName;
            moduleVersion = VersionOf(ModulePath(first.Module));
        }
    }
    const TDateTime now = Now();
    // The report inserts its own rows after the version lines of both sections: keep
    // "1.3 Version Number" the sixth line after the first and "2.4 Module Version" the fifteenth.
    const std::vector<String> lines = {
        L"EurekaLog 6.1.02",
        L"",
        L"Application:",
        L"-------------------------------------------------------",
        Row(L"  1.1 Start Date      ", FormatDateTime(DateFormat, StartTime)),
        Row(L"  1.2 Name/Description", ExtractFileName(program)),
        Row(L"  1.3 Version Number  ", VersionOf(program)),
        Row(L"  1.4 Compilation Date", LinkDate()),
        Row(L"  1.5 Up Time         ", IntToStr(static_cast<std::int64_t>((now - StartTime) * 86400.0)) + L" seconds"),
        L"",
        L"Exception:",
        L"----------------------------------------------",
        Row(L"  2.1 Date          ", FormatDateTime(DateFormat, now)),
        Row(L"  2.2 Address       ", address),
        Row(L"  2.3 Module Name   ", WithModuleName ? moduleName : String()),
        Row(L"  2.4 Module Version", WithModuleName ? moduleVersion : String()),
        Row(L"  2.5 Type          ", E.ClassName()),
        Row(L"  2.6 Message       ", E.Message()),
        Row(L"  2.7 Count         ", IntToStr(ProcessedCount)),
        L"",
        L"User:",
        L"-----------------------",
        Row(L"  3.1 ID            ", UserName()),
        L"",
        L"Computer:",
        L"-----------------------",
        Row(L"  4.1 Name          ", ComputerName()),
        L"",
        L"Call Stack Information:",
        L"-----------------------------------------------------------------------------",
        L"|Address         |Module              |Unit              |Procedure                 |Line |",
        L"-----------------------------------------------------------------------------",
    };
    String text;
    for (const String& line : lines) text += line + L"\r\n";
    for (int i = 0; i < Stack.Count(); ++i) {
        const TEurekaStackItem& item = Stack[i];
        text += L"|" + IntToHex(static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(item.Address)), 16) + L"|" +
                item.ModuleName + L"|" + item.UnitName + L"|" + item.ProcedureName + L"|" + IntToStr(item.Line) +
                L"|\r\n";
    }
    return StringToUtf8(text);
}

bool SaveEurekaScreenshot(const String& FileName)
{
    HWND window = GetActiveWindow();
    if (!window && Application && Application->MainForm() && Application->MainForm()->HandleAllocated())
        window = Application->MainForm()->HandleIfAllocated();
    if (!window || !IsWindowVisible(window)) return false;
    try {
        return TrySavePng(CaptureScreen(WindowScreenRect(window)), FileName);
    } catch (const Exception&) {
        return false;
    }
}

void CrashReporterStartup()
{
    StartTime = Now();
    ProcessedCount = 0;
    Active = true;
    SetApplicationExceptionReporter(&HandleApplicationException);
}

void CrashReporterCleanup()
{
    SetApplicationExceptionReporter(nullptr);
    Active = false;
    ReleaseStackResolver();
}

namespace {
const TModuleRegistration registration(TModulePlace::CrashReporter, &CrashReporterStartup, &CrashReporterCleanup);
}
