#pragma once
// Which server process holds a data folder and where it listens. The engine's server holds the
// folder's claim, <folder>/.qvserver, for as long as it is open (engine/Server.h: no second
// process opens the folder meanwhile); a server process publishes its port there as a line of
// digits once it listens. A claim nobody holds names no server, whatever it holds (a crash left
// it), and a client that reads a port where nothing answers tries again.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace server {

// The port of the folder's running server; nothing when no server holds the folder (or it has
// not yet published its port).
std::optional<uint16_t> RunningServerPort(const std::string& folder);
// The port as the server publishes it.
std::string PortNote(uint16_t port);

// Asks the folder's server to stop now (its sessions end, as on a server's shutdown) and waits
// until it has let go of the folder, up to `patience`; true when no server holds it then. For
// whoever removes or replaces the folder's files (a test's clean-up): the request is the file
// <folder>/.qvserver-stop, which servers look for ten times a second; it stays until no server
// holds the folder, so one started meanwhile stops as well.
bool StopServer(const std::string& folder, std::chrono::milliseconds patience = std::chrono::seconds(20));
std::string StopFileName(const std::string& folder);
// Whether a stop was asked for.
bool StopRequested(const std::string& folder);

#ifdef _WIN32
// A UTF-8 path as Windows' wide calls take it.
std::wstring Wide(const std::string& utf8);
#endif

}  // namespace server
