#include "UNitBrowseFolderDlg.h"

#include "ComApartment.h"
#include "Forms.h"
#include "ScopeGuard.h"
#include "WinHandles.h"

#include <memory>
#include <shellapi.h>
#include <shlobj.h>

namespace {

constexpr int HelpButtonId = 0xFFFF;
constexpr int DisplayNameLength = MAX_PATH;
const wchar_t* const ComponentProperty = L"TBrowseFolderDlg.Component";

struct TItemListDeleter {
    void operator()(ITEMIDLIST* list) const { CoTaskMemFree(list); }
};
using TItemList = std::unique_ptr<ITEMIDLIST, TItemListDeleter>;

TItemList SpecialFolder(int csidl)
{
    ITEMIDLIST* list = nullptr;
    const HRESULT result = SHGetSpecialFolderLocation(nullptr, csidl, &list);
    if (FAILED(result)) RaiseLastOSError(static_cast<unsigned long>(result));
    return TItemList(list);
}

// The item's file-system path; false for a virtual item.
bool ItemPath(LPCITEMIDLIST item, String& path)
{
    wchar_t buffer[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(item, buffer)) return false;
    path = buffer;
    return true;
}

String ItemDisplayName(LPCITEMIDLIST item)
{
    SHFILEINFOW info{};
    if (!SHGetFileInfoW(reinterpret_cast<LPCWSTR>(item), 0, &info, sizeof info, SHGFI_PIDL | SHGFI_DISPLAYNAME))
        return {};
    return info.szDisplayName;
}

// A drive root such as C:\ keeps its backslash; every other folder loses a trailing one.
String WithoutTrailingBackslash(const String& path)
{
    const bool driveRoot = path.size() == 3 && path[1] == L':' && path[2] == L'\\';
    if (driveRoot || path.empty() || path.back() != L'\\') return path;
    return path.substr(0, path.size() - 1);
}

// Wine's shell finds the start folder in its tree by comparing item lists byte for byte, and a
// folder's item holds its access time. The first listing of a folder after it changed moves that
// time, and the dialog lists the folders of the path between reading the start folder's item list
// and comparing it with its tree's; a folder whose time moves then no longer matches, and the
// dialog stays on the desktop (in a new Wine prefix: every time). Listing each folder of the path
// once beforehand settles their times. Windows needs none of it, and it costs it a few listings.
void ListFoldersOfThePath(const String& folder)
{
    const String path = WithoutTrailingBackslash(folder);
    for (size_t end = path.find(L'\\', 2); ; end = path.find(L'\\', end + 1)) {
        const String part = end == String::npos ? path : path.substr(0, end == 2 ? 3 : end);
        WIN32_FIND_DATAW entry{};
        const TFindHandle find(FindFirstFileW((IncludeTrailingPathDelimiter(part) + L"*").c_str(), &entry));
        while (find && FindNextFileW(find.Get(), &entry)) {
        }
        if (end == String::npos) break;
    }
}

}  // namespace

TBrowseFolderDlg::TBrowseFolderDlg(TComponent* AOwner) : TComponent(AOwner), FObjectInstance(&ObjectWndProc)
{
    FDisplayName.resize(DisplayNameLength);
}

TBrowseFolderDlg::~TBrowseFolderDlg() { FObjectInstance = nullptr; }

bool TBrowseFolderDlg::Execute()
{
    // The new dialog style needs COM on this thread for the time of the dialog.
    const TComApartment com;
    TItemList root;
    if (FBrowseKind == bfComputers)
        root = SpecialFolder(CSIDL_NETWORK);
    else if (!FDesktopRoot)
        root = SpecialFolder(CSIDL_DRIVES);
    else
        root = SpecialFolder(CSIDL_DESKTOP);

    FDisplayName.assign(DisplayNameLength, L'\0');
    BROWSEINFOW info{};
    info.hwndOwner = Application ? Application->Handle() : nullptr;
    info.pidlRoot = root.get();
    info.pszDisplayName = FDisplayName.data();
    info.lpszTitle = FText.empty() ? nullptr : FText.c_str();
    info.ulFlags = FBrowseKind == bfComputers
                       ? BIF_BROWSEFORCOMPUTER
                       : BIF_RETURNONLYFSDIRS | BIF_RETURNFSANCESTORS | BIF_NEWDIALOGSTYLE | BIF_SHAREABLE;
    info.lpfn = &BrowseCallbackProc;
    info.lParam = reinterpret_cast<LPARAM>(this);
    info.iImage = 0;

    TItemList item;
    {
        const TScopeExit clearHandle([this] {
            FHandle = nullptr;
            FDefWndProc = nullptr;
        });
        // Declared in this order, the task windows are enabled again before the window that was
        // active is made active again.
        const HWND active = GetActiveWindow();
        const TScopeExit reactivate([active] {
            if (active && IsWindow(active)) SetActiveWindow(active);
        });
        const TTaskWindowsDisabler disabled;
        item.reset(SHBrowseForFolderW(&info));
    }
    FDisplayName.resize(wcsnlen(FDisplayName.c_str(), DisplayNameLength));
    if (!item) return false;

    if (FBrowseKind == bfComputers) {
        FFolderName = FDisplayName;
    } else {
        String path;
        if (!ItemPath(item.get(), path)) RaiseLastOSError();
        FFolderName = WithoutTrailingBackslash(path);
    }
    FSelectedName = FFolderName;
    FImageIndex = info.iImage;
    return true;
}

void TBrowseFolderDlg::DefaultHandler(TMessage& Message)
{
    if (FHandle && FDefWndProc)
        Message.Result = CallWindowProcW(FDefWndProc, FHandle, Message.Msg, Message.WParam, Message.LParam);
}

void TBrowseFolderDlg::WndProc(TMessage& Message)
{
    switch (Message.Msg) {
        case WM_COMMAND: WMCommand(Message); break;
        case WM_NCDESTROY: WMNCDestroy(Message); break;
        default: DefaultHandler(Message);
    }
}

void TBrowseFolderDlg::WMCommand(TMessage& Message)
{
    if (LOWORD(Message.WParam) == HelpButtonId && HIWORD(Message.WParam) == BN_CLICKED) {
        if (FHelpContext != 0 && Application) Application->HelpContext(FHelpContext);
        return;
    }
    DefaultHandler(Message);
}

void TBrowseFolderDlg::WMNCDestroy(TMessage& Message)
{
    RemovePropW(FHandle, ComponentProperty);
    DefaultHandler(Message);
    FHandle = nullptr;
}

LRESULT CALLBACK TBrowseFolderDlg::ObjectWndProc(HWND Wnd, UINT Msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = static_cast<TBrowseFolderDlg*>(GetPropW(Wnd, ComponentProperty));
    if (!self) return DefWindowProcW(Wnd, Msg, wParam, lParam);
    TMessage message{Msg, wParam, lParam, 0};
    try {
        self->WndProc(message);
    } catch (...) {
        // An exception must not unwind through the shell's frames.
        ApplicationHandleException(self);
    }
    return message.Result;
}

int CALLBACK TBrowseFolderDlg::BrowseCallbackProc(HWND Wnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
    auto* self = reinterpret_cast<TBrowseFolderDlg*>(lpData);
    try {
        if (uMsg == BFFM_INITIALIZED)
            self->Initialized(Wnd);
        else if (uMsg == BFFM_SELCHANGED)
            self->SelectionChanged(Wnd, reinterpret_cast<LPCITEMIDLIST>(lParam));
    } catch (...) {
        ApplicationHandleException(self);
    }
    return 0;
}

void TBrowseFolderDlg::Initialized(HWND Wnd)
{
    if (FPosition == dpScreenCenter) {
        RECT r{};
        GetWindowRect(Wnd, &r);
        SetWindowPos(Wnd, nullptr, GetSystemMetrics(SM_CXSCREEN) / 2 - (r.right - r.left) / 2,
                     GetSystemMetrics(SM_CYSCREEN) / 2 - (r.bottom - r.top) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    FHandle = Wnd;
    SetPropW(Wnd, ComponentProperty, this);
    FDefWndProc =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(Wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FObjectInstance)));
    if (FBrowseKind == bfComputers) {
        SendMessageW(Wnd, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(FFolderName.c_str()));
    } else if (DirectoryExists(FFolderName)) {
        ListFoldersOfThePath(FFolderName);
        SendMessageW(Wnd, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(FFolderName.c_str()));
    }
    if (FHelpContext != 0) AddHelpButton();
    if (OnInitialized) OnInitialized(this);
}

void TBrowseFolderDlg::AddHelpButton()
{
    const HWND first = FindWindowExW(FHandle, nullptr, L"Button", nullptr);
    if (!first) return;
    RECT r{};
    GetWindowRect(first, &r);
    MapWindowPoints(nullptr, FHandle, reinterpret_cast<POINT*>(&r), 2);
    const HWND help = CreateWindowExW(
        0, L"Button", L"&Help", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | BS_PUSHBUTTON, 12, r.top,
        r.right - r.left, r.bottom - r.top, FHandle, reinterpret_cast<HMENU>(static_cast<INT_PTR>(HelpButtonId)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(help, WM_SETFONT, SendMessageW(FHandle, WM_GETFONT, 0, 0), FALSE);
    RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TBrowseFolderDlg::SelectionChanged(HWND Wnd, LPCITEMIDLIST Item)
{
    FHandle = Wnd;
    if (FBrowseKind == bfComputers) {
        FSelectedName = ItemDisplayName(Item);
    } else {
        String path;
        if (ItemPath(Item, path)) {
            FSelectedName = path;
            SendMessageW(Wnd, BFFM_ENABLEOK, 0, DirectoryExists(path) ? TRUE : FALSE);
        } else {
            FSelectedName.clear();
            SendMessageW(Wnd, BFFM_ENABLEOK, 0, FALSE);
        }
    }
    if (OnSelChanged) OnSelChanged(this);
}
