#pragma once
// Real folders and files for the file helpers' tests, below the temporary folder, removed again
// when the test ends.

#include "SysUtils.h"
#include "WinHandles.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class TTestFolder {
public:
    explicit TTestFolder(const String& name)
    {
        wchar_t temp[MAX_PATH + 1] = {};
        GetTempPathW(MAX_PATH + 1, temp);
        FPath = String(temp) + name + L"\\";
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

private:
    void Remove() const { RemoveTree(ExcludeTrailingPathDelimiter(FPath)); }
    // By the system's own calls: the run-time library's remove_all gives up on names of
    // MAX_PATH characters and more (also in their "\\?\" form) and would leave the whole
    // folder behind for the next run to trip over.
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
    String FPath;
};

inline std::string ReadAll(const String& name)
{
    std::ifstream in{std::filesystem::path(name), std::ios::binary};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool Exists(const String& name) { return GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES; }

// The names of the files and folders directly in a folder, sorted.
inline std::vector<String> EntriesOf(const String& folder)
{
    std::vector<String> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(folder), error))
        names.push_back(entry.path().filename().wstring());
    std::sort(names.begin(), names.end());
    return names;
}

// The private recycle bin of the tests: the freedesktop trash below XDG_DATA_HOME, which Wine's
// recycle bin uses, seen through the drive that maps the Unix root. Empty when not set.
inline String PrivateTrashFolder()
{
    wchar_t value[MAX_PATH] = {};
    if (GetEnvironmentVariableW(L"XDG_DATA_HOME", value, MAX_PATH) == 0) return String();
    String data = L"Z:" + String(value);
    std::replace(data.begin(), data.end(), L'/', L'\\');
    // Wine keeps a trash only where the data folder exists; without one it deletes for good.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(data), ignored);
    return data + L"\\Trash\\files\\";
}

// Whether the recycle bin holds an item of that name, and if so removes it, so the tests leave
// nothing behind.
inline bool RecycleBinHoldsAndEmpty(const String& itemName)
{
    const String trash = PrivateTrashFolder();
    if (trash.empty() || !Exists(trash + itemName)) return false;
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::path(trash + itemName), ignored);
    std::filesystem::remove(std::filesystem::path(trash + L"..\\info\\" + itemName + L".trashinfo"), ignored);
    return true;
}

// The recycle bin of the tests must be a private one: never the person's own.
inline bool PrivateRecycleBin() { return !PrivateTrashFolder().empty(); }
