#pragma once
// Paths of the server's files. Database files always lie directly in the server's folder:
// a physical file name in a statement picks only the file's name there. A backup device may
// lie anywhere (writing it is the statement's job); a bare device name means the default
// backup folder.
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

char PathSeparator();
// "/x", "\x", "C:\x", "C:/x", "\\host\share".
bool IsAbsolutePath(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);
// The part after the last separator ("/" or "\").
std::string BaseName(const std::string& path);
// A name Windows keeps for a device whatever its extension ("con", "NUL.mdf", "com1.bak",
// "CONIN$"): a file of that name opens the device instead.
bool IsReservedDeviceName(std::string_view fileName);
// The file name a physical path gives a database file in the server's folder: its last part,
// or empty when that cannot name a file ("", ".", "..", a device's name).
std::string DatabaseFileName(const std::string& physicalPath);
// A database name the server takes: 1 to 128 characters of valid UTF-8, none of them one that
// cannot stand in a file name, and not a device's name (the name is also its data file's
// default name).
bool IsValidDatabaseName(std::string_view name);

// The engine names its files by UTF-8 texts, as SQLite does. Every file it opens, creates,
// renames or removes outside SQLite goes through these, so a name beyond ASCII means the same
// file everywhere (on Windows the wide calls; narrow ones would read the ANSI code page).
// Text that is not valid UTF-8 names no file: the path is empty and every call on it fails.
std::filesystem::path FsPath(std::string_view utf8);
std::string Utf8Path(const std::filesystem::path& path);
std::FILE* OpenFile(const std::string& path, const char* mode);
// Writes what the system holds of the file's contents to the disk; false when that fails.
bool FlushFileToDisk(const std::string& path);

}  // namespace engine
