#include "ServerPaths.h"

#include <cctype>

namespace engine {

char PathSeparator() {
#ifdef _WIN32
  return '\\';
#else
  return '/';
#endif
}

bool IsAbsolutePath(const std::string& path) {
  if (path.empty()) return false;
  if (path[0] == '/' || path[0] == '\\') return true;
  return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (folder.back() == '/' || folder.back() == '\\') return folder + name;
  return folder + PathSeparator() + name;
}

std::string BaseName(const std::string& path) {
  size_t k = path.size();
  while (k > 0 && path[k - 1] != '/' && path[k - 1] != '\\') --k;
  return path.substr(k);
}

std::string DatabaseFileName(const std::string& physicalPath) {
  std::string name = BaseName(physicalPath);
  // A drive-relative "C:x.mdf" keeps only "x.mdf".
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) name = name.substr(2);
  if (name.empty() || name == "." || name == ".." || name.find_first_of(":*?\"<>|") != std::string::npos) return "";
  for (unsigned char c : name)
    if (c < 0x20) return "";
  return name;
}

}  // namespace engine
