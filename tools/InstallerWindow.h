#pragma once
// Operating the demo installer's window from another process, as an operator would: finding
// the window and its controls, clicking, checking, reading the memo and the closing box.
#include <windows.h>

#include <cwchar>
#include <functional>
#include <string>
#include <vector>

namespace drive {

inline constexpr const wchar_t* InstallerCaption = L"Demo installer";
inline constexpr int MessageBoxTextId = 0xFFFF;  // the static control that holds a message box's text

inline std::wstring TextOf(HWND window)
{
    // WM_GETTEXT is carried across processes by the system, also for edit controls.
    const LRESULT length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(copied));
    return text;
}

inline std::wstring ClassOf(HWND window)
{
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

inline std::vector<HWND> Descendants(HWND parent)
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

inline HWND ButtonNamed(HWND form, const std::wstring& caption)
{
    for (HWND child : Descendants(form))
        if (_wcsicmp(ClassOf(child).c_str(), L"Button") == 0 && TextOf(child) == caption) return child;
    return nullptr;
}

inline HWND Memo(HWND form)
{
    for (HWND child : Descendants(form))
        if (_wcsicmp(ClassOf(child).c_str(), L"Edit") == 0 && (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE))
            return child;
    return nullptr;
}

// A message box of the installer's process, once one is shown.
inline HWND BoxOf(DWORD process)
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

inline HWND WaitForWindow(DWORD timeoutMs)
{
    for (DWORD waited = 0; waited < timeoutMs; waited += 200) {
        if (HWND form = FindWindowW(nullptr, InstallerCaption))
            if (IsWindowVisible(form) && ButtonNamed(form, L"Do it")) return form;
        Sleep(200);
    }
    return nullptr;
}

inline bool Click(HWND form, const std::wstring& caption)
{
    HWND button = ButtonNamed(form, caption);
    if (button) SendMessageW(button, BM_CLICK, 0, 0);
    return button != nullptr;
}

inline bool Check(HWND form, const std::wstring& caption)
{
    HWND box = ButtonNamed(form, caption);
    if (!box) return false;
    if (SendMessageW(box, BM_GETCHECK, 0, 0) != BST_CHECKED) SendMessageW(box, BM_CLICK, 0, 0);
    return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

// A window's text by one message: the installer answers a message only between its steps, so
// asking for the length first would see the text one step late.
inline std::wstring TextInOneMessage(HWND window)
{
    std::wstring text(size_t(1) << 16, L'\0');
    for (;;) {
        const LRESULT copied = SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
        if (static_cast<size_t>(copied) + 1 < text.size()) {
            text.resize(static_cast<size_t>(copied));
            return text;
        }
        text.assign(text.size() * 2, L'\0');
    }
}

// The lines of the memo (the installer writes one as each step of a run starts).
inline std::vector<std::wstring> LinesOfMemo(HWND memo)
{
    std::vector<std::wstring> lines;
    if (!memo) return lines;
    const std::wstring text = TextInOneMessage(memo);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

inline std::vector<std::wstring> MemoLines(HWND form) { return LinesOfMemo(Memo(form)); }

struct RunResult {
    bool finished = false;  // the run ended with the box "Finish."
    std::wstring problem;  // why it did not, when it did not
    std::wstring said;  // the closing box's text
    double seconds = 0;  // from the click on "Do it" to the closing box
    std::vector<std::wstring> memo;
};

// A whole run: "Create new bak file", every option checked, "Do it", and the closing box
// answered. onLine hears each memo line with the seconds since the click as it is seen; the
// installer answers between its steps, so that is when the step before it has ended.
inline RunResult RunThroughWindow(DWORD timeoutMs, const std::function<void(double, const std::wstring&)>& onLine = {})
{
    RunResult result;
    HWND form = WaitForWindow(60 * 1000);
    if (!form) {
        result.problem = L"no installer window showed within 60 s";
        return result;
    }
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    // A box before any click: the window's start-up check refused (connection file, driver).
    if (HWND box = BoxOf(process)) {
        result.problem = L"the installer says: " + TextOf(GetDlgItem(box, MessageBoxTextId));
        return result;
    }
    for (const wchar_t* control :
         {L"Create new bak file", L"Run Database Cleanup", L"Copy Exefiles", L"Create desktop icon"})
        if (control == std::wstring(L"Create new bak file") ? !Click(form, control) : !Check(form, control)) {
            result.problem = std::wstring(L"the window has no \"") + control + L"\"";
            return result;
        }
    HWND memo = Memo(form);
    LARGE_INTEGER frequency, start, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    auto elapsed = [&] {
        QueryPerformanceCounter(&now);
        return double(now.QuadPart - start.QuadPart) / double(frequency.QuadPart);
    };
    // Posted: the run and its closing box live inside the click's handler.
    PostMessageW(ButtonNamed(form, L"Do it"), BM_CLICK, 0, 0);
    size_t seen = 0;
    const DWORD pause = onLine ? 10 : 250;
    for (DWORD waited = 0; waited < timeoutMs; waited += pause) {
        if (onLine) {
            const std::vector<std::wstring> lines = LinesOfMemo(memo);
            for (const double at = elapsed(); seen < lines.size(); ++seen) onLine(at, lines[seen]);
        }
        if (HWND box = BoxOf(process)) {
            result.seconds = elapsed();
            Sleep(250);  // let the window paint its last lines
            result.said = TextOf(GetDlgItem(box, MessageBoxTextId));
            result.memo = MemoLines(form);
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            result.finished = result.said == L"Finish.";
            if (!result.finished) result.problem = L"the installer says: " + result.said;
            return result;
        }
        if (!IsWindow(form)) {
            result.problem = L"the installer's window closed during the run";
            return result;
        }
        Sleep(pause);
    }
    result.problem = L"the run did not end within the time-out";
    result.memo = MemoLines(form);
    return result;
}

}  // namespace drive
