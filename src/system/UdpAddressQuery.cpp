#include "src/system/UdpAddressQuery.h"

#include "platform/system/SysTime.h"
#include "src/crypto/OsRandom.h"
#include "src/system/Log.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>

#include <cstring>
#include <string>

namespace
{

constexpr const char* kUdpLogSource = "src/UdpAddressQuery.cpp";
// Room for the largest reply and the terminator the datagram once received as text.
constexpr size_t kUdpReplyBuffer = 2049;
constexpr int kUdpReplyMinimum = 14;

bool WaitReadable(SOCKET s, int timeoutMs)
{
    pollfd fd{s, POLLIN, 0};
    return ::poll(&fd, 1, timeoutMs) > 0 && (fd.revents & POLLIN) != 0;
}

std::string UdpHexPreview(const unsigned char* bytes, ssize_t n)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (ssize_t i = 0; i < n && i < 64; ++i) {
        out.push_back(kHex[bytes[i] >> 4]);
        out.push_back(kHex[bytes[i] & 15]);
    }
    return out;
}

} // namespace

bool ReadMappedAddressReply(const unsigned char* reply, int length, uint32_t id, sockaddr_in* out)
{
    if (reply == nullptr || out == nullptr || length < kUdpReplyMinimum ||
        std::memcmp(reply, kUdpQueryTag, 4) != 0)
        return false;
    uint32_t replyId = 0;
    std::memcpy(&replyId, reply + 4, 4);
    if (ntohl(replyId) != id)
        return false;
    std::memcpy(&out->sin_addr.s_addr, reply + 8, 4);
    std::memcpy(&out->sin_port, reply + 12, 2);
    return true;
}

int QueryMappedAddress(SOCKET socket, const char* serverAddress, uint16_t serverPort, sockaddr_in* out)
{
    if (serverAddress == nullptr || out == nullptr)
        return -1;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(serverPort);
    if (inet_pton(AF_INET, serverAddress, &server.sin_addr) != 1)
        return -1;
    uint32_t id = 0;
    FillOsRandom(reinterpret_cast<unsigned char*>(&id), sizeof id);
    unsigned char request[16] = {};
    std::memcpy(request, kUdpQueryTag, 4);
    const uint32_t wireId = htonl(id);
    std::memcpy(request + 4, &wireId, 4);
    unsigned char reply[kUdpReplyBuffer];
    // A round lasts its wait whatever arrives, so foreign datagrams cannot keep the caller longer.
    for (int round = 0; round < kUdpQueryRounds; ++round) {
        if (::sendto(socket, request, sizeof request, MSG_NOSIGNAL,
                     reinterpret_cast<const sockaddr*>(&server), sizeof server) < 0)
            continue;
        const ULONGLONG deadline = GetTickCount64() + kUdpQueryWaitMs;
        for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
            if (!WaitReadable(socket, static_cast<int>(deadline - now)))
                break;
            sockaddr_in from{};
            socklen_t fromLength = sizeof from;
            const ssize_t n = ::recvfrom(socket, reply, kUdpReplyBuffer - 1, 0,
                                         reinterpret_cast<sockaddr*>(&from), &fromLength);
            if (n <= 0)
                return -1;
            reply[n] = 0;
            theLog.Write(kLogDebug, "%s,%d\nudp reply %d bytes %s", kUdpLogSource, __LINE__,
                         static_cast<int>(n), UdpHexPreview(reply, n).c_str());
            const bool fromServer = from.sin_family == AF_INET &&
                                    from.sin_addr.s_addr == server.sin_addr.s_addr &&
                                    from.sin_port == server.sin_port;
            if (fromServer && ReadMappedAddressReply(reply, static_cast<int>(n), id, out))
                return ntohs(from.sin_port);
        }
    }
    return -1;
}
