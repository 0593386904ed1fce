#pragma once
// What a test changes of its Wine environment's lasting state (the sample installation C:\Hotel,
// the desktop shortcut, the installer's run marks in the registry) set aside when the test starts
// and put back when it ends, on every way out, so that scripts/run and a person find the prefix
// as they left it. What is set aside waits in one place of the drive and one registry key:
//
//   const TKeptPath sample(L"C:\\Hotel", L"Hotel");   // the test now has no C:\Hotel
//   const TKeptKey marks(L"Software\\Quorvel\\DemoInstaller\\Runs", L"Runs");
//
// When the guard ends, what the test made there is removed and the original moved back. A test
// process that was killed leaves its parked state behind; the next guard of the same name puts it
// back first, and the check after the suite (tests/tools/SampleAroundTheTests.cpp) fails while
// anything is still parked.
#include "SysUtils.h"
#include "TestFolder.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>

inline const wchar_t* const KeptFolder = L"C:\\QuorvelTestsKept";
inline const wchar_t* const KeptKey = L"Software\\Quorvel\\TestsKept";

// A file or folder, set aside while the test runs.
class TKeptPath {
public:
    TKeptPath(String path, const String& name) : FPath(std::move(path)), FParked(String(KeptFolder) + L"\\" + name)
    {
        if (Exists(FParked)) PutBack();  // left by a test process that was killed
        if (!Exists(FPath)) return;
        CreateDirectoryW(KeptFolder, nullptr);
        if (!MoveFileW(FPath.c_str(), FParked.c_str()))
            ADD_FAILURE() << "cannot set " << StringToUtf8(FPath) << " aside: error " << GetLastError();
    }
    ~TKeptPath()
    {
        PutBack();
        RemoveDirectoryW(KeptFolder);  // only when nothing else waits there
    }
    TKeptPath(const TKeptPath&) = delete;
    TKeptPath& operator=(const TKeptPath&) = delete;

private:
    static bool Exists(const String& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

    // Removes what the test made and moves the original back. A program the test started may hold
    // a file open for a moment after it ended, so the removal is tried until it succeeds.
    void PutBack() const
    {
        for (int tries = 0; Exists(FPath) && tries < 100; ++tries) {
            const DWORD attributes = GetFileAttributesW(FPath.c_str());
            if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
                TTestFolder::RemoveTree(FPath);
            } else {
                SetFileAttributesW(FPath.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(FPath.c_str());
            }
            if (Exists(FPath)) Sleep(100);
        }
        if (Exists(FPath)) {
            ADD_FAILURE() << "cannot remove what the test made at " << StringToUtf8(FPath);
            return;
        }
        if (Exists(FParked) && !MoveFileW(FParked.c_str(), FPath.c_str()))
            ADD_FAILURE() << "cannot put " << StringToUtf8(FPath) << " back: error " << GetLastError();
    }

    String FPath, FParked;
};

// A key of the current user's registry with its values and subkeys, set aside while the test runs.
class TKeptKey {
public:
    TKeptKey(String key, const String& name) : FKey(std::move(key)), FParked(String(KeptKey) + L"\\" + name)
    {
        if (Exists(FParked)) PutBack();  // left by a test process that was killed
        if (Exists(FKey) && !Move(FKey, FParked)) ADD_FAILURE() << "cannot set HKCU\\" << StringToUtf8(FKey) << " aside";
    }
    ~TKeptKey()
    {
        PutBack();
        RegDeleteKeyW(HKEY_CURRENT_USER, KeptKey);  // only when nothing else waits there
    }
    TKeptKey(const TKeptKey&) = delete;
    TKeptKey& operator=(const TKeptKey&) = delete;

private:
    static bool Exists(const String& key)
    {
        HKEY opened = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return false;
        RegCloseKey(opened);
        return true;
    }
    static bool Move(const String& from, const String& to)
    {
        HKEY source = nullptr, target = nullptr;
        bool copied = false;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, from.c_str(), 0, KEY_READ, &source) == ERROR_SUCCESS) {
            if (RegCreateKeyExW(HKEY_CURRENT_USER, to.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &target,
                                nullptr) == ERROR_SUCCESS) {
                copied = RegCopyTreeW(source, nullptr, target) == ERROR_SUCCESS;
                RegCloseKey(target);
            }
            RegCloseKey(source);
        }
        return copied && RegDeleteTreeW(HKEY_CURRENT_USER, from.c_str()) == ERROR_SUCCESS;  // the key too
    }
    void PutBack() const
    {
        if (Exists(FKey)) RegDeleteTreeW(HKEY_CURRENT_USER, FKey.c_str());
        if (Exists(FParked) && !Move(FParked, FKey))
            ADD_FAILURE() << "cannot put HKCU\\" << StringToUtf8(FKey) << " back";
    }

    String FKey, FParked;
};
