#pragma once
// A TCP connection on the loopback address: the one place that speaks to the system's sockets
// (Winsock on Windows, POSIX sockets elsewhere). Nothing listens or connects beyond 127.0.0.1.
#include <cstdint>
#include <memory>
#include <string>

namespace tds {

class Socket {
public:
    Socket() = default;
    ~Socket();
    Socket(Socket&& other) noexcept : handle_(other.handle_) { other.handle_ = kNone; }
    Socket& operator=(Socket&& other) noexcept;
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    // Listens on 127.0.0.1 at a port the system picks (Port() tells it); throws on failure.
    static Socket Listen();
    // Connects to 127.0.0.1:port; an unconnected socket when nothing listens there.
    static Socket Connect(uint16_t port);
    // The next connection; an unconnected socket after Close() or a failure.
    Socket Accept();

    bool IsOpen() const { return handle_ != kNone; }
    uint16_t Port() const;
    // Sends all of data; false when the connection is gone.
    bool SendAll(const char* data, size_t size);
    // Reads exactly size bytes; false when the connection ends first.
    bool ReceiveAll(char* data, size_t size);
    // Whether data waits to be read (or the peer closed) within timeoutMs (0: only a look).
    bool Readable(int timeoutMs);
    void Close();

private:
    using Handle = intptr_t;
    static constexpr Handle kNone = -1;
    explicit Socket(Handle h) : handle_(h) {}
    Handle handle_ = kNone;
};

}  // namespace tds
