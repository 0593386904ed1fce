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
    HWND window = CreateWindowExW(exStyle, className, caption, style | WS_VISIBLE, 20, 20, 200, 120, owner,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
    return window;
}
