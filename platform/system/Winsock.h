#pragma once
// The Winsock names the HTTP client uses, over POSIX sockets.

#include <cerrno>
#include <cstdint>
#include <string>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

using SOCKET = int;
constexpr SOCKET INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

constexpr int WSAEINTR = EINTR;
constexpr int WSAEWOULDBLOCK = EWOULDBLOCK;
constexpr int WSAEINPROGRESS = EINPROGRESS;
constexpr int WSAENOTCONN = ENOTCONN;
constexpr int WSAECONNREFUSED = ECONNREFUSED;
constexpr int WSAETIMEDOUT = ETIMEDOUT;

int closesocket(SOCKET s);
// FIONBIO with a non-zero argument makes the socket non-blocking.
int ioctlsocket(SOCKET s, unsigned long cmd, unsigned long* arg);
// The error of the last socket call on this thread.
int WSAGetLastError();

// send() that never raises SIGPIPE when the peer has gone.
int SocketSend(SOCKET s, const char* data, int length);
int SocketRecv(SOCKET s, char* data, int length);

// Waits up to timeoutMs for the socket to become readable (and writable when asked);
// the count of ready conditions (0 on time-out) or SOCKET_ERROR. Unlike select() it has
// no limit on descriptor numbers.
int SocketWait(SOCKET s, bool wantWrite, int timeoutMs, bool* readable, bool* writable);

// The pending error of the socket (0 when there is none), as for a finished connect.
int SocketPendingError(SOCKET s);

// Sends each write at once instead of holding a small one until the last is acknowledged: a
// request's tail would otherwise wait for the peer's delayed acknowledgement. 0 or SOCKET_ERROR.
int SocketSendAtOnce(SOCKET s);

// A resolved peer: address, its length and its printable form.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;
    std::string text;
    uint16_t port = 0;

    [[nodiscard]] bool SameAs(const SocketAddress& other) const;
};

// Thread-safe name resolution (numeric IPv4/IPv6 literals included); 0 or -1.
[[nodiscard]] int ResolveSocketAddress(const std::string& host, uint16_t port, SocketAddress& out);
