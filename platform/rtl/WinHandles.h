#pragma once
// Owners for Win32 handles (kernel objects, files, searches, registry keys, libraries, GDI
// objects, windows), for interfaces freed by Release(), and the scope guards that put GDI
// state back.
#include <windows.h>

#include <utility>

// Keeps GetLastError as it was across cleanup code, so a caller reading the error of the
// call that failed is not misled by a CloseHandle or DeleteObject that ran meanwhile.
class TLastErrorKeeper {
public:
    TLastErrorKeeper() : FError(GetLastError()) {}
    ~TLastErrorKeeper() { SetLastError(FError); }
    TLastErrorKeeper(const TLastErrorKeeper&) = delete;
    TLastErrorKeeper& operator=(const TLastErrorKeeper&) = delete;

private:
    DWORD FError;
};

// One move-only owner for every kind of handle. Traits give the handle type, the invalid
// value and the close function.
template <class Traits>
class TUniqueHandle {
public:
    using HandleType = typename Traits::Type;

    TUniqueHandle() noexcept = default;
    explicit TUniqueHandle(HandleType h) noexcept : FHandle(h) {}
    ~TUniqueHandle() { Reset(); }
    TUniqueHandle(TUniqueHandle&& other) noexcept : FHandle(other.Release()) {}
    TUniqueHandle& operator=(TUniqueHandle&& other) noexcept
    {
        if (this != &other) Reset(other.Release());
        return *this;
    }
    TUniqueHandle(const TUniqueHandle&) = delete;
    TUniqueHandle& operator=(const TUniqueHandle&) = delete;

    HandleType Get() const noexcept { return FHandle; }
    explicit operator bool() const noexcept { return FHandle != Traits::Invalid(); }

    HandleType Release() noexcept { return std::exchange(FHandle, Traits::Invalid()); }

    void Reset(HandleType h = Traits::Invalid()) noexcept
    {
        HandleType old = std::exchange(FHandle, h);
        if (old != Traits::Invalid()) {
            TLastErrorKeeper keep;
            Traits::Close(old);
        }
    }

    // For out-parameters: the old value is freed first.
    HandleType* Put() noexcept
    {
        Reset();
        return &FHandle;
    }

private:
    HandleType FHandle = Traits::Invalid();
};

template <class H, auto CloseFn>
struct TNullHandleTraits {
    using Type = H;
    static constexpr H Invalid() noexcept { return nullptr; }
    static void Close(H h) noexcept { CloseFn(h); }
};

// Process, thread, event and mutex handles: nil when empty.
using TKernelHandle = TUniqueHandle<TNullHandleTraits<HANDLE, CloseHandle>>;

// Handles whose "none" is INVALID_HANDLE_VALUE: files (CreateFileW), tool-help snapshots,
// directory searches.
template <auto CloseFn>
struct TInvalidValueHandleTraits {
    using Type = HANDLE;
    static HANDLE Invalid() noexcept { return INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) noexcept { CloseFn(h); }
};
using TFileHandle = TUniqueHandle<TInvalidValueHandleTraits<CloseHandle>>;
using TFindHandle = TUniqueHandle<TInvalidValueHandleTraits<FindClose>>;

using TRegKeyHandle = TUniqueHandle<TNullHandleTraits<HKEY, RegCloseKey>>;
using TLibraryHandle = TUniqueHandle<TNullHandleTraits<HMODULE, FreeLibrary>>;
// Movable global memory (GlobalAlloc), such as a common dialog's device settings.
using TGlobalHandle = TUniqueHandle<TNullHandleTraits<HGLOBAL, GlobalFree>>;

inline void DeleteGdiObject(HGDIOBJ h) noexcept { DeleteObject(h); }

using TFontHandle = TUniqueHandle<TNullHandleTraits<HFONT, DeleteGdiObject>>;
using TBrushHandle = TUniqueHandle<TNullHandleTraits<HBRUSH, DeleteGdiObject>>;
using TPenHandle = TUniqueHandle<TNullHandleTraits<HPEN, DeleteGdiObject>>;
using TBitmapHandle = TUniqueHandle<TNullHandleTraits<HBITMAP, DeleteGdiObject>>;
using TRegionHandle = TUniqueHandle<TNullHandleTraits<HRGN, DeleteGdiObject>>;
using TIconHandle = TUniqueHandle<TNullHandleTraits<HICON, DestroyIcon>>;
// A device context from CreateDC or CreateCompatibleDC.
using TMemoryDC = TUniqueHandle<TNullHandleTraits<HDC, DeleteDC>>;
using TWindowHandle = TUniqueHandle<TNullHandleTraits<HWND, DestroyWindow>>;

// Owner of one reference to an interface that is freed by its Release(): COM interfaces and
// the interfaces of the driver library.
template <class I>
class TInterfacePtr {
public:
    TInterfacePtr() noexcept = default;
    explicit TInterfacePtr(I* pointer) noexcept : FPointer(pointer) {}
    ~TInterfacePtr() { Reset(); }
    TInterfacePtr(TInterfacePtr&& other) noexcept : FPointer(other.Detach()) {}
    TInterfacePtr& operator=(TInterfacePtr&& other) noexcept
    {
        if (this != &other) Reset(other.Detach());
        return *this;
    }
    TInterfacePtr(const TInterfacePtr&) = delete;
    TInterfacePtr& operator=(const TInterfacePtr&) = delete;

    I* Get() const noexcept { return FPointer; }
    I* operator->() const noexcept { return FPointer; }
    explicit operator bool() const noexcept { return FPointer != nullptr; }

    // Gives the reference up without releasing it.
    I* Detach() noexcept { return std::exchange(FPointer, nullptr); }
    void Reset(I* pointer = nullptr) noexcept
    {
        if (I* old = std::exchange(FPointer, pointer)) old->Release();
    }
    // For out-parameters: the old reference is released first.
    I** Put() noexcept
    {
        Reset();
        return &FPointer;
    }
    void** PutVoid() noexcept { return reinterpret_cast<void**>(Put()); }

private:
    I* FPointer = nullptr;
};

// A device context from GetDC/GetWindowDC, released to its window.
class TWindowDC {
public:
    enum class Kind { Client, Window };
    explicit TWindowDC(HWND wnd, Kind kind = Kind::Client)
        : FWnd(wnd), FDC(kind == Kind::Window ? GetWindowDC(wnd) : GetDC(wnd))
    {}
    ~TWindowDC()
    {
        if (FDC) {
            TLastErrorKeeper keep;
            ReleaseDC(FWnd, FDC);
        }
    }
    TWindowDC(const TWindowDC&) = delete;
    TWindowDC& operator=(const TWindowDC&) = delete;
    HDC Get() const noexcept { return FDC; }
    explicit operator bool() const noexcept { return FDC != nullptr; }

private:
    HWND FWnd;
    HDC FDC;
};

// Selects a GDI object into a device context and selects the previous one back.
class TSelectGuard {
public:
    TSelectGuard(HDC dc, HGDIOBJ obj) : FDC(dc), FOld(obj ? SelectObject(dc, obj) : nullptr) {}
    ~TSelectGuard()
    {
        if (FOld) SelectObject(FDC, FOld);
    }
    TSelectGuard(const TSelectGuard&) = delete;
    TSelectGuard& operator=(const TSelectGuard&) = delete;

private:
    HDC FDC;
    HGDIOBJ FOld;
};

// Saves the whole state of a device context (clip region, mode, colours) and restores it.
class TSaveDCGuard {
public:
    explicit TSaveDCGuard(HDC dc) : FDC(dc), FSaved(SaveDC(dc)) {}
    ~TSaveDCGuard()
    {
        if (FSaved) RestoreDC(FDC, FSaved);
    }
    TSaveDCGuard(const TSaveDCGuard&) = delete;
    TSaveDCGuard& operator=(const TSaveDCGuard&) = delete;

private:
    HDC FDC;
    int FSaved;
};
