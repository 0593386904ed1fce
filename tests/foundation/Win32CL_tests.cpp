/*
 * Runs TWin32CL against the live system and compares its answers with direct Windows calls or with
 * fixtures the tests set up. Helpers make scratch folders, set variables for a limited time and
 * start a probe program, which has to stand next to the test executable, as the fake services
 * library must be loadable by name. Several tests change state outside their own objects, such as
 * the registry, the temp folder and the foreground window, and undo it at their end.
 */
#include "Win32CL.h"

#include "FoundationTestWindows.h"
#include "WinHandles.h"
#include "gitrev.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <vector>

namespace {

// On success GetComputerNameW sets size to the length without the terminator, so exactly the name
// is copied. Trimming and upper-casing give the form in which GetTerminal is expected to answer.
String ComputerNameUpper()
{
    wchar_t buffer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
    EXPECT_TRUE(GetComputerNameW(buffer, &size));
    return AnsiUpperCase(Trim(String(buffer, size)));
}

// Sets or removes an environment variable of this process for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const wchar_t* name, std::optional<String> value) : FName(name)
    {
        // A null value removes the variable, which differs from setting it to an empty string; the
        // terminal cases rely on both.
        SetEnvironmentVariableW(FName, value ? value->c_str() : nullptr);
    }
    // The variable is removed, not put back to an earlier value, so use this only for names that
    // are otherwise unset.
    ~ScopedVariable() { SetEnvironmentVariableW(FName, nullptr); }

private:
    // Only the pointer is kept, so the name must outlive the object; a string literal does.
    const wchar_t* FName;
};

// The result ends in a backslash, so callers append file names directly. A folder left from an
// earlier run is simply reused, because the result of the creation is not looked at.
String FolderOfTest(const wchar_t* name)
{
    String folder = TWin32CL::TempPath() + name + L"\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

std::vector<String> FilesIn(const String& folder)
{
    std::vector<String> names;
    WIN32_FIND_DATAW data;
    const TFindHandle find(FindFirstFileW((folder + L"*").c_str(), &data));
    if (!find) return names;
    // FindFirstFileW has already filled data with the first entry, so the body must run before
    // FindNextFileW overwrites it.
    do {
        if (String(data.cFileName) != L"." && String(data.cFileName) != L"..") names.push_back(data.cFileName);
    } while (FindNextFileW(find.Get(), &data));
    return names;
}

TEST(Win32CL, TerminalNameComesFromLoginThenClientThenComputer)
{
    const String computer = ComputerNameUpper();
    // A login name wins unchanged. Without one, the client name is trimmed and upper-cased, so "
    // client-7 " becomes "CLIENT-7". An empty client name, a failed call or a library that loads
    // without offering the call falls back to the computer name, and only a library that cannot be
    // loaded gives "DEFAULT".
    struct Case {
        const wchar_t* Login;
        const wchar_t* Library;
        std::optional<String> ClientName;  // what the fake library answers; none: the call fails
        String Expected;
    } cases[] = {
        {L"Kasse 3", L"fake_services.dll", String(L"client-7"), L"Kasse 3"},
        {L"", L"fake_services.dll", String(L"  client-7 "), L"CLIENT-7"},
        {L"", L"fake_services.dll", String(L""), computer},
        {L"", L"fake_services.dll", std::nullopt, computer},
        {L"", L"kernel32.dll", std::nullopt, computer},
        {L"", L"no_such_services.dll", std::nullopt, L"DEFAULT"},
    };
    for (const Case& c : cases) {
        // Scoped to one pass, so no client name leaks into the next case.
        ScopedVariable client(L"FAKE_WTS_CLIENT", c.ClientName);
        EXPECT_EQ(TWin32CL::GetTerminal(c.Login, c.Library), c.Expected) << c.Library << " " << c.Login;
    }

    const TLibraryHandle fake(LoadLibraryW(L"fake_services.dll"));
    ASSERT_TRUE(fake);
    // The cast goes through void* because GetProcAddress returns a generic function type. The
    // pointer is valid only while fake keeps the library loaded.
    auto outstanding = reinterpret_cast<long (*)()>(
        reinterpret_cast<void*>(GetProcAddress(fake.Get(), "FakeServicesOutstandingBuffers")));
    ASSERT_NE(outstanding, nullptr);
    EXPECT_EQ(outstanding(), 0) << "every client-name buffer is given back";
}

TEST(Win32CL, TerminalNameOfALocalSessionIsTheComputerName)
{
    EXPECT_EQ(TWin32CL::GetTerminal(L""), ComputerNameUpper());
}

TEST(Win32CL, NamesOfUserComputerModuleAndTempFolder)
{
    wchar_t user[257];
    DWORD userSize = 257;
    ASSERT_TRUE(GetUserNameW(user, &userSize));
    EXPECT_EQ(TWin32CL::GetUser(), String(user));

    wchar_t computer[MAX_COMPUTERNAME_LENGTH + 1];
    DWORD computerSize = MAX_COMPUTERNAME_LENGTH + 1;
    ASSERT_TRUE(GetComputerNameW(computer, &computerSize));
    EXPECT_EQ(TWin32CL::GetCompName(), String(computer));

    // The comparison ignores case, but renaming the test executable means changing this literal.
    EXPECT_TRUE(SameText(ExtractFileName(TWin32CL::GetModuleName()), L"foundation_win32cl_tests.exe"));
    EXPECT_TRUE(FileExists(TWin32CL::GetModuleName()));

    const String temp = TWin32CL::TempPath();
    ASSERT_FALSE(temp.empty());
    EXPECT_EQ(temp.back(), L'\\');
    EXPECT_TRUE(DirectoryExists(temp));
}

TEST(Win32CL, ColorDepthIsTheDisplays)
{
    // A null window asks for the device context of the screen, which must be released after the
    // query.
    HDC screen = GetDC(nullptr);
    const int expected = GetDeviceCaps(screen, BITSPIXEL);
    ReleaseDC(nullptr, screen);
    EXPECT_GT(expected, 0);
    EXPECT_EQ(TWin32CL::GetColorDepth(), expected);
}

TEST(Win32CL, FileVersionOfOwnExecutableAndOfFilesWithoutOne)
{
    const String plain = TWin32CL::TempPath() + L"win32cl_no_version.txt";
    // The unnamed stream closes at the end of this statement, so the file is complete and no
    // longer open when its version is read and when it is deleted.
    std::ofstream(plain.c_str()) << "no version resource here";

    // The revision macro must be a string literal: placed next to a wide literal it is joined to
    // it and becomes wide. A file without a version resource and a missing file both yield zeros
    // and empty strings.
    struct Case {
        String File;
        uint16_t V1, V2, V3, V4;
        String Comments, Revision;
    } cases[] = {
        {TWin32CL::GetModuleName(), QV_VERSION_MAJOR, QV_VERSION_MINOR, QV_VERSION_PATCH, 0,
         L"Built from revision " QV_GIT_REVISION, L"" QV_GIT_REVISION},
        {ExtractFilePath(TWin32CL::GetModuleName()) + L"win32cl_debugger_probe.exe", 1, 2, 3, 4, L"Version fixture",
         L"r1234"},
        {plain, 0, 0, 0, 0, L"", L""},
        {TWin32CL::TempPath() + L"win32cl_missing.exe", 0, 0, 0, 0, L"", L""},
    };
    for (const Case& c : cases) {
        const TVersionNumber version = TWin32CL::GetFileVersion(c.File);
        EXPECT_EQ(version.V1, c.V1) << c.File;
        EXPECT_EQ(version.V2, c.V2) << c.File;
        EXPECT_EQ(version.V3, c.V3) << c.File;
        EXPECT_EQ(version.V4, c.V4) << c.File;
        EXPECT_EQ(version.Comments, c.Comments) << c.File;
        EXPECT_EQ(version.SubVersionRevision, c.Revision) << c.File;
    }
    DeleteFileW(plain.c_str());
}

TEST(Win32CL, EnvironmentVariableIsStoredAndVisibleAtOnce)
{
    const wchar_t* name = L"QV_WIN32CL_TEST";
    struct Store {
        bool User;
        HKEY Root;
        const wchar_t* Key;
    } stores[] = {
        {true, HKEY_CURRENT_USER, L"Environment"},
        {false, HKEY_LOCAL_MACHINE, L"System\\CurrentControlSet\\Control\\Session Manager\\Environment"},
    };
    for (const Store& store : stores) {
        // The two values differ, so the second pass cannot succeed on what the first left in the
        // process environment.
        const String value = store.User ? L"for the user" : L"for the machine";
        ASSERT_TRUE(TWin32CL::SetEnvironmentVariable(name, value, store.User)) << store.Key;
        EXPECT_EQ(GetEnvironmentVariable(name), value);
        wchar_t stored[64];
        // The size counts bytes, not characters: 64 wide characters of two bytes make 128. On
        // return it holds the bytes written.
        DWORD bytes = sizeof(stored);
        ASSERT_EQ(RegGetValueW(store.Root, store.Key, name, RRF_RT_REG_SZ, nullptr, stored, &bytes), ERROR_SUCCESS);
        EXPECT_EQ(String(stored), value);
        // Deleting the registry value leaves the process's own copy in place, which is why that is
        // removed separately after the loop.
        RegDeleteKeyValueW(store.Root, store.Key, name);
    }
    SetEnvironmentVariableW(name, nullptr);
}

TEST(Win32CL, EnvironmentReferencesAreExpanded)
{
    const String value(300, L'v');  // longer than the first expansion buffer
    SetEnvironmentVariableW(L"QV_WIN32CL_LONG", value.c_str());
    // A reference to an unset variable stays in the text as written, percent signs included. The
    // long case must return all 302 characters.
    struct Case {
        const wchar_t* Text;
        String Expected;
    } cases[] = {
        {L"%QV_WIN32CL_LONG%\\x", value + L"\\x"},
        {L"%QV_WIN32CL_NOT_SET%", L"%QV_WIN32CL_NOT_SET%"},
        {L"plain", L"plain"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(TWin32CL::ExpandEnvironmentVars(c.Text), c.Expected) << c.Text;
    SetEnvironmentVariableW(L"QV_WIN32CL_LONG", nullptr);
}

TEST(Win32CL, WriteAccessProbesTheFolderAndLeavesNothingBehind)
{
    const String folder = FolderOfTest(L"win32cl_write_access");
    const String existing = folder + L"existing.txt";
    std::ofstream(existing.c_str()) << "keep me";

    struct Case {
        String Path;
        bool Expected;
    } cases[] = {
        {folder, true},
        {existing, true},  // only the folder part counts
        {folder + L"missing\\", false},
        {L"Q:\\no\\such\\drive\\", false},
    };
    for (const Case& c : cases) EXPECT_EQ(TWin32CL::HasWriteAccess(c.Path), c.Expected) << c.Path;
    // A folder nobody may write into, not even an administrator: the process file system of
    // the machine Wine runs on.
    if (DirectoryExists(L"Z:\\proc\\self")) {
        EXPECT_FALSE(TWin32CL::HasWriteAccess(L"Z:\\proc\\"));
    }

    // The exact comparison shows that the probing removed whatever it created and added nothing to
    // the folder.
    EXPECT_EQ(FilesIn(folder), std::vector<String>{L"existing.txt"});
    std::ifstream kept(existing.c_str());
    std::string content;
    std::getline(kept, content);
    EXPECT_EQ(content, "keep me");
    // The file must be closed before it can be deleted, and RemoveDirectoryW succeeds only on an
    // empty folder.
    kept.close();
    DeleteFileW(existing.c_str());
    RemoveDirectoryW(folder.c_str());
}

TEST(Win32CL, ProcessAndWindowOfAnExecutable)
{
    HWND window = CreateTestWindow(L"Win32CL process test", WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    const String exeName = ExtractFileName(TWin32CL::GetModuleName());

    const PROCESSENTRY32W entry = TWin32CL::ProcessEntryFromHandle(window);
    EXPECT_EQ(entry.th32ProcessID, GetCurrentProcessId());
    EXPECT_TRUE(SameText(ExtractFileName(entry.szExeFile), exeName));

    // A handle that belongs to no window must give an empty entry: process id 0 and no file name.
    const PROCESSENTRY32W none = TWin32CL::ProcessEntryFromHandle(reinterpret_cast<HWND>(0x7FFF0001));
    EXPECT_EQ(none.th32ProcessID, 0u);
    EXPECT_EQ(none.szExeFile[0], L'\0');

    // The upper-cased name checks that case is ignored. The process may own several windows, so
    // the owner's process id is compared and not the handle.
    HWND found = TWin32CL::HandleFromExeFileName(UpperCase(exeName));
    ASSERT_NE(found, nullptr);
    DWORD owner = 0;
    GetWindowThreadProcessId(found, &owner);
    EXPECT_EQ(owner, GetCurrentProcessId());
    EXPECT_EQ(TWin32CL::HandleFromExeFileName(L"no_such_program.exe"), nullptr);
    DestroyWindow(window);
}

TEST(Win32CL, ForegroundWindowIsForcedAndReported)
{
    HWND first = CreateTestWindow(L"Win32CL first", WS_OVERLAPPEDWINDOW);
    HWND second = CreateTestWindow(L"Win32CL second", WS_OVERLAPPEDWINDOW);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The third step returns to a window that has already lost the foreground once.
    for (HWND target : {first, second, first}) {
        EXPECT_TRUE(TWin32CL::ForceForegroundWindow(target));
        EXPECT_EQ(GetForegroundWindow(), target);
    }
    DestroyWindow(second);
    // The handle is stale by now, so the call has to report failure.
    EXPECT_FALSE(TWin32CL::ForceForegroundWindow(second));
    DestroyWindow(first);
}

// Runs the debugger probe, optionally as its debugger, and answers its exit code.
DWORD RunDebuggerProbe(bool debugged)
{
    String command = ExtractFilePath(TWin32CL::GetModuleName()) + L"win32cl_debugger_probe.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Exit codes 99 (not started) and 98 (no exit code read) stay apart from the 0 and 1 that the
    // test expects of the probe.
    if (!CreateProcessW(command.c_str(), nullptr, nullptr, nullptr, FALSE, debugged ? DEBUG_ONLY_THIS_PROCESS : 0,
                        nullptr, nullptr, &startup, &process))
        return 99;
    const TKernelHandle processHandle(process.hProcess), threadHandle(process.hThread);
    if (debugged) {
        // The probe stands still after each event until ContinueDebugEvent is called, so that call
        // also follows the exit event that ends the loop. A wait that fails or passes 60 seconds
        // leaves the loop.
        for (bool running = true; running;) {
            DEBUG_EVENT event;
            if (!WaitForDebugEvent(&event, 60000)) break;
            // Breakpoints, such as the one Windows raises when a debugged process starts, are
            // continued as handled. Any other exception goes back to the probe's own handlers.
            DWORD status = DBG_CONTINUE;
            // The debugger owns the image files the events hand over.
            if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT)
                TKernelHandle(event.u.CreateProcessInfo.hFile);
            else if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT)
                TKernelHandle(event.u.LoadDll.hFile);
            else if (event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT &&
                     event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                status = DBG_EXCEPTION_NOT_HANDLED;
            else if (event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT)
                running = false;
            ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        }
    }
    // The exit code is final only once the process has ended, so the wait comes first.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD exitCode = 98;
    GetExitCodeProcess(process.hProcess, &exitCode);
    return exitCode;
}

TEST(Win32CL, DebuggerIsSeenOnlyWhenAttached)
{
    EXPECT_FALSE(TWin32CL::IsDebuggerAttached());  // the tests run without a debugger
    // The probe reports through its exit code: 0 without a debugger, 1 with one.
    EXPECT_EQ(RunDebuggerProbe(false), 0u);
    EXPECT_EQ(RunDebuggerProbe(true), 1u);
}

}  // namespace
