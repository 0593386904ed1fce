/*
 * Builds a folder name from the process id and a counter, creates the folder, and on destruction
 * deletes the tree from its leaves upwards. Copying is ruled out because two owners would both
 * remove the same folder.
 */
#pragma once
// A fresh folder under the temporary folder for one test, removed with its contents afterwards.

#include <windows.h>

#include <string>

#include "SysUtils.h"
#include "WinHandles.h"

class TTestFolder {
public:
    TTestFolder()
    {
        // Shared by all objects in the process: the counter separates their folders, while the
        // process id separates test programs running side by side.
        static int counter = 0;
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        FPath = IncludeTrailingPathDelimiter(temp) + L"rtl_test_" + std::to_wstring(GetCurrentProcessId()) + L"_" +
                std::to_wstring(++counter);
        ForceDirectories(FPath);
    }
    ~TTestFolder() { RemoveTree(FPath); }
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    // Without a trailing delimiter.
    const String& Path() const { return FPath; }

private:
    static void RemoveTree(const String& folder)
    {
        WIN32_FIND_DATAW found{};
        const TFindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
        if (search) {
            do {
                const String name = found.cFileName;
                // Following these two entries would recurse into the same folder again or climb
                // into its parent.
                if (name == L"." || name == L"..") continue;
                const String path = folder + L"\\" + name;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    RemoveTree(path);
                } else {
                    DeleteFileW(path.c_str());
                }
            } while (FindNextFileW(search.Get(), &found));
        }
        // Comes after the loop, since Windows removes empty folders only.
        RemoveDirectoryW(folder.c_str());
    }

    String FPath;
};
