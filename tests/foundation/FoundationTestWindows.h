#pragma once

#include <windows.h>

// A plain window of the tests' own class, shown, with its first messages handled.
inline HWND CreateTestWindow(const wchar_t* caption, DWORD style, DWORD exStyle = 0, HWND owner = nullptr)
{
    const wchar_t* className = L"FoundationTestWindow";
    WNDCLASSW windowClass{};
    if (!GetClassInfoW(GetModuleHandleW(nullptr), className, &windowClass)) {
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className;
        RegisterClassW(&windowClass);
    }
    HWND window = CreateWindowExW(exStyle, className, caption, style | WS_VISIBLE, 20, 20, 200, 120, owner, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    return window;
}

// The visible dialog (a window of the system's dialog class) among a thread's windows, or null.
inline HWND FindVisibleDialog(DWORD thread)
{
    HWND dialog = nullptr;
    EnumThreadWindows(
        thread,
        [](HWND window, LPARAM found) {
            wchar_t name[32] = {};
            GetClassNameW(window, name, 32);
            if (lstrcmpW(name, L"#32770") != 0 || !IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&dialog));
    return dialog;
}
