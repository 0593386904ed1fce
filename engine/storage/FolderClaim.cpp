#include "FolderClaim.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#include <stdlib.h>
#else
#include <sys/file.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// The Windows code of a file another process has open: a folder another server holds.
constexpr int kSharingViolation = 32;
// How long a taker keeps trying a claim it finds held. Whoever looks at the claim
// (FolderHolderNote) holds it for the moment of its look; a server holds it for as long as it
// runs. Well beyond a look, even on a loaded machine, and short for a second server refused.
constexpr auto kLookPatience = std::chrono::seconds(1);

#ifdef _WIN32

// Readers may look at it; nobody else may open it for writing while it is held.
int OpenHeld(const std::string& path)
{
    int fd = -1;
    return _wsopen_s(&fd, FsPath(path).c_str(), _O_RDWR | _O_CREAT | _O_BINARY | _O_NOINHERIT, _SH_DENYWR,
                     _S_IREAD | _S_IWRITE) == 0
               ? fd
               : -1;
}

bool Truncate(int fd, long long size) { return _chsize_s(fd, size) == 0; }
bool WriteAt0(int fd, const std::string& text)
{
    return _lseeki64(fd, 0, SEEK_SET) == 0 && _write(fd, text.data(), static_cast<unsigned>(text.size())) ==
                                                  static_cast<int>(text.size());
}
void Sync(int fd) { _commit(fd); }
void Close(int fd) { _close(fd); }
#else
int OpenHeld(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    }
    return fd;
}

bool Truncate(int fd, long long size) { return ftruncate(fd, size) == 0; }
bool WriteAt0(int fd, const std::string& text)
{
    return pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}
void Sync(int fd) { fsync(fd); }
void Close(int fd) { ::close(fd); }
#endif

}  // namespace

std::string FolderClaimFile(const std::string& folder) { return JoinPath(folder, ".qvserver"); }

std::unique_ptr<FolderClaim> FolderClaim::TryTake(const std::string& folder, OsError* error)
{
    const std::string path = FolderClaimFile(folder);
    const auto until = std::chrono::steady_clock::now() + kLookPatience;
    int fd = -1;
    while ((fd = OpenHeld(path)) < 0) {
#ifdef _WIN32
        const bool held = errno == EACCES && _doserrno == kSharingViolation;
#else
        const bool held = errno == EWOULDBLOCK;
#endif
        if (!held || std::chrono::steady_clock::now() >= until) {
            *error = held ? WindowsOsError(kSharingViolation) : LastOsError(path);
            return nullptr;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A former server's line goes before anyone can read it as this one's.
    if (!Truncate(fd, 0)) {
        *error = LastOsError(path);
        Close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderClaim>(new FolderClaim(fd));
}

// The line goes with the server: a reader that finds the next server holding the file before it
// has emptied it reads nothing, not this one's.
FolderClaim::~FolderClaim()
{
    Truncate(fd_, 0);
    Close(fd_);
}

void FolderClaim::Publish(const std::string& line)
{
    const std::string text = line + "\n";
    if (WriteAt0(fd_, text) && Truncate(fd_, static_cast<long long>(text.size()))) Sync(fd_);
}

std::optional<std::string> FolderHolderNote(const std::string& folder)
{
    const std::string path = FolderClaimFile(folder);
    char buf[256] = {};
    long n = 0;
#ifdef _WIN32
    const std::filesystem::path p = FsPath(path);
    int fd = -1;
    // Opening it for writing succeeds only when nobody holds it.
    if (_wsopen_s(&fd, p.c_str(), _O_WRONLY | _O_BINARY, _SH_DENYNO, 0) == 0) {
        _close(fd);
        return std::nullopt;
    }
    if (errno != EACCES || _doserrno != kSharingViolation) return std::nullopt;
    if (_wsopen_s(&fd, p.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYNO, 0) != 0) return std::nullopt;
    n = _read(fd, buf, sizeof buf - 1);
    _close(fd);
#else
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    if (flock(fd, LOCK_SH | LOCK_NB) == 0) {  // nobody holds it
        ::close(fd);
        return std::nullopt;
    }
    n = static_cast<long>(pread(fd, buf, sizeof buf - 1, 0));
    ::close(fd);
#endif
    std::string text(buf, n > 0 ? static_cast<size_t>(n) : 0);
    // Only a whole line counts: one being written names nothing yet.
    const size_t end = text.find('\n');
    return end == std::string::npos ? std::string() : text.substr(0, end);
}

}  // namespace engine
