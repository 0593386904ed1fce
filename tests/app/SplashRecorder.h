#pragma once
// Records each progress splash of the test thread as it shows (a CBT hook sees its activation),
// and tells of each message sent to a window of the thread meanwhile (so a test can act while a
// splash is up).
#include "QuorvelSplashUnit.h"

#include "Screenshot.h"

#include <functional>
#include <vector>

class TSplashRecorder {
public:
    struct TShown {
        HWND Wnd;
        String Caption;
        String CurrentItem;
        TRect Bounds;
        TPoint ClientOrigin;
        bool GaugeShown;
    };

    TSplashRecorder()
    {
        Current = this;
        FHook = SetWindowsHookExW(WH_CBT, &Hook, nullptr, GetCurrentThreadId());
        FSentHook = SetWindowsHookExW(WH_CALLWNDPROC, &SentHook, nullptr, GetCurrentThreadId());
    }
    ~TSplashRecorder()
    {
        if (FHook) UnhookWindowsHookEx(FHook);
        if (FSentHook) UnhookWindowsHookEx(FSentHook);
        Current = nullptr;
    }
    TSplashRecorder(const TSplashRecorder&) = delete;
    TSplashRecorder& operator=(const TSplashRecorder&) = delete;

    bool Hooked() const { return FHook && FSentHook; }
    const std::vector<TShown>& Shown() const { return FShown; }
    std::vector<String> Captions() const
    {
        std::vector<String> captions;
        for (const TShown& shown : FShown) captions.push_back(shown.Caption);
        return captions;
    }
    // Whether a splash window that showed is still there.
    bool AnyLeft() const
    {
        for (const TShown& shown : FShown)
            if (IsWindow(shown.Wnd)) return true;
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (dynamic_cast<TQuorvelSplash*>(Screen->Forms(i))) return true;
        return false;
    }

    // The splash on the screen now (the last one shown, while its window is visible), or none.
    const TShown* Showing() const
    {
        return !FShown.empty() && IsWindowVisible(FShown.back().Wnd) ? &FShown.back() : nullptr;
    }

    // Each message sent to a window of the thread, with its window.
    std::function<void(HWND wnd, UINT msg)> OnSent;

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (Current && code == HCBT_ACTIVATE) {
            const HWND wnd = reinterpret_cast<HWND>(wParam);
            auto* splash = dynamic_cast<TQuorvelSplash*>(TWinControl::FindControl(wnd));
            const bool again = !Current->FShown.empty() && Current->FShown.back().Wnd == wnd;
            if (splash && !again)
                Current->FShown.push_back({wnd, splash->Caption(), splash->CurrentItem(), splash->BoundsRect(),
                                           splash->ClientOrigin(), splash->ShowGauge()});
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK SentHook(int code, WPARAM wParam, LPARAM lParam)
    {
        if (Current && code == HC_ACTION && Current->OnSent && !Current->FInSent) {
            const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
            Current->FInSent = true;
            Current->OnSent(sent->hwnd, sent->message);
            Current->FInSent = false;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static inline TSplashRecorder* Current = nullptr;
    HHOOK FHook = nullptr;
    HHOOK FSentHook = nullptr;
    bool FInSent = false;
    std::vector<TShown> FShown;
};
