#include "Win32CL.h"

#include "Registry.h"
#include "WinHandles.h"

#include <objbase.h>

#include <memory>
#include <set>
#include <vector>

namespace {

const wchar_t* const DefaultTerminal = L"DEFAULT";
constexpr DWORD WtsCurrentSession = static_cast<DWORD>(-1);
constexpr int WtsClientNameClass = 10;

using WtsQuerySessionInformationFn = BOOL(WINAPI*)(HANDLE, DWORD, int, LPWSTR*, DWORD*);
using WtsFreeMemoryFn = void(WINAPI*)(void*);

// A text the system handed over with its size in bytes: read up to the first NUL, never past it.
String TextOfBuffer(const wchar_t* buffer, size_t maxChars)
{
    size_t length = 0;
    while (length < maxChars && buffer[length] != L'\0') ++length;
    return String(buffer, length);
}

String ClientNameFrom(HMODULE library)
{
    auto query = reinterpret_cast<WtsQuerySessionInformationFn>(
        reinterpret_cast<void*>(GetProcAddress(library, "WTSQuerySessionInformationW")));
    if (query == nullptr) return String();
    auto freeMemory =
        reinterpret_cast<WtsFreeMemoryFn>(reinterpret_cast<void*>(GetProcAddress(library, "WTSFreeMemory")));
    LPWSTR buffer = nullptr;
    DWORD bytes = 0;
    if (!query(nullptr, WtsCurrentSession, WtsClientNameClass, &buffer, &bytes) || buffer == nullptr) return String();
    String name;
    try {
        name = AnsiUpperCase(Trim(TextOfBuffer(buffer, bytes / sizeof(wchar_t))));
    } catch (...) {
        name.clear();
    }
    if (freeMemory != nullptr) freeMemory(buffer);
    return name;
}

String ComputerNameForTerminal()
{
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    if (!GetComputerNameW(buffer, &size)) return String();
    return AnsiUpperCase(Trim(String(buffer, size)));
}

// The executable file name (without folder) of each process, by process id.
template <typename Visit>
void ForEachProcess(Visit visit)
{
    const TFileHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
        if (!visit(entry)) return;
    }
}

struct WindowSearch {
    const std::set<DWORD>* ProcessIds;
    THandleFromExeName* Result;
};

BOOL CALLBACK FindWindowOfProcesses(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<WindowSearch*>(parameter);
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (search->ProcessIds->count(processId) == 0) return TRUE;
    search->Result->Handle = window;
    return FALSE;
}

}  // namespace

String TWin32CL::GetTerminal(const String& LoginTerminal) { return GetTerminal(LoginTerminal, L"wtsapi32.dll"); }

String TWin32CL::GetTerminal(const String& LoginTerminal, const String& ServicesLibrary)
{
    if (!LoginTerminal.empty()) return LoginTerminal;
    const TLibraryHandle library(LoadLibraryW(ServicesLibrary.c_str()));
    if (!library) return DefaultTerminal;
    String name = ClientNameFrom(library.Get());
    if (name.empty()) name = ComputerNameForTerminal();
    return name.empty() ? String(DefaultTerminal) : name;
}

String TWin32CL::GetUser()
{
    wchar_t buffer[256 + 1];
    DWORD size = 256 + 1;
    if (!GetUserNameW(buffer, &size)) return String();
    return TextOfBuffer(buffer, size);
}

String TWin32CL::GetCompName()
{
    wchar_t buffer[256];
    DWORD size = 256;
    if (!GetComputerNameW(buffer, &size)) return String();
    return String(buffer, size);
}

String TWin32CL::GetModuleName()
{
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return String();
        if (length < buffer.size()) return String(buffer.data(), length);
        buffer.resize(buffer.size() * 2);  // the name was cut: ask again with more room
    }
}

String TWin32CL::TempPath()
{
    std::vector<wchar_t> buffer(MAX_PATH + 1);
    DWORD length = GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    if (length > buffer.size()) {
        buffer.resize(length);
        length = GetTempPathW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    if (length == 0 || length > buffer.size()) return String();
    return TextOfBuffer(buffer.data(), length);
}

int TWin32CL::GetColorDepth()
{
    const TMemoryDC dc(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr));
    if (!dc) return 0;
    return GetDeviceCaps(dc.Get(), BITSPIXEL);
}

TVersionNumber TWin32CL::GetFileVersion(const String& AFileName)
{
    TVersionNumber version;
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(AFileName.c_str(), &ignored);
    if (size == 0) return version;
    std::vector<unsigned char> data(size);
    if (!GetFileVersionInfoW(AFileName.c_str(), 0, size, data.data())) return version;

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr &&
        length >= sizeof(VS_FIXEDFILEINFO)) {
        version.V1 = HIWORD(fixed->dwFileVersionMS);
        version.V2 = LOWORD(fixed->dwFileVersionMS);
        version.V3 = HIWORD(fixed->dwFileVersionLS);
        version.V4 = LOWORD(fixed->dwFileVersionLS);
    }

    WORD* translation = nullptr;
    if (!VerQueryValueW(data.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length) ||
        translation == nullptr || length < 2 * sizeof(WORD))
        return version;
    const String block = L"\\StringFileInfo\\" + Format(L"%4.4x%4.4x", {translation[0], translation[1]});
    auto readString = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT chars = 0;
        String path = block + L"\\" + name;
        if (!VerQueryValueW(data.data(), path.c_str(), reinterpret_cast<void**>(&text), &chars) || text == nullptr)
            return String();
        return TextOfBuffer(text, chars);
    };
    version.Comments = readString(L"Comments");
    version.SubVersionRevision = readString(L"SubVersion Revision");
    return version;
}

bool TWin32CL::SetEnvironmentVariable(const String& AName, const String& AValue, bool User)
{
    try {
        TRegistry registry(KEY_SET_VALUE);
        registry.SetRootKey(User ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE);
        if (!registry.OpenKey(
                User ? L"Environment" : L"System\\CurrentControlSet\\Control\\Session Manager\\Environment", true))
            return false;
        registry.WriteString(AName, AValue);
    } catch (const Exception&) {
        return false;
    }
    return ::SetEnvironmentVariableW(AName.c_str(), AValue.c_str()) != FALSE;
}

String TWin32CL::ExpandEnvironmentVars(const String& Str)
{
    std::vector<wchar_t> buffer(256);
    DWORD needed = ExpandEnvironmentStringsW(Str.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    if (needed > buffer.size()) {
        buffer.resize(needed);
        needed = ExpandEnvironmentStringsW(Str.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()));
    }
    if (needed == 0 || needed > buffer.size()) return Str;
    return TextOfBuffer(buffer.data(), needed);
}

bool TWin32CL::HasWriteAccess(const String& APath)
{
    const size_t separator = APath.find_last_of(L"\\:");
    const String folder = separator == String::npos ? String() : APath.substr(0, separator + 1);
    const String prefix = folder.empty() || folder.back() != L'\\' ? folder + L"\\" : folder;
    // The probe is created only when no file of its name exists, so nothing there is ever
    // truncated or deleted; a name that happens to exist is retried with a fresh GUID.
    for (int attempt = 0; attempt < 4; ++attempt) {
        GUID guid;
        if (CoCreateGuid(&guid) != S_OK) return false;
        const String probe = prefix + std::to_wstring(guid.Data1) + L".tmp";
        TFileHandle file(
            CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_TEMPORARY, nullptr));
        if (file) {
            file.Reset();
            DeleteFileW(probe.c_str());
            return true;
        }
        if (GetLastError() != ERROR_FILE_EXISTS) return false;
    }
    return false;
}

PROCESSENTRY32W TWin32CL::ProcessEntryFromHandle(HWND AHandle)
{
    PROCESSENTRY32W found{};
    DWORD processId = 0;
    if (GetWindowThreadProcessId(AHandle, &processId) == 0) return found;
    ForEachProcess([&](const PROCESSENTRY32W& entry) {
        if (entry.th32ProcessID != processId) return true;
        found = entry;
        return false;
    });
    return found;
}

HWND TWin32CL::HandleFromExeFileName(const String& AFileName)
{
    THandleFromExeName sought;
    sought.ExeFileName = AFileName;
    // One snapshot gives the processes running that executable; the first top-level window
    // owned by one of them is the answer.
    std::set<DWORD> processIds;
    ForEachProcess([&](const PROCESSENTRY32W& entry) {
        const String exe = ExtractFileName(TextOfBuffer(entry.szExeFile, MAX_PATH));
        if (SameText(exe, sought.ExeFileName)) processIds.insert(entry.th32ProcessID);
        return true;
    });
    if (processIds.empty()) return nullptr;
    WindowSearch search{&processIds, &sought};
    EnumWindows(FindWindowOfProcesses, reinterpret_cast<LPARAM>(&search));
    return sought.Handle;
}

bool TWin32CL::ForceForegroundWindow(HWND AHandle)
{
    if (!IsWindow(AHandle)) return false;
    if (GetForegroundWindow() == AHandle) return true;
    if (!SetForegroundWindow(AHandle)) {
        // Windows refuses the change to a thread that does not own the foreground; sharing the
        // input state of the foreground thread for the moment of the call grants it.
        const DWORD self = GetCurrentThreadId();
        const DWORD foreground = GetWindowThreadProcessId(GetForegroundWindow(), nullptr);
        if (foreground != 0 && foreground != self && AttachThreadInput(self, foreground, TRUE)) {
            SetForegroundWindow(AHandle);
            BringWindowToTop(AHandle);
            AttachThreadInput(self, foreground, FALSE);
        }
    }
    return GetForegroundWindow() == AHandle;
}

bool TWin32CL::IsDebuggerAttached() { return IsDebuggerPresent() != FALSE; }
