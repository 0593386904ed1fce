#include "Socket.h"

#include <stdexcept>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tds {

namespace {

#ifdef _WIN32
using Native = SOCKET;
constexpr Native kInvalid = INVALID_SOCKET;
void CloseNative(Native s) { closesocket(s); }
// Winsock is started once per process and left running: the process ends with it.
void StartSockets()
{
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) throw std::runtime_error("Windows sockets could not be started.");
}
#else
using Native = int;
constexpr Native kInvalid = -1;
void CloseNative(Native s) { ::close(s); }
void StartSockets() {}
#endif

Native N(intptr_t h) { return static_cast<Native>(h); }

sockaddr_in Loopback(uint16_t port)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

void NoDelay(Native s)
{
    int on = 1;
    setsockopt(s, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
}

}  // namespace

Socket::~Socket() { Close(); }

Socket& Socket::operator=(Socket&& other) noexcept
{
    if (this != &other) {
        Close();
        handle_ = other.handle_;
        other.handle_ = kNone;
    }
    return *this;
}

Socket Socket::Listen()
{
    StartSockets();
    const Native s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == kInvalid) throw std::runtime_error("A socket could not be made.");
    Socket owner(static_cast<Handle>(s));
    sockaddr_in a = Loopback(0);
    if (bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(s, 64) != 0)
        throw std::runtime_error("The loopback address could not be listened on.");
    return owner;
}

Socket Socket::Connect(uint16_t port)
{
    StartSockets();
    const Native s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (s == kInvalid) return {};
    Socket owner(static_cast<Handle>(s));
    sockaddr_in a = Loopback(port);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return {};
    NoDelay(s);
    return owner;
}

Socket Socket::Accept()
{
    if (!IsOpen()) return {};
    const Native s = accept(N(handle_), nullptr, nullptr);
    if (s == kInvalid) return {};
    NoDelay(s);
    return Socket(static_cast<Handle>(s));
}

uint16_t Socket::Port() const
{
    sockaddr_in a{};
#ifdef _WIN32
    int size = sizeof a;
#else
    socklen_t size = sizeof a;
#endif
    if (getsockname(N(handle_), reinterpret_cast<sockaddr*>(&a), &size) != 0) return 0;
    return ntohs(a.sin_port);
}

bool Socket::SendAll(const char* data, size_t size)
{
    while (size > 0) {
        const int chunk = static_cast<int>(size > 1 << 20 ? 1 << 20 : size);
#ifdef _WIN32
        const int sent = send(N(handle_), data, chunk, 0);
#else
        const auto sent = static_cast<int>(::send(N(handle_), data, static_cast<size_t>(chunk), MSG_NOSIGNAL));
#endif
        if (sent <= 0) return false;
        data += sent;
        size -= static_cast<size_t>(sent);
    }
    return true;
}

bool Socket::ReceiveAll(char* data, size_t size)
{
    while (size > 0) {
        const int chunk = static_cast<int>(size > 1 << 20 ? 1 << 20 : size);
        const auto got = static_cast<int>(recv(N(handle_), data, chunk, 0));
        if (got <= 0) return false;
        data += got;
        size -= static_cast<size_t>(got);
    }
    return true;
}

bool Socket::Readable(int timeoutMs)
{
#ifdef _WIN32
    WSAPOLLFD p{};
    p.fd = N(handle_);
    p.events = POLLRDNORM;
    return WSAPoll(&p, 1, timeoutMs) > 0;
#else
    pollfd p{};
    p.fd = N(handle_);
    p.events = POLLIN;
    return poll(&p, 1, timeoutMs) > 0;
#endif
}

void Socket::Close()
{
    if (handle_ != kNone) CloseNative(N(handle_));
    handle_ = kNone;
}

}  // namespace tds
