#pragma once
// Real folders and files for the file helpers' tests (TTestFolder), what they read back, and the
// tests' private recycle bin.

#include "SysUtils.h"
#include "TestFolder.h"

#include <windows.h>
#include <shlobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
