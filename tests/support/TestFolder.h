#pragma once
// A real folder for one test below the temporary folder, removed with its contents when the
// test ends.

#include "SysUtils.h"
#include "WinHandles.h"

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <string>

class TTestFolder {
public:
    // A folder of a name no other test program on the machine uses at the same time.
    TTestFolder() : TTestFolder(UniqueName()) {}
    // The folder of that name, emptied first.
    explicit TTestFolder(const String& name)
    {
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        FPath = IncludeTrailingPathDelimiter(temp) + name + L"\\";
        Remove();
        std::filesystem::create_directories(FPath);
    }
    ~TTestFolder() { Remove(); }
    TTestFolder(const TTestFolder&) = delete;
    TTestFolder& operator=(const TTestFolder&) = delete;

    // The folder with its trailing '\'.
    const String& Path() const { return FPath; }
    String operator/(const String& relative) const { return FPath + relative; }

    // Writes a file (and its missing folders) below the folder; answers its full name.
    String Write(const String& relative, const std::string& content = "x") const
    {
        const String name = FPath + relative;
        std::filesystem::create_directories(std::filesystem::path(name).parent_path());
        std::ofstream(std::filesystem::path(name), std::ios::binary) << content;
        return name;
    }
    String MakeFolder(const String& relative) const
    {
        std::filesystem::create_directories(FPath + relative);
        return FPath + relative;
    }

    // Removes a folder with everything in it by the system's own calls: the run-time library's
    // remove_all gives up on names of MAX_PATH characters and more (also in their "\\?\" form)
    // and would leave the whole folder behind for the next run to trip over.
    static void RemoveTree(const String& folder)
    {
        WIN32_FIND_DATAW entry;
        const TFindHandle find(FindFirstFileW((folder + L"\\*").c_str(), &entry));
        if (find) {
            do {
                const String name = entry.cFileName;
                if (name == L"." || name == L"..") continue;
                const String path = folder + L"\\" + name;
                if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                    RemoveTree(path);
                } else {
                    SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                    DeleteFileW(path.c_str());
                }
            } while (FindNextFileW(find.Get(), &entry));
        }
        RemoveDirectoryW(folder.c_str());
    }

private:
    // Process ids repeat under Wine, so the clock and a counter make the name unique.
    static String UniqueName()
    {
        static int counter = 0;
        return L"qv-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(GetTickCount64()) + L"-" +
               std::to_wstring(++counter);
    }
    void Remove() const { RemoveTree(ExcludeTrailingPathDelimiter(FPath)); }

    String FPath;
};

// Changes one byte of a file, counted from its end, as damage on the way would.
inline void FlipByteFromEnd(const String& file, int fromEnd)
{
    std::fstream f(std::filesystem::path(file), std::ios::in | std::ios::out | std::ios::binary);
    f.seekg(-fromEnd, std::ios::end);
    char c = 0;
    f.get(c);
    f.seekp(-fromEnd, std::ios::end);
    f.put(static_cast<char>(c ^ 0x5A));
}
