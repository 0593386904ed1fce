#include "FolderClaim.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

#include "Server.h"

namespace server {

namespace {

// The port as PortNote writes it, digits; anything else names none.
std::optional<uint16_t> ParsePort(const std::string& text)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
    const unsigned long port = std::stoul(text);
    if (port == 0 || port > 65535) return std::nullopt;
    return static_cast<uint16_t>(port);
}

}  // namespace

#ifdef _WIN32
std::wstring Wide(const std::string& utf8)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring w(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
    return w;
}
#endif

std::string StopFileName(const std::string& folder) { return folder + "/.qvserver-stop"; }

bool StopServer(const std::string& folder, std::chrono::milliseconds patience)
{
    // A server that holds the folder but has not yet published its port is stopped too, and so is
    // one a client starts meanwhile: the request stays (a starting server removes a former one)
    // until no server holds the folder.
    const std::filesystem::path request = std::filesystem::u8path(StopFileName(folder));
    const auto until = std::chrono::steady_clock::now() + patience;
    bool stopped = false;
    while (!(stopped = !engine::Server::FolderNote(folder)) && std::chrono::steady_clock::now() < until) {
        std::error_code ignored;
        if (!std::filesystem::exists(request, ignored)) std::ofstream(request) << "stop\n";
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::error_code ignored;
    std::filesystem::remove(request, ignored);
    return stopped;
}

bool StopRequested(const std::string& folder)
{
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::u8path(StopFileName(folder)), ignored);
}

std::string PortNote(uint16_t port) { return std::to_string(port); }

std::optional<uint16_t> RunningServerPort(const std::string& folder)
{
    const std::optional<std::string> note = engine::Server::FolderNote(folder);
    return note ? ParsePort(*note) : std::nullopt;
}

}  // namespace server
