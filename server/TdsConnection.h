#pragma once
// One client's connection: the login, then its requests, each run in the connection's engine
// session and answered as the protocol's tokens. A connection that drops ends its session,
// which rolls back its open transaction.
#include <string>

#include "Channel.h"
#include "Server.h"

namespace server {

// The name the server gives itself in messages and the login acknowledgement.
inline constexpr const char* kServerName = "QVSERVER";

// Serves the connection until it ends.
void ServeConnection(engine::Server& engine, tds::Socket socket);

}  // namespace server
