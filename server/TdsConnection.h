#pragma once
// One client's connection: the login, then its requests, each run in the connection's engine
// session and answered as the protocol's tokens. A connection that drops ends its session,
// which rolls back its open transaction.
#include <atomic>
#include <string>

#include "Channel.h"
#include "Server.h"

namespace server {

// The name the server gives itself in messages and the login acknowledgement.
inline constexpr const char* kServerName = "QVSERVER";

// Serves the connection until it ends, or until stop is set while it waits for a request (the
// server stops: the session ends and rolls back).
void ServeConnection(engine::Server& engine, tds::Socket socket, const std::atomic<bool>& stop);

}  // namespace server
