#pragma once
// The current user's desktop pointed elsewhere for a test, and shell links read back through the
// shell, for the tests that make the demo installation's desktop shortcut.
#include "ComApartment.h"
#include "Registry.h"
#include "SysUtils.h"
#include "WinHandles.h"

#include <windows.h>
#include <shlobj.h>

#include <optional>

inline const wchar_t* const ExplorerKey = L"\\Software\\MicroSoft\\Windows\\CurrentVersion\\Explorer\\";
inline String ShellFoldersKey() { return String(ExplorerKey) + L"Shell Folders"; }
inline String UserShellFoldersKey() { return String(ExplorerKey) + L"User Shell Folders"; }

// One "Desktop" value of the current user's shell folder keys, set (or removed) for the life of
// the object and put back afterwards with its old type.
class ScopedDesktopValue {
public:
    ScopedDesktopValue(const String& key, const std::optional<String>& folder, bool expandable)
        : FKey(key), FExpandable(expandable)
    {
        TRegistry registry;
        registry.OpenKey(FKey, true);
        if (registry.ValueExists(L"Desktop")) {
            FOld = registry.ReadString(L"Desktop");
            FOldExpandable = registry.GetDataType(L"Desktop") == rdExpandString;
        }
        Write(registry, folder, FExpandable);
    }
    ~ScopedDesktopValue()
    {
        TRegistry registry;
        registry.OpenKey(FKey, true);
        Write(registry, FOld, FOldExpandable);
    }
    ScopedDesktopValue(const ScopedDesktopValue&) = delete;
    ScopedDesktopValue& operator=(const ScopedDesktopValue&) = delete;

private:
    static void Write(TRegistry& registry, const std::optional<String>& folder, bool expandable)
    {
        if (!folder)
            registry.DeleteValue(L"Desktop");
        else if (expandable)
            registry.WriteExpandString(L"Desktop", *folder);
        else
            registry.WriteString(L"Desktop", *folder);
    }
    String FKey;
    bool FExpandable;
    std::optional<String> FOld;
    bool FOldExpandable = false;
};

// Points the current user's desktop elsewhere for the life of the object, so no test writes to
// the real desktop. "User Shell Folders" is the shell's own record: each folder look-up of the
// shell writes its value into "Shell Folders" again, so both are redirected.
class ScopedDesktop {
public:
    explicit ScopedDesktop(const String& folder)
        : FUserShellFolders(UserShellFoldersKey(), folder, true), FShellFolders(ShellFoldersKey(), folder, false)
    {}

private:
    ScopedDesktopValue FUserShellFolders;
    ScopedDesktopValue FShellFolders;
};

struct TLinkInfo {
    String Target, IconFile;
    int IconIndex = -1;
};

inline TLinkInfo ReadLink(const String& linkFile)
{
    const TComApartment com;
    TLinkInfo info;
    TInterfacePtr<IShellLinkW> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW, link.PutVoid())))
        return info;
    TInterfacePtr<IPersistFile> file;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, file.PutVoid()))) {
        if (SUCCEEDED(file->Load(linkFile.c_str(), STGM_READ))) {
            wchar_t text[MAX_PATH] = {};
            if (SUCCEEDED(link->GetPath(text, MAX_PATH, nullptr, 0))) info.Target = text;
            int index = -1;
            if (SUCCEEDED(link->GetIconLocation(text, MAX_PATH, &index))) {
                info.IconFile = text;
                info.IconIndex = index;
            }
        }
    }
    return info;
}
