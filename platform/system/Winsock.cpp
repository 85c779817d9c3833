/*
 * Maps the Winsock-style calls onto POSIX sockets and adds helpers for waiting, connect results
 * and name resolution. Failures leave their reason in errno, which WSAGetLastError returns, except
 * in ResolveSocketAddress, which reports only 0 or -1.
 */
#include "platform/system/Winsock.h"

#include <arpa/inet.h>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

int closesocket(SOCKET s)
{
    return ::close(s);
}

int ioctlsocket(SOCKET s, unsigned long cmd, unsigned long* arg)
{
    if (cmd == static_cast<unsigned long>(FIONBIO)) {
        // The system reads an int here while callers pass an unsigned long, so the value is
        // reduced to 0 or 1 first; a null arg means blocking.
        int on = (arg != nullptr && *arg != 0) ? 1 : 0;
        return ::ioctl(s, FIONBIO, &on);
    }
    return ::ioctl(s, cmd, arg);
}

int WSAGetLastError()
{
    // errno is kept per thread, but a later library call may overwrite it, so read it right after
    // the failure.
    return errno;
}

int SocketSend(SOCKET s, const char* data, int length)
{
    return static_cast<int>(::send(s, data, static_cast<size_t>(length), MSG_NOSIGNAL));
}

int SocketRecv(SOCKET s, char* data, int length)
{
    // 0 means the peer closed its side in an orderly way, not that there is nothing to read yet.
    return static_cast<int>(::recv(s, data, static_cast<size_t>(length), 0));
}

int SocketWait(SOCKET s, bool wantWrite, int timeoutMs, bool* readable, bool* writable)
{
    pollfd pfd{};
    pfd.fd = s;
    pfd.events = POLLIN | (wantWrite ? POLLOUT : 0);
    const int n = ::poll(&pfd, 1, timeoutMs);
    // A hang-up or error counts as readable, so the caller goes on to recv and learns of it there
    // instead of waiting on.
    if (readable != nullptr)
        *readable = n > 0 && (pfd.revents & (POLLIN | POLLHUP | POLLERR)) != 0;
    if (writable != nullptr)
        *writable = n > 0 && wantWrite && (pfd.revents & (POLLOUT | POLLERR)) != 0;
    return n < 0 ? SOCKET_ERROR : n;
}

int SocketPendingError(SOCKET s)
{
    // Reading SO_ERROR also clears it, so a second call may return 0.
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return errno;
    return error;
}

int SocketSendAtOnce(SOCKET s)
{
    const int on = 1;
    return ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on)) == 0 ? 0 : SOCKET_ERROR;
}

bool SocketAddress::SameAs(const SocketAddress& other) const
{
    return length == other.length && std::memcmp(&storage, &other.storage, length) == 0;
}

int ResolveSocketAddress(const std::string& host, uint16_t port, SocketAddress& out)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const std::string service = std::to_string(port);
    // out is left untouched on failure.
    if (host.empty() || ::getaddrinfo(host.c_str(), service.c_str(), &hints, &list) != 0 || list == nullptr)
        return -1;
    out.storage = {};
    // Takes the first address of the list, in the resolver's order of preference; the others are
    // not tried.
    std::memcpy(&out.storage, list->ai_addr, list->ai_addrlen);
    out.length = static_cast<socklen_t>(list->ai_addrlen);
    out.port = port;
    char text[INET6_ADDRSTRLEN] = {};
    const void* addr =
        list->ai_family == AF_INET6
            ? static_cast<const void*>(&reinterpret_cast<sockaddr_in6*>(list->ai_addr)->sin6_addr)
            : static_cast<const void*>(&reinterpret_cast<sockaddr_in*>(list->ai_addr)->sin_addr);
    ::inet_ntop(list->ai_family, addr, text, sizeof(text));
    out.text = text;
    ::freeaddrinfo(list);
    return 0;
}
