// Operates a running demo installer as an operator would, for a machine without a person at it:
//   DriveDemoInstaller [--timeout SECONDS] [--process ID] [--list]
//                      [--backup FILE] [--demo NAME] [--demo-folder FOLDER]
//                      [--stop-after MILLISECONDS] [--file-at-box FILE] [--screenshot FILE] [--moments]
//                      [--retype-demo NAME] [--production-folder FOLDER] [--box-picture FILE]
// It finds the installer's window (of process ID, with --process), chooses "Create new bak file"
// (with --backup: "Use existing bak file" and FILE), types the demo database's NAME and the demo
// program FOLDER when given, checks every option, clicks "Do it", waits for the box that ends the
// run, prints the window's memo, how long after the click the box showed and the box's text (in
// UTF-8; the box's text comes last and runs to the end of the output), and answers the box.
//   --list          only reads the window as it came up: prints its production and demo lists and
//                   its memo, and leaves the window open.
//   --stop-after    ends the installer's process that long after "Do it" (as the task manager
//                   would) unless a box has ended the run before; prints the memo seen by then.
//   --file-at-box   says whether FILE is there at the moment the closing box shows.
//   --screenshot    saves a picture of the installer's window (its frame included, as a crash
//                   report takes one) as the PNG file FILE once the run has ended and its box is
//                   answered.
//   --moments       prints, after the memo, the moment after "Do it" at which each memo line was
//                   first seen (the installer answers between its steps).
//   --retype-demo   types NAME as the demo database once the run has begun, between its steps.
//   --production-folder  types FOLDER as the production program folder.
//   --box-picture   saves a picture of the closing box as the PNG file FILE before answering it.
// Exit code 0 after "Finish.", after reading the lists, or after the stop asked for; 1 when the
// run ended otherwise or the window never showed; 2 for a wrong command line.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "InstallerWindow.h"
#include "Screenshot.h"

namespace {

// Output in UTF-8, so memo lines and box texts in any script arrive whole, also through a pipe.
void Print(const std::wstring& text)
{
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), length, nullptr, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

void Say(const std::wstring& line) { Print(L"DriveDemoInstaller: " + line + L"\n"); }

// A heading and its lines, each indented by four blanks.
void PrintLines(const std::wstring& heading, const std::vector<std::wstring>& lines)
{
    if (lines.empty()) return;
    Say(heading);
    for (const std::wstring& line : lines) Print(L"    " + line + L"\n");
}

void PrintMemo(const std::vector<std::wstring>& lines) { PrintLines(L"the window's memo:", lines); }

int Usage()
{
    std::fputws(L"usage: DriveDemoInstaller [--timeout SECONDS] [--process ID] [--list]\n"
                L"                          [--backup FILE] [--demo NAME] [--demo-folder FOLDER]\n"
                L"                          [--stop-after MILLISECONDS] [--file-at-box FILE] [--screenshot FILE] [--moments]\n"
                L"                          [--retype-demo NAME] [--production-folder FOLDER] [--box-picture FILE]\n",
                stderr);
    return 2;
}

// The installer's window as it stands on the screen, once its box is gone and it has painted.
bool SaveWindowPicture(DWORD process, const std::wstring& file)
{
    const HWND form = drive::WaitForWindow(5000, process);
    if (!form) return false;
    DWORD owner = 0;
    GetWindowThreadProcessId(form, &owner);
    for (int i = 0; i < 50 && drive::BoxOf(owner); ++i) Sleep(100);
    RedrawWindow(form, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(form, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &answer);
    return TrySavePng(CaptureScreen(WindowScreenRect(form)), file);
}

// A positive whole number, or 0 for anything else.
long Positive(const wchar_t* text)
{
    wchar_t* end = nullptr;
    const long value = std::wcstol(text, &end, 10);
    return end && *end == L'\0' && value > 0 ? value : 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    DWORD timeoutMs = 600 * 1000;
    bool listOnly = false;
    std::wstring screenshot;
    bool moments = false;
    drive::RunChoices choices;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        const bool valued = i + 1 < argc;
        if (arg == L"--list") {
            listOnly = true;
        } else if (arg == L"--moments") {
            moments = true;
        } else if (!valued) {
            return Usage();
        } else if (arg == L"--timeout" || arg == L"--process" || arg == L"--stop-after") {
            const long value = Positive(argv[++i]);
            if (value == 0) return Usage();
            if (arg == L"--timeout")
                timeoutMs = static_cast<DWORD>(value) * 1000;
            else if (arg == L"--process")
                choices.process = static_cast<DWORD>(value);
            else
                choices.stopAfterMs = static_cast<DWORD>(value);
        } else if (arg == L"--backup") {
            choices.backupFile = argv[++i];
        } else if (arg == L"--demo") {
            choices.demoName = argv[++i];
        } else if (arg == L"--demo-folder") {
            choices.demoFolder = argv[++i];
        } else if (arg == L"--box-picture") {
            const std::wstring file = argv[++i];
            choices.atBox = [file](HWND box) {
                if (!TrySavePng(CaptureScreen(WindowScreenRect(box)), file)) Say(L"could not save the box's picture as " + file);
            };
        } else if (arg == L"--production-folder") {
            choices.productionFolder = argv[++i];
        } else if (arg == L"--retype-demo") {
            choices.retypedDemoName = argv[++i];
        } else if (arg == L"--file-at-box") {
            choices.fileAtBox = argv[++i];
        } else if (arg == L"--screenshot") {
            screenshot = argv[++i];
        } else {
            return Usage();
        }
    }

    if (listOnly) {
        const drive::ListResult lists = drive::ReadLists(choices.process);
        if (!lists.shown) {
            Say(lists.problem);
            return 1;
        }
        Say(L"the lists as the window came up");
        PrintLines(L"the production list:", lists.production);
        PrintLines(L"the demo list:", lists.demo);
        PrintMemo(lists.memo);
        if (lists.iconPosition >= 0) Say(L"the icon track bar stands at " + std::to_wstring(lists.iconPosition));
        return 0;
    }

    Say(std::wstring(L"choosing ") +
        (choices.backupFile.empty() ? L"\"Create new bak file\"" : L"\"Use existing bak file\" " + choices.backupFile) +
        (choices.demoName.empty() ? L"" : L", the demo database " + choices.demoName) +
        (choices.demoFolder.empty() ? L"" : L", the demo folder " + choices.demoFolder) +
        L", checking every option and clicking \"Do it\"");
    const drive::RunResult run =
        moments ? drive::RunThroughWindow(timeoutMs, choices, [](double, const std::wstring&) {})
                : drive::RunThroughWindow(timeoutMs, choices);
    PrintMemo(run.memo);
    std::vector<std::wstring> seen;
    for (const auto& [at, line] : run.moments) seen.push_back(std::to_wstring(static_cast<long>(at * 1000)) + L" " + line);
    PrintLines(L"the moments of the memo's lines:", seen);
    if (run.stopped) {
        Say(L"ended the installer " + std::to_wstring(static_cast<long>(run.seconds * 1000)) +
            L" ms after \"Do it\"");
        return 0;
    }
    if (run.seconds > 0)
        Say(L"the box showed " + std::to_wstring(static_cast<long>(run.seconds * 1000)) + L" ms after \"Do it\"");
    if (!choices.fileAtBox.empty() && !run.said.empty())
        Say(choices.fileAtBox + (run.fileAtBox ? L" was there" : L" was not there") + L" when the box showed");
    if (!screenshot.empty())
        Say((SaveWindowPicture(choices.process, screenshot) ? L"saved the window's picture as "
                                                             : L"could not save the window's picture as ") +
            screenshot);
    if (!run.said.empty())
        Say(L"the installer says: " + run.said);
    else if (!run.problem.empty())
        Say(run.problem);
    return run.finished ? 0 : 1;
}
