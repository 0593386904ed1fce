#include "ServerLauncher.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <thread>

#include "FolderClaim.h"
#include "PeerProcess.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace server {

namespace {

// The server program's name, without the system's extension.
constexpr char kServerProgram[] = "qvserver";

#ifdef _WIN32
// A process of its own, without a console or inherited handles, that outlives its starter; the
// system's error when it could not be started, 0 when it was.
int Spawn(const std::string& program, const std::string& folder, int idleSeconds)
{
    // A backslash before a closing quote would escape it: the folder's trailing ones are doubled.
    std::wstring quotedFolder = Wide(folder);
    for (size_t n = quotedFolder.size(); n > 0 && quotedFolder[n - 1] == L'\\'; --n) quotedFolder += L'\\';
    std::wstring cmd = L"\"" + Wide(program) + L"\" \"" + quotedFolder + L"\" --idle-seconds " + std::to_wstring(idleSeconds);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP, nullptr,
                        nullptr, &si, &pi))
        return static_cast<int>(GetLastError());
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return 0;
}

bool IsMissingProgram(int error) { return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND; }
#else
int Spawn(const std::string& program, const std::string& folder, int idleSeconds)
{
    if (access(program.c_str(), X_OK) != 0) return errno;
    // Started twice removed, so it is nobody's child to wait for.
    const pid_t first = fork();
    if (first < 0) return errno;
    if (first == 0) {
        setsid();
        if (fork() == 0) {
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, 0);
                dup2(null, 1);
                dup2(null, 2);
            }
            const std::string idle = std::to_string(idleSeconds);
            execl(program.c_str(), program.c_str(), folder.c_str(), "--idle-seconds", idle.c_str(), static_cast<char*>(nullptr));
        }
        _exit(0);
    }
    int status = 0;
    waitpid(first, &status, 0);
    return 0;
}

bool IsMissingProgram(int error) { return error == ENOENT || error == ENOTDIR || error == EACCES; }
#endif

}  // namespace

std::string ServerProgramBesideThisModule()
{
#ifdef _WIN32
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ServerProgramBesideThisModule), &self);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(self, path, MAX_PATH);
    std::wstring program = path;
    program.erase(program.find_last_of(L"\\/") + 1);
    program += Wide(kServerProgram) + L".exe";
    const int n = WideCharToMultiByte(CP_UTF8, 0, program.data(), static_cast<int>(program.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, program.data(), static_cast<int>(program.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
#else
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    std::string program(path, n > 0 ? static_cast<size_t>(n) : 0);
    program.erase(program.find_last_of('/') + 1);
    return program + kServerProgram;
#endif
}

bool ReachServer(const std::string& folder, const LaunchOptions& options,
                 const std::function<bool(uint16_t port)>& connect, std::string& why)
{
    const auto deadline = std::chrono::steady_clock::now() + options.patience;
    auto lastStart = std::chrono::steady_clock::time_point{};
    int spawnError = 0;  // of the last start that failed
    for (;;) {
        if (const auto port = RunningServerPort(folder)) {
            if (connect(*port)) return true;
        } else if (std::chrono::steady_clock::now() - lastStart > std::chrono::seconds(5)) {
            // None runs (or it has just ended): start one; a server started meanwhile by another
            // program wins the folder and this one ends at once.
            // A program that is not there fails at once; another failure (the system short of
            // something a moment) is tried again within the patience.
            const std::string program = options.program.empty() ? ServerProgramBesideThisModule() : options.program;
            spawnError = Spawn(program, folder, static_cast<int>(options.idle.count()));
            if (spawnError != 0) {
                why = "The server program '" + program + "' could not be started (system error " +
                      std::to_string(spawnError) + ").";
                if (IsMissingProgram(spawnError)) return false;
            } else {
                lastStart = std::chrono::steady_clock::now();
            }
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            if (spawnError == 0) why = "The server of the folder '" + folder + "' did not answer.";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::unique_ptr<tds::RemoteSession> ConnectToFolder(const std::string& folder, const LaunchOptions& options,
                                                    const engine::LoginInfo& login)
{
    std::unique_ptr<tds::RemoteSession> session;
    std::string why;
    const bool reached = ReachServer(folder, options, [&](uint16_t port) {
        try {
            session = tds::RemoteSession::Connect(port, login);
            return true;
        } catch (const engine::SqlError& e) {
            if (e.Number() == 11) return false;  // it has just ended: another is started
            throw;
        }
    }, why);
    if (!reached) throw engine::SqlError(17, 16, "SQL Server does not exist or access denied. " + why);
#ifdef _WIN32
    // The server's process is watched while the session waits for it (PeerProcess.h).
    std::string pid;
    for (const auto& r : engine::Collect(*session->Execute("SELECT SERVERPROPERTY('ProcessID')")))
        if (r.item == engine::Batch::Item::ResultSet && !r.rows.empty()) pid = r.rows[0][0].AsText();
    char* end = nullptr;
    const unsigned long id = std::strtoul(pid.c_str(), &end, 10);
    auto server = std::make_shared<PeerProcess>(static_cast<uint32_t>(end && *end == '\0' ? id : 0), kServerProgram);
    if (server->Watched()) session->WatchServer([server] { return server->Ended(); });
#endif
    return session;
}

}  // namespace server
