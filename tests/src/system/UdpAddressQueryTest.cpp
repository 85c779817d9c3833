#include "src/system/UdpAddressQuery.h"
#include "platform/system/SysTime.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace
{

int BoundUdpSocket(uint16_t* port)
{
    const int s = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    *port = ntohs(address.sin_port);
    return s;
}

// A loopback peer that answers each request with the datagrams its script makes from it.
class UdpPeer
{
  public:
    using Script = std::vector<std::string> (*)(const unsigned char request[16]);

    explicit UdpPeer(Script script) : m_script(script)
    {
        m_socket = BoundUdpSocket(&m_port);
        m_foreign = BoundUdpSocket(&m_foreignPort);
        m_thread = std::thread([this] { Run(); });
    }
    ~UdpPeer()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_socket);
        ::close(m_foreign);
    }
    uint16_t Port() const { return m_port; }
    int Requests() const { return m_requests; }

    // A datagram whose text starts with "foreign:" goes from another port.
    void Run()
    {
        while (!m_stop) {
            pollfd fd{m_socket, POLLIN, 0};
            if (::poll(&fd, 1, 20) <= 0)
                continue;
            unsigned char request[64];
            sockaddr_in from{};
            socklen_t length = sizeof from;
            if (::recvfrom(m_socket, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from),
                           &length) != 16)
                continue;
            ++m_requests;
            for (const std::string& d : m_script(request)) {
                const bool foreign = d.rfind("foreign:", 0) == 0;
                const std::string bytes = foreign ? d.substr(8) : d;
                ::sendto(foreign ? m_foreign : m_socket, bytes.data(), bytes.size(), 0,
                         reinterpret_cast<sockaddr*>(&from), length);
            }
        }
    }

  private:
    Script m_script;
    int m_socket = -1;
    int m_foreign = -1;
    uint16_t m_port = 0;
    uint16_t m_foreignPort = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

std::string Reply(const unsigned char request[16], uint32_t idDelta)
{
    std::string d(reinterpret_cast<const char*>(request), 8);
    uint32_t id = 0;
    std::memcpy(&id, request + 4, 4);
    id = htonl(ntohl(id) + idDelta);
    std::memcpy(d.data() + 4, &id, 4);
    d += std::string("\x0a\x01\x02\x03", 4); // 10.1.2.3
    d += std::string("\x1f\x90", 2);         // 8080
    return d;
}

struct QueryResult {
    int result;
    sockaddr_in address;
};

QueryResult Query(uint16_t port)
{
    uint16_t own = 0;
    const int s = BoundUdpSocket(&own);
    QueryResult r{};
    r.result = QueryMappedAddress(s, "127.0.0.1", port, &r.address);
    ::close(s);
    return r;
}

TEST(UdpAddressQuery, MatchingReplyGivesItsAddressAndSourcePort)
{
    UdpPeer peer([](const unsigned char request[16]) { return std::vector<std::string>{Reply(request, 0)}; });
    const QueryResult r = Query(peer.Port());
    EXPECT_EQ(r.result, peer.Port());
    EXPECT_EQ(ntohl(r.address.sin_addr.s_addr), 0x0a010203u);
    EXPECT_EQ(ntohs(r.address.sin_port), 8080);
}

TEST(UdpAddressQuery, IgnoresShortForeignAndWrongIdDatagrams)
{
    // Each round brings a short, a foreign and a wrong-id datagram; only the third request gets
    // the good one after them.
    static std::atomic<int> calls;
    calls = 0;
    UdpPeer peer([](const unsigned char request[16]) {
        std::vector<std::string> out = {Reply(request, 0).substr(0, 13), "foreign:" + Reply(request, 0),
                                        Reply(request, 1)};
        if (++calls == 3)
            out.push_back(Reply(request, 0));
        return out;
    });
    const QueryResult r = Query(peer.Port());
    EXPECT_EQ(r.result, peer.Port());
    EXPECT_EQ(peer.Requests(), 3); // the good reply ends the rounds
}

TEST(UdpAddressQuery, SilentServerEndsAfterFourRounds)
{
    UdpPeer peer([](const unsigned char*) { return std::vector<std::string>{}; });
    const QueryResult r = Query(peer.Port());
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(peer.Requests(), kUdpQueryRounds);
}

TEST(UdpAddressQuery, AReplyThatTakesItsTimeIsWaitedFor)
{
    // The peer answers each request a while after it came (as a far server does): rounds that
    // did not wait would all be gone before the first answer.
    UdpPeer peer([](const unsigned char request[16]) {
        Sleep(kUdpQueryWaitMs / 4);
        return std::vector<std::string>{Reply(request, 0)};
    });
    const QueryResult r = Query(peer.Port());
    EXPECT_EQ(r.result, peer.Port());
    EXPECT_EQ(ntohl(r.address.sin_addr.s_addr), 0x0a010203u);
}

TEST(UdpAddressQuery, WrongIdThenGoodReplyInALaterRound)
{
    static std::atomic<int> calls;
    calls = 0;
    UdpPeer peer([](const unsigned char request[16]) {
        return std::vector<std::string>{++calls == 1 ? Reply(request, 5) : Reply(request, 0)};
    });
    const QueryResult r = Query(peer.Port());
    EXPECT_EQ(r.result, peer.Port());
    EXPECT_EQ(peer.Requests(), 2);
}

TEST(UdpAddressQuery, EmptyDatagramEndsAtOnce)
{
    UdpPeer peer([](const unsigned char*) { return std::vector<std::string>{std::string()}; });
    const QueryResult r = Query(peer.Port());
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(peer.Requests(), 1);
}

} // namespace
