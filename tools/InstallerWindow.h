#pragma once
// Operating the demo installer's window from another process, as an operator would: finding
// the window and its controls, clicking, checking, reading the memo and the closing box.
#include "WinHandles.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cwchar>
#include <thread>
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

// A visible top-level window of the process that `matches`, once one is shown. Asks the
// process nothing, so it answers also while the process is busy.
inline HWND VisibleWindowOf(DWORD process, const std::function<bool(HWND)>& matches)
{
    struct Search {
        DWORD process;
        const std::function<bool(HWND)>& matches;
        HWND found;
    } search{process, matches, nullptr};
    EnumWindows(
        [](HWND window, LPARAM data) {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == s->process && IsWindowVisible(window) && s->matches(window)) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// A message box of the installer's process, once one is shown.
inline HWND BoxOf(DWORD process)
{
    return VisibleWindowOf(process, [](HWND window) { return ClassOf(window) == L"#32770"; });
}

// A progress splash of the installer's process (the unzip's or a clean-up step's), once one is shown.
inline HWND SplashOf(DWORD process)
{
    return VisibleWindowOf(process, [](HWND window) {
        wchar_t caption[32] = {};
        InternalGetWindowText(window, caption, 32);
        return std::wstring(caption) == L"QuorvelSplash";
    });
}

// The installer's window of `process` (0: of any process), once it shows with its controls;
// nullptr at once when a box of the process shows first (its start tells something).
inline HWND WaitForWindow(DWORD timeoutMs, DWORD process = 0)
{
    for (DWORD waited = 0; waited < timeoutMs; waited += 200) {
        if (process != 0 && BoxOf(process)) return nullptr;
        HWND form = nullptr;
        while ((form = FindWindowExW(nullptr, form, nullptr, InstallerCaption))) {
            DWORD owner = 0;
            GetWindowThreadProcessId(form, &owner);
            if ((process == 0 || owner == process) && IsWindowVisible(form) && ButtonNamed(form, L"Do it")) return form;
        }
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

// The windows of a class inside the group box captioned `group`, from the top of the window down.
inline std::vector<HWND> InGroup(HWND form, const std::wstring& group, const wchar_t* className)
{
    std::vector<HWND> found;
    HWND box = ButtonNamed(form, group);
    if (!box) return found;
    for (HWND child : Descendants(box))
        if (_wcsicmp(ClassOf(child).c_str(), className) == 0) found.push_back(child);
    std::sort(found.begin(), found.end(), [](HWND a, HWND b) {
        RECT ra{}, rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top < rb.top;
    });
    return found;
}

// The entries of a combo box's list.
inline std::vector<std::wstring> ComboItems(HWND combo)
{
    std::vector<std::wstring> items;
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        if (length < 0) continue;
        std::wstring item(static_cast<size_t>(length) + 1, L'\0');
        const LRESULT copied =
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(item.data()));
        item.resize(static_cast<size_t>(copied < 0 ? 0 : copied));
        items.push_back(item);
    }
    return items;
}

inline void SetText(HWND window, const std::wstring& text)
{
    SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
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

// What the operator does besides "Do it"; the defaults are scripts/run's: "Create new bak file"
// from the first production database, the window's demo name and folder, every option checked.
struct RunChoices {
    DWORD process = 0;  // the installer's process; 0: the first installer window found
    std::wstring backupFile;  // "Use existing bak file" with this file instead of a new backup
    std::wstring demoName;  // typed as the demo database
    std::wstring demoFolder;  // typed as the demo program folder
    std::wstring productionFolder;  // typed as the production program folder
    DWORD stopAfterMs = 0;  // the installer's process is ended this long after "Do it" (0: never)
    std::wstring fileAtBox;  // a file whose presence is noted as the closing box shows
    // Typed as the demo database once the run has begun (its first memo line is seen), as an
    // operator may type while the window answers between the steps; empty: nothing is typed.
    std::wstring retypedDemoName;
    std::function<void(HWND)> atBox;  // hears the closing box before it is answered
};

struct RunResult {
    bool finished = false;  // the run ended with the box "Finish."
    bool stopped = false;  // the process was ended as stopAfterMs asked, before any box
    bool fileAtBox = false;  // RunChoices::fileAtBox was there when the closing box showed
    std::wstring problem;  // why it did not finish, when it did not
    std::wstring said;  // the closing box's text
    double seconds = 0;  // from the click on "Do it" to the closing box or the stop
    std::vector<std::wstring> memo;
    // Each memo line with the seconds since the click at which it was first seen (with onLine).
    std::vector<std::pair<double, std::wstring>> moments;
};

// The window as it came up, for --list: its two lists and its memo (what its start has told).
struct ListResult {
    bool shown = false;
    std::wstring problem;
    std::vector<std::wstring> production, demo, memo;
    long iconPosition = -1;  // the icon track bar's position; -1 when there is none
};

inline HWND DemoList(HWND form)
{
    const std::vector<HWND> combos = InGroup(form, L"Demo Database", L"ComboBox");
    return combos.empty() ? nullptr : combos.front();
}

inline HWND ProductionList(HWND form)
{
    const std::vector<HWND> combos = InGroup(form, L"Original Database", L"ComboBox");
    return combos.empty() ? nullptr : combos.front();
}

// The window of the choices' process, or why there is none to work with: a box before any click
// is the start-up's refusal (connection file, driver), which is read and answered.
inline HWND ReadyWindow(DWORD process, std::wstring& problem, std::wstring& said)
{
    HWND form = WaitForWindow(60 * 1000, process);
    DWORD owner = process;
    if (form) GetWindowThreadProcessId(form, &owner);
    if (HWND box = owner ? BoxOf(owner) : nullptr) {
        said = TextOf(GetDlgItem(box, MessageBoxTextId));
        problem = L"the installer says: " + said;
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        return nullptr;
    }
    if (!form) problem = L"no installer window showed within 60 s";
    return form;
}

inline ListResult ReadLists(DWORD process)
{
    ListResult result;
    std::wstring said;
    HWND form = ReadyWindow(process, result.problem, said);
    if (!form) return result;
    HWND production = ProductionList(form), demo = DemoList(form);
    if (!production || !demo) {
        result.problem = L"the window has no database lists";
        return result;
    }
    result.production = ComboItems(production);
    result.demo = ComboItems(demo);
    result.memo = MemoLines(form);
    for (HWND child : Descendants(form))
        if (_wcsicmp(ClassOf(child).c_str(), L"msctls_trackbar32") == 0)
            result.iconPosition = static_cast<long>(SendMessageW(child, TBM_GETPOS, 0, 0));
    result.shown = true;
    return result;
}

// A whole run: the choices made, "Do it", and the closing box answered. onLine hears each memo
// line with the seconds since the click as it is seen; the installer answers between its steps,
// so that is when the step before it has ended.
inline RunResult RunThroughWindow(DWORD timeoutMs, const RunChoices& choices = {},
                                  const std::function<void(double, const std::wstring&)>& onLine = {})
{
    RunResult result;
    HWND form = ReadyWindow(choices.process, result.problem, result.said);
    if (!form) return result;
    DWORD process = 0;
    GetWindowThreadProcessId(form, &process);
    const std::wstring source = choices.backupFile.empty() ? L"Create new bak file" : L"Use existing bak file";
    if (!Click(form, source)) {
        result.problem = L"the window has no \"" + source + L"\"";
        return result;
    }
    for (const wchar_t* option : {L"Run Database Cleanup", L"Copy Exefiles", L"Create desktop icon"})
        if (!Check(form, option)) {
            result.problem = std::wstring(L"the window has no \"") + option + L"\"";
            return result;
        }
    const std::vector<HWND> backupEdits = InGroup(form, L"Original Database", L"Edit");
    const std::vector<HWND> folderEdits = InGroup(form, L"ExeFiles", L"Edit");
    HWND demoList = DemoList(form);
    if (backupEdits.empty() || folderEdits.size() < 2 || !demoList) {
        result.problem = L"the window has no backup file, folder or demo name to type into";
        return result;
    }
    if (!choices.backupFile.empty()) SetText(backupEdits.front(), choices.backupFile);
    if (!choices.demoFolder.empty()) SetText(folderEdits[1], choices.demoFolder);
    if (!choices.productionFolder.empty()) SetText(folderEdits[0], choices.productionFolder);
    if (!choices.demoName.empty()) SetText(demoList, choices.demoName);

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

    if (choices.stopAfterMs > 0) {
        // The memo is read on a thread of its own: reading waits for the installer's next pause
        // between steps, and the stop must come at its moment whatever step runs.
        std::vector<std::wstring> seen;
        const TKernelHandle done(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        std::thread reader([&] {
            while (WaitForSingleObject(done.Get(), 50) == WAIT_TIMEOUT) {
                std::vector<std::wstring> lines = LinesOfMemo(memo);
                if (lines.size() > seen.size() && WaitForSingleObject(done.Get(), 0) == WAIT_TIMEOUT)
                    seen = std::move(lines);
            }
        });
        const TKernelHandle program(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process));
        while (elapsed() * 1000 < choices.stopAfterMs && !BoxOf(process) && IsWindow(form)) Sleep(5);
        bool stopping = false;
        if (!BoxOf(process) && IsWindow(form) && program && TerminateProcess(program.Get(), 1)) {
            result.seconds = elapsed();
            stopping = true;
            // Stopped only once the process has ended: until then it may hold its files.
            result.stopped = WaitForSingleObject(program.Get(), 30 * 1000) == WAIT_OBJECT_0;
        }
        SetEvent(done.Get());
        reader.join();
        if (stopping) {
            result.memo = seen;
            if (!result.stopped) result.problem = L"the installer's process did not end within 30 s of its stop";
            return result;
        }
    }

    if (!choices.retypedDemoName.empty()) {
        // Reading the memo waits for the installer's next pause between steps; the text typed
        // then reaches the window at the pause after it, in the middle of the run.
        for (DWORD waited = 0; waited < timeoutMs && LinesOfMemo(memo).empty() && !BoxOf(process) && IsWindow(form);
             waited += 10)
            Sleep(10);
        if (!BoxOf(process)) SetText(demoList, choices.retypedDemoName);
    }

    size_t seen = 0;
    const DWORD pause = onLine ? 10 : 250;
    for (DWORD waited = 0; waited < timeoutMs; waited += pause) {
        if (onLine) {
            const std::vector<std::wstring> lines = LinesOfMemo(memo);
            for (const double at = elapsed(); seen < lines.size(); ++seen) {
                onLine(at, lines[seen]);
                result.moments.emplace_back(at, lines[seen]);
            }
        }
        if (HWND box = BoxOf(process)) {
            if (!choices.fileAtBox.empty())
                result.fileAtBox = GetFileAttributesW(choices.fileAtBox.c_str()) != INVALID_FILE_ATTRIBUTES;
            result.seconds = elapsed();
            Sleep(250);  // let the window paint its last lines
            result.said = TextOf(GetDlgItem(box, MessageBoxTextId));
            result.memo = MemoLines(form);
            if (choices.atBox) choices.atBox(box);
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
