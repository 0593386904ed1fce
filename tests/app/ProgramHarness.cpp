/*
 * Runs the built installer as a process of its own on a rebuilt sample installation and collects
 * what it did. PrepareSample makes the sample and removes the traces of earlier runs; Run then
 * goes through Start, Drive and Close. Drive starts a second program that operates the installer's
 * window, and ReadDriverOutput turns its printed report into a TProgramRun, to which Close adds
 * later message boxes and whether the program ended. Afterwards a test can look at the databases,
 * the demo folder, the shortcut and the run marks. Layout is set by PrepareSample, so that has to
 * come before the methods that use it.
 */
#include "ProgramHarness.h"

#include "DefaultDbPassword.h"
#include "DemoFolderSteps.h"
#include "DemoSettings.h"
#include "FolderClaim.h"
#include "ServerLauncher.h"
#include "InstallerWindow.h"
#include "OwnDbPasswordKey.h"
#include "Registry.h"
#include "WinHandles.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

// These two texts and the headings below must match what the driving tool prints, word for word.
// BoxMarker itself begins with DriverPrefix, which is why the report is cut at the marker before
// its headings are read.
const wchar_t* const DriverPrefix = L"DriveDemoInstaller: ";
const wchar_t* const BoxMarker = L"DriveDemoInstaller: the installer says: ";

// The tools are expected in the same folder as the running test program.
String ProgramsFolder() { return ExtractFilePath(ParamStr(0)); }

struct TCaptured {
    // Stays at -1 if the pipe or the process cannot be made, so a caller that checks for 0 sees a
    // failure, with the reason in Output.
    DWORD ExitCode = static_cast<DWORD>(-1);
    String Output;  // line breaks as "\n"
};

// Runs a console program of the build to its end, its output (UTF-8) read back.
TCaptured RunToEnd(const String& commandLine)
{
    TCaptured captured;
    // The TRUE makes both pipe ends inheritable, which the child needs for its output handles.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) {
        captured.Output = L"no pipe for " + commandLine;
        return captured;
    }
    const TKernelHandle reader(readEnd);
    // Takes the reading end out of the inheritance again; the child gets only the end it writes
    // to.
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = writeEnd;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line it is given, so it gets a copy that can be
    // changed.
    String line = commandLine;
    const bool started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        ProgramsFolder().c_str(), &startup, &process);
    // Must come before the reading loop: the pipe reports its end only when the last writing
    // handle is closed, so with this copy open ReadFile would wait forever after the child has
    // ended.
    CloseHandle(writeEnd);
    if (!started) {
        captured.Output = L"could not start " + commandLine;
        return captured;
    }
    const TKernelHandle thread(process.hThread), program(process.hProcess);
    // The bytes are gathered first and decoded once at the end, because a read of 4096 bytes may
    // stop in the middle of a UTF-8 character.
    std::string bytes;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(readEnd, buffer, sizeof buffer, &read, nullptr) && read > 0) bytes.append(buffer, read);
    // Waiting comes after the output has been read. The other way round, a child that fills the
    // pipe would block on writing while this side waits for it to end.
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &captured.ExitCode);
    captured.Output = Utf8ToString(bytes);
    captured.Output.erase(std::remove(captured.Output.begin(), captured.Output.end(), L'\r'), captured.Output.end());
    return captured;
}

std::vector<String> LinesOf(const String& text)
{
    std::vector<String> lines;
    size_t start = 0;
    // A break at the end of the text adds no empty line, while empty lines in between are kept:
    // "a\n\nb\n" gives "a", "" and "b".
    while (start < text.size()) {
        size_t end = text.find(L'\n', start);
        if (end == String::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The driving tool's report: headings of its own ("DriveDemoInstaller: ...:"), each followed by
// its lines ("    " and the line); then the closing box's text, which runs to the end of its output.
void ReadDriverOutput(const String& output, TProgramRun& run)
{
    // Without a box the search gives npos, and the substr below then takes the whole output.
    const size_t box = output.find(BoxMarker);
    // Points at the list that the indented lines go into. It is null before the first heading and
    // after a heading that is not in the list below, so the lines there are skipped.
    std::vector<String>* section = nullptr;
    std::vector<String> moments;
    for (const String& line : LinesOf(output.substr(0, box))) {
        if (line.rfind(DriverPrefix, 0) == 0) {
            const String heading = line.substr(wcslen(DriverPrefix));
            section = heading == L"the window's memo:"     ? &run.Memo
                      : heading == L"the production list:" ? &run.ProductionList
                      : heading == L"the demo list:"       ? &run.DemoList
                      : heading == L"the moments of the memo's lines:" ? &moments
                                                           : nullptr;
            const String track = L"the icon track bar stands at ";
            if (StartsStr(track, heading)) run.IconPosition = StrToIntDef(heading.substr(track.size()), -1);
            // "ended the installer N ms after ...", "the box showed N ms after ..."
            for (const String moment : {L"ended the installer ", L"the box showed "}) {
                if (!StartsStr(moment, heading)) continue;
                // The number ends at the next blank: "the box showed 1500 ms after" gives 1500,
                // stored as 1.5 seconds.
                const size_t digits = heading.find(L' ', moment.size());
                run.Seconds = StrToIntDef(heading.substr(moment.size(), digits - moment.size()), 0) / 1000.0;
                if (moment == L"ended the installer ") run.Stopped = true;
            }
            if (EndsStr(L" was there when the box showed", heading)) run.FileAtBox = true;
        } else if (section && line.rfind(L"    ", 0) == 0) {
            section->push_back(line.substr(4));
        }
    }
    for (const String& line : moments) {
        // Splits at the first blank: "1200 Copying files" becomes 1200 and "Copying files". A line
        // with no blank gives its number and an empty text.
        const size_t blank = line.find(L' ');
        run.Moments.emplace_back(StrToIntDef(line.substr(0, blank), 0), blank == String::npos ? String() : line.substr(blank + 1));
    }
    if (box != String::npos) {
        String text = output.substr(box + wcslen(BoxMarker));
        // Takes off just the one break that ends the output; breaks within the box's text stay.
        if (!text.empty() && text.back() == L'\n') text.pop_back();
        run.Boxes.push_back(text);
    }
}

String BoxText(HWND box)
{
    String text = drive::TextOf(GetDlgItem(box, drive::MessageBoxTextId));
    // Carriage returns are removed here as they are in RunToEnd, so box texts from either source
    // compare equal.
    text.erase(std::remove(text.begin(), text.end(), L'\r'), text.end());
    return text;
}

// The top-level window of the process that shows the installer's form.
HWND FormOf(DWORD process)
{
    HWND form = nullptr;
    // Passing the last window found continues the search after it. Another process may show a
    // window with the same caption, so the owner decides and not the caption.
    while ((form = FindWindowExW(nullptr, form, nullptr, drive::InstallerCaption))) {
        DWORD owner = 0;
        GetWindowThreadProcessId(form, &owner);
        if (owner == process) return form;
    }
    return nullptr;
}

}  // namespace

String ProgramTest::SampleRoot() { return ExtractFileDir(sample::LayoutOf(sample::SampleOptions()).programFolder); }

String ProgramTest::CrashReportFile()
{
    wchar_t temp[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, temp);
    return IncludeTrailingPathDelimiter(temp) + L"Exception.htm";
}

// Drops the leading backslash of the settings key; PrepareSample puts it back for DeleteKey.
String ProgramTest::RunMarksKey() { return String(InstallerSettingsKey).substr(1) + L"\\Runs"; }

// Where the installer writes its desktop shortcut: the user's desktop as "Shell Folders" names it.
String ProgramTest::ShortcutFile()
{
    TRegistry registry(KEY_READ);
    // An empty result stands for a desktop that could not be read, and the callers then treat the
    // shortcut as not there.
    if (!registry.OpenKeyReadOnly(ShellFoldersKey())) return String();
    const String desktop = registry.ReadString(L"Desktop");
    return desktop.empty() ? String() : IncludeTrailingPathDelimiter(desktop) + DemoShortcutName;
}

TSampleServerStopped::TSampleServerStopped()
{
    // The folder comes from the default sample options and not from a test's Layout, so this does
    // not depend on PrepareSample having run.
    server::StopServer(StringToUtf8(sample::LayoutOf(sample::SampleOptions()).serverFolder));
}

void ProgramTest::SetUp() { PrepareSample(); }

void ProgramTest::TearDown() { server::StopServer(StringToUtf8(Layout.serverFolder)); }

void ProgramTest::PrepareSample(const std::vector<String>& sampleArguments)
{
    Layout = sample::LayoutOf(sample::SampleOptions());
    String command = L"\"" + ProgramsFolder() + L"MakeSampleInstallation.exe\" --rebuild";
    // Arguments are added as they are, so a caller must itself quote one that holds a blank.
    for (const String& argument : sampleArguments) command += L" " + argument;
    const TCaptured made = RunToEnd(command);
    // A failed build ends PrepareSample here with the tool's output as the message, before
    // anything is removed.
    ASSERT_EQ(made.ExitCode, 0u) << made.Output.c_str();
    // A run's mark names the sample's server, which is rebuilt: a mark of an earlier test would
    // reach the next start.
    TRegistry().DeleteKey(L"\\" + RunMarksKey());
    // The parent of the demo program folder, C:\Hotel\Demo, is removed whole. Errors are ignored,
    // so a folder that cannot be removed does not stop the test here.
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(ExtractFileDir(ExcludeTrailingPathDelimiter(DemoFolder()))),
                                ignored);
    if (const String link = ShortcutFile(); !link.empty()) DeleteFileW(link.c_str());
}

TProgramRun ProgramTest::Run(const std::vector<String>& driveArguments) const
{
    TStartedProgram program = Start();
    // Start has already recorded the failure, so an empty result is enough here.
    if (!program.Process) return TProgramRun();
    TProgramRun run = Drive(program, driveArguments);
    Close(program, run);
    return run;
}

TStartedProgram ProgramTest::Start() const
{
    TStartedProgram program;
    // As a person starts it: the program file itself, in the production folder.
    String commandLine = L"\"" + Layout.programFolder + L"\\DemoInstaller.exe\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    auto start = [&] {
        return CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                              Layout.programFolder.c_str(), &startup, &process) != FALSE;
    };
    bool started = start();
    if (!started && GetLastError() == ERROR_INTERNAL_ERROR) {
        // Wine's new process ended before it had started (seen now and then on a busy machine):
        // none of the program ran, so it is started once more, and that is named on the output
        // in the words the summary of scripts/test lists second starts by.
        std::fprintf(stderr,
                     "program harness: second start of DemoInstaller.exe: its process ended before it had started "
                     "(error %lu)\n",
                     static_cast<unsigned long>(ERROR_INTERNAL_ERROR));
        started = start();
    }
    if (!started) {
        ADD_FAILURE() << "could not start " << commandLine.c_str() << ": error " << GetLastError();
        return program;
    }
    // The thread handle is not needed. The process handle is kept, and while it is open Windows
    // does not give the process id to another program, so the id stays good for Drive and Close.
    CloseHandle(process.hThread);
    program.Process = TKernelHandle(process.hProcess);
    program.Id = process.dwProcessId;
    return program;
}

String ProgramTest::PicturesFolder()
{
    wchar_t folder[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableW(L"QV_TEST_PICTURES", folder, MAX_PATH);
    // For a value that does not fit, the call returns the size it would need, which is at least
    // MAX_PATH. Such a value therefore counts as not set, like an absent one.
    return length > 0 && length < MAX_PATH ? IncludeTrailingPathDelimiter(folder) : String();
}

TProgramRun ProgramTest::Drive(const TStartedProgram& program, const std::vector<String>& driveArguments) const
{
    TProgramRun run;
    // The driving tool finds the installer by its process id, so another installer window on the
    // same desktop is not mistaken for it.
    String driver = L"\"" + ProgramsFolder() + L"DriveDemoInstaller.exe\" --timeout 90 --process " +
                    IntToStr(static_cast<int>(program.Id));
    for (const String& argument : driveArguments) driver += L" \"" + argument + L"\"";
    if (const String pictures = PicturesFolder(); !pictures.empty()) {
        // Counts on through the whole test program, so two runs within one test do not write the
        // same picture file.
        static int number = 0;
        driver += L" --box-picture \"" + pictures +
                  Utf8ToString(::testing::UnitTest::GetInstance()->current_test_info()->name()) + L"-" +
                  IntToStr(++number) + L".png\"";
    }
    const TCaptured driven = RunToEnd(driver);
    run.DriverExitCode = static_cast<int>(driven.ExitCode);
    run.Output = driven.Output;
    ReadDriverOutput(driven.Output, run);
    // Needs exit code 0 and exactly one box saying "Finish.". It is settled before Close looks for
    // further boxes, so a later one appears in Boxes without changing this value.
    run.Finished = run.DriverExitCode == 0 && run.Boxes == std::vector<String>{L"Finish."};
    return run;
}

void ProgramTest::Close(TStartedProgram& program, TProgramRun& run) const
{
    const HANDLE process = program.Process.Get();
    // Boxes that follow the one the driving tool answered, each answered in turn.
    for (int quiet = 0; quiet < 5 && WaitForSingleObject(process, 0) == WAIT_TIMEOUT; ++quiet) {
        Sleep(200);
        if (HWND box = drive::BoxOf(program.Id)) {
            run.Boxes.push_back(BoxText(box));
            // Posted rather than sent, so this side does not wait inside the installer's handling
            // of the click. The loop below waits until the box has gone, or the same box would be
            // recorded twice.
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            while (IsWindow(box) && IsWindowVisible(box)) Sleep(50);
            quiet = 0;
        }
    }
    if (HWND form = FormOf(program.Id)) PostMessageW(form, WM_CLOSE, 0, 0);
    // The installer gets 30 seconds to close by itself. ProgramEnded stays false if it had to be
    // stopped, even when stopping it worked.
    run.ProgramEnded = WaitForSingleObject(process, 30 * 1000) == WAIT_OBJECT_0;
    if (!run.ProgramEnded) {
        TerminateProcess(process, 1);
        // A process still alive holds its files (the server's databases): the test's next step
        // would meet its locks, so the test stops here and says why.
        if (WaitForSingleObject(process, 30 * 1000) != WAIT_OBJECT_0)
            ADD_FAILURE() << "the program (process " << program.Id << ") did not end within 30 s of being stopped";
    }
    // Closes the handle, so this TStartedProgram cannot be driven or closed again.
    program.Process.Reset();
}

bool ProgramTest::WaitForInstallerSessionsToEnd(std::chrono::seconds patience) const
{
    String password;
    EXPECT_TRUE(TryReadDefaultDbPassword(password));
    const auto session = server::ConnectToFolder(StringToUtf8(Layout.serverFolder), {},
                                                 {sample::SampleLogin, StringToUtf8(password), "", "TEST", "Harness"});
    const auto until = std::chrono::steady_clock::now() + patience;
    for (;;) {
        // Stays -1 when the query gives no rows, so that a round without an answer is not taken
        // for zero sessions.
        int64_t sessions = -1;
        for (const auto& r : engine::Collect(*session->Execute(
                 "SELECT COUNT(*) FROM master..sysprocesses WHERE RTRIM(program_name) = 'DemoInstaller'")))
            if (r.item == engine::Batch::Item::ResultSet && !r.rows.empty()) sessions = r.rows[0][0].AsInt();
        if (sessions == 0) return true;
        // The time is checked after the query, so the sessions are counted at least once even with
        // a patience of zero.
        if (std::chrono::steady_clock::now() > until) return false;
        Sleep(100);
    }
}

TSampleRows ProgramTest::Sql(const std::string& database, const std::string& sql) const
{
    String password;
    EXPECT_TRUE(TryReadDefaultDbPassword(password));
    return SampleSql(StringToUtf8(Layout.serverFolder), StringToUtf8(password), database, sql);
}

std::vector<std::string> ProgramTest::Databases() const
{
    std::vector<std::string> names;
    for (const auto& row : Sql("", "SELECT name FROM master..sysdatabases")) names.push_back(row[0].AsText());
    // Sorted, so that tests can compare the list without depending on the order the server
    // returns.
    std::sort(names.begin(), names.end());
    return names;
}

String ProgramTest::DemoFolder() { return L"C:\\Hotel\\Demo\\ExeFiles\\"; }

std::vector<String> ProgramTest::DemoFolderEntries() const
{
    std::vector<String> names;
    std::error_code error;
    // With the error code given, a folder that does not exist yields an empty list instead of an
    // exception. Subfolders are listed by name but not entered.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(DemoFolder()), error))
        names.push_back(entry.path().filename().wstring());
    std::sort(names.begin(), names.end());
    return names;
}

String ProgramTest::DemoConnectionValue(const String& key) const
{
    // Windows matches the file's name without regard to case, as the suite's programs do.
    wchar_t value[1024] = {};
    // An absent file, section or key gives the empty default, which a caller cannot tell from an
    // empty value.
    GetPrivateProfileStringW(L"Database", key.c_str(), L"", value, 1024, (DemoFolder() + DemoUserIdFileName).c_str());
    return value;
}

std::optional<TLinkInfo> ProgramTest::Shortcut() const
{
    const String link = ShortcutFile();
    if (link.empty() || GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) return std::nullopt;
    return ReadLink(link);
}

int ProgramTest::RunMarkCount()
{
    TRegistry registry(KEY_READ);
    // No key means that no run has left a mark, hence 0. Otherwise each subkey counts as one mark.
    if (!registry.OpenKeyReadOnly(String(InstallerSettingsKey) + L"\\Runs")) return 0;
    TStringList keys;
    registry.GetKeyNames(keys);
    return keys.Count();
}

std::vector<std::string> ProgramTest::ListedDatabases() const
{
    std::vector<std::string> listed;
    for (const std::string& name : Databases()) {
        std::string quoted;
        // Doubles a closing bracket so that the name stays one identifier: a]b is asked for as
        // [a]]b].
        for (const char c : name) quoted += c == ']' ? std::string("]]") : std::string(1, c);
        // A database counts as listed if it has an object named HotelSetup, which leaves out the
        // system databases that lack one.
        if (Count("", "SELECT COUNT(*) FROM [" + quoted + "]..sysobjects WHERE name = 'HotelSetup'") > 0)
            listed.push_back(name);
    }
    return listed;
}
