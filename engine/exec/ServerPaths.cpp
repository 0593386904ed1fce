#include "ServerPaths.h"

#include <cctype>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "TextRules.h"

namespace engine {

char PathSeparator()
{
#ifdef _WIN32
    return '\\';
#else
    return '/';
#endif
}

bool IsAbsolutePath(const std::string& path)
{
    if (path.empty()) return false;
    if (path[0] == '/' || path[0] == '\\') return true;
    return path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    if (folder.empty()) return name;
    if (folder.back() == '/' || folder.back() == '\\') return folder + name;
    return folder + PathSeparator() + name;
}

std::string BaseName(const std::string& path)
{
    size_t k = path.size();
    while (k > 0 && path[k - 1] != '/' && path[k - 1] != '\\') --k;
    return path.substr(k);
}

bool IsReservedDeviceName(std::string_view fileName)
{
    // The part before the first dot, without trailing blanks, names the device.
    std::string_view stem = fileName.substr(0, fileName.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    std::string lower;
    for (char c : stem) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "con" || lower == "prn" || lower == "aux" || lower == "nul" || lower == "conin$" ||
        lower == "conout$")
        return true;
    return lower.size() == 4 && (lower.rfind("com", 0) == 0 || lower.rfind("lpt", 0) == 0) &&
           std::isdigit(static_cast<unsigned char>(lower[3]));
}

std::string DatabaseFileName(const std::string& physicalPath)
{
    std::string name = BaseName(physicalPath);
    // A drive-relative "C:x.mdf" keeps only "x.mdf".
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) name = name.substr(2);
    if (name.empty() || name == "." || name == ".." || name.find_first_of(":*?\"<>|") != std::string::npos ||
        !IsValidUtf8(name) || IsReservedDeviceName(name))
        return "";
    for (unsigned char c : name)
        if (c < 0x20) return "";
    return name;
}

bool IsValidDatabaseName(std::string_view name)
{
    if (name.empty() || !IsValidUtf8(name) || CharCount(name) > 128 || IsReservedDeviceName(name)) return false;
    if (name.find_first_of("/\\:*?\"<>|") != std::string_view::npos) return false;
    for (unsigned char c : name)
        if (c < 0x20) return false;
    return true;
}

std::filesystem::path FsPath(std::string_view utf8)
{
    if (!IsValidUtf8(utf8)) return {};
    return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string Utf8Path(const std::filesystem::path& path)
{
    std::u8string s = path.u8string();
    return std::string(reinterpret_cast<const char*>(s.data()), s.size());
}

std::FILE* OpenFile(const std::string& path, const char* mode)
{
    std::filesystem::path p = FsPath(path);
    if (p.empty()) return nullptr;
#ifdef _WIN32
    std::wstring wideMode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(p.c_str(), wideMode.c_str());
#else
    return std::fopen(p.c_str(), mode);
#endif
}

bool FlushFileToDisk(const std::string& path)
{
    std::FILE* f = OpenFile(path, "r+b");
    if (!f) return false;
#ifdef _WIN32
    bool ok = _commit(_fileno(f)) == 0;
#else
    bool ok = fsync(fileno(f)) == 0;
#endif
    return std::fclose(f) == 0 && ok;
}

}  // namespace engine
