#pragma once
// Paths of the server's files. Database files always lie directly in the server's folder:
// a physical file name in a statement picks only the file's name there. A backup device may
// lie anywhere (writing it is the statement's job); a bare device name means the default
// backup folder.
#include <string>

namespace engine {

char PathSeparator();
// "/x", "\x", "C:\x", "C:/x", "\\host\share".
bool IsAbsolutePath(const std::string& path);
std::string JoinPath(const std::string& folder, const std::string& name);
// The part after the last separator ("/" or "\").
std::string BaseName(const std::string& path);
// The file name a physical path gives a database file in the server's folder: its last part,
// or empty when that cannot name a file ("", ".", "..").
std::string DatabaseFileName(const std::string& physicalPath);

}  // namespace engine
