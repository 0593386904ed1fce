#pragma once
// The one process that serves a data folder. An open server holds "<folder>/.qvserver" for as
// long as it runs (flock; on Windows opened without write sharing), so no second process opens
// the folder's files meanwhile: every session of the folder is one of this server's, and what
// the folder keeps on disk is only what recovery after a crash needs. A server that listens for
// clients writes its address into the file (a line), which goes again as the server ends. A file
// nobody holds is a former server's, which a crash left: it names nobody, and the next server
// takes it over.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ServerPaths.h"

namespace engine {

class FolderClaim {
public:
    // The folder's claim; nothing when another process holds it (`*error` is 32, the file in
    // use) or the file cannot be made (`*error` why). A claim held only for someone's look
    // (FolderHolderNote) is waited for.
    static std::unique_ptr<FolderClaim> TryTake(const std::string& folder, OsError* error);
    ~FolderClaim();
    FolderClaim(const FolderClaim&) = delete;
    FolderClaim& operator=(const FolderClaim&) = delete;
    // Replaces what the file tells others with `line` (a newline is added), on the disk.
    void Publish(const std::string& line);

private:
    explicit FolderClaim(int fd) : fd_(fd) {}
    int fd_;
};

// What the process that holds the folder has published (its line without the newline; empty
// before it has published anything), or nothing when no process holds it. To look, it takes the
// claim for a moment when nobody holds it.
std::optional<std::string> FolderHolderNote(const std::string& folder);

std::string FolderClaimFile(const std::string& folder);

}  // namespace engine
