// Operates a running demo installer as an operator would, for a machine without a person at it:
//   DriveDemoInstaller [--timeout SECONDS]
// It finds the installer's window, chooses "Create new bak file", checks every option, clicks
// "Do it", waits for the box that ends the run, prints the box's text and the window's memo,
// and answers the box. Exit code 0 after "Finish.", 1 when the run ended otherwise or the
// window never showed, 2 for a wrong command line.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* InstallerCaption = L"Demo installer";
constexpr int MessageBoxTextId = 0xFFFF;  // the static control that holds a message box's text

void Say(const std::wstring& line)
{
    std::fputws((L"DriveDemoInstaller: " + line + L"\n").c_str(), stdout);
    std::fflush(stdout);
}

std::wstring TextOf(HWND window)
{
    // WM_GETTEXT is carried across processes by the system, also for edit controls.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

std::vector<HWND> Descendants(HWND parent)
{
    std::vector<HWND> found;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

HWND ButtonNamed(HWND form, const std::wstring& caption)
{
    for (HWND child : Descendants(form))
        if (_wcsicmp(ClassOf(child).c_str(), L"Button") == 0 && TextOf(child) == caption)
            return child;
    return nullptr;
}

HWND Memo(HWND form)
{
    for (HWND child : Descendants(form))
        if (_wcsicmp(ClassOf(child).c_str(), L"Edit") == 0 && (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE))
            return child;
    return nullptr;
}

// A message box of the installer's process, once one is shown.
HWND BoxOf(DWORD process)
{
    struct Search {
        DWORD process;
        HWND box;
    } search{process, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->process && IsWindowVisible(window) && ClassOf(window) == L"#32770") {
                s->box = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

HWND WaitForWindow(DWORD timeoutMs)
{
    for (DWORD waited = 0; waited < timeoutMs; waited += 200) {
        if (HWND form = FindWindowW(nullptr, InstallerCaption))
            if (IsWindowVisible(form) && ButtonNamed(form, L"Do it"))
                return form;
        Sleep(200);
    }
    return nullptr;
}

bool Click(HWND form, const std::wstring& caption)
{
    HWND button = ButtonNamed(form, caption);
    if (!button) {
        Say(L"the window has no \"" + caption + L"\"");
        return false;
    }
    SendMessageW(button, BM_CLICK, 0, 0);
    return true;
}

bool Check(HWND form, const std::wstring& caption)
{
    HWND box = ButtonNamed(form, caption);
    if (!box) {
        Say(L"the window has no \"" + caption + L"\"");
        return false;
    }
    if (SendMessageW(box, BM_GETCHECK, 0, 0) != BST_CHECKED)
        SendMessageW(box, BM_CLICK, 0, 0);
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void PrintMemo(HWND form)
{
    HWND memo = Memo(form);
    if (!memo)
        return;
    std::wstring text = TextOf(memo);
    Say(L"the window's memo:");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos)
            end = text.size();
        std::fputws((L"    " + text.substr(start, end - start) + L"\n").c_str(), stdout);
        start = end + 2;
    }
    std::fflush(stdout);
}

int Usage()
{
    std::fputws(L"usage: DriveDemoInstaller [--timeout SECONDS]\n", stderr);
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    DWORD timeoutMs = 600 * 1000;
    for (int i = 1; i < argc; ++i) {
        const std::wstring arg = argv[i];
        if (arg == L"--timeout" && i + 1 < argc) {
            const long seconds = std::wcstol(argv[++i], nullptr, 10);
            if (seconds <= 0)
                return Usage();
            timeoutMs = static_cast<DWORD>(seconds) * 1000;
        } else {
            return Usage();
        }
    }

    HWND form = WaitForWindow(60 * 1000);
    if (!form) {
        Say(L"no installer window showed within 60 s");
        return 1;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    // A box before any click: the window's start-up check refused (connection file, driver).
    if (HWND box = BoxOf(process)) {
        Say(L"the installer says: " + TextOf(GetDlgItem(box, MessageBoxTextId)));
        return 1;
    }

    Say(L"choosing \"Create new bak file\" and checking every option");
    if (!Click(form, L"Create new bak file") || !Check(form, L"Run Database Cleanup") ||
        !Check(form, L"Copy Exefiles") || !Check(form, L"Create desktop icon"))
        return 1;
    Say(L"clicking \"Do it\"");
    // Posted: the run and its closing box live inside the click's handler.
    PostMessageW(ButtonNamed(form, L"Do it"), BM_CLICK, 0, 0);

    for (DWORD waited = 0; waited < timeoutMs; waited += 250) {
        if (HWND box = BoxOf(process)) {
            Sleep(250);  // let the window paint its last lines
            const std::wstring said = TextOf(GetDlgItem(box, MessageBoxTextId));
            PrintMemo(form);
            Say(L"the installer says: " + said);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return said == L"Finish." ? 0 : 1;
        }
        if (!IsWindow(form)) {
            Say(L"the installer's window closed during the run");
            return 1;
        }
        Sleep(250);
    }
    Say(L"the run did not end within the time-out");
    PrintMemo(form);
    return 1;
}
