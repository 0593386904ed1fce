#pragma once
// The server of one data folder as a process: it claims the folder (one server per folder),
// opens the engine there, listens on the loopback address at a port the system picks, tells
// clients the port through the folder's claim file, serves each connection on a thread of its
// own, and ends once no session has been connected for the idle time.
#include <chrono>
#include <string>

namespace server {

enum class RunResult {
    Ended = 0,          // the last session left and the idle time passed
    Failed = 1,         // the folder could not be opened or nothing could be listened on
    FolderTaken = 3,    // another server holds the folder
};

struct ServerOptions {
    std::string folder;
    std::chrono::milliseconds idle{std::chrono::seconds(10)};
};

RunResult RunServer(const ServerOptions& options, std::string& error);

}  // namespace server
