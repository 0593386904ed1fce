// Operates a running demo installer as an operator would, for a machine without a person at it:
//   DriveDemoInstaller [--timeout SECONDS]
// It finds the installer's window, chooses "Create new bak file", checks every option, clicks
// "Do it", waits for the box that ends the run, prints the window's memo and the box's text (in
// UTF-8; the box's text comes last and runs to the end of the output), and answers the box.
// Exit code 0 after "Finish.", 1 when the run ended otherwise or the window never showed, 2 for
// a wrong command line.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "InstallerWindow.h"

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

void PrintMemo(const std::vector<std::wstring>& lines)
{
    if (lines.empty()) return;
    Say(L"the window's memo:");
    for (const std::wstring& line : lines) Print(L"    " + line + L"\n");
}

int Usage()
{
    std::fputws(L"usage: DriveDemoInstaller [--timeout SECONDS]\n", stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    _setmode(_fileno(stdout), _O_BINARY);
    DWORD timeoutMs = 600 * 1000;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--timeout" && i + 1 < argc) {
            const long seconds = std::wcstol(argv[++i], nullptr, 10);
            if (seconds <= 0) return Usage();
            timeoutMs = static_cast<DWORD>(seconds) * 1000;
        } else {
            return Usage();
        }
    }

    Say(L"choosing \"Create new bak file\", checking every option and clicking \"Do it\"");
    const drive::RunResult run = drive::RunThroughWindow(timeoutMs);
    PrintMemo(run.memo);
    if (!run.said.empty())
        Say(L"the installer says: " + run.said);
    else if (!run.problem.empty())
        Say(run.problem);
    return run.finished ? 0 : 1;
}
