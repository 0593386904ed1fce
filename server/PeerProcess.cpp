#include "PeerProcess.h"

#include "FolderClaim.h"

#ifdef _WIN32
#include <windows.h>

#include <cwctype>
#endif

namespace server {

#ifdef _WIN32
namespace {

std::wstring Lower(std::wstring text)
{
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The file name of the process's program without its folder and extension.
std::wstring ProgramOf(HANDLE process)
{
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    if (!QueryFullProcessImageNameW(process, 0, path, &size)) return L"";
    std::wstring name(path, size);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    const size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos) name.erase(dot);
    return name;
}

}  // namespace

PeerProcess::PeerProcess(uint32_t pid, const std::string& program)
{
    if (pid == 0 || program.empty()) return;
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process) return;
    // Another program's process, where a client named a process id of its own kind (another
    // system's, or made up), is none of this connection's business.
    if (Lower(ProgramOf(process)) != Lower(Wide(program))) {
        CloseHandle(process);
        return;
    }
    process_ = process;
}

PeerProcess::~PeerProcess()
{
    if (process_) CloseHandle(static_cast<HANDLE>(process_));
}

bool PeerProcess::Ended() const
{
    return process_ && WaitForSingleObject(static_cast<HANDLE>(process_), 0) == WAIT_OBJECT_0;
}
#else
// Elsewhere the system closes the sockets of a process that ends, which ends its connection.
PeerProcess::PeerProcess(uint32_t, const std::string&) {}
PeerProcess::~PeerProcess() = default;
bool PeerProcess::Ended() const { return false; }
#endif

}  // namespace server
