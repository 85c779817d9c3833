#include "tests/support/HttpTestServer.h"
#include "tests/support/FakeService.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <thread> // std::chrono as well: <chrono> itself does not build under the GBK literals

namespace http_test_server_test
{

// A raw loopback client: what it sends goes out as it is, so a test can leave a request half sent.
class RawPeer
{
  public:
    explicit RawPeer(uint16_t port) : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // A server that never answers must not hang the test binary: reads give up after a while.
        timeval guard{30, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &guard, sizeof(guard));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(port);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
    ~RawPeer() { ::close(m_fd); }
    RawPeer(const RawPeer&) = delete;
    RawPeer& operator=(const RawPeer&) = delete;

    [[nodiscard]] bool Connected() const { return m_connected; }
    bool Send(const std::string& bytes)
    {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Reads until the text holds `until` (a reply's body); what came, whole or not.
    std::string ReadUntil(const std::string& until)
    {
        std::string text;
        char buffer[4096];
        while (text.find(until) == std::string::npos) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            text.append(buffer, static_cast<size_t>(n));
        }
        return text;
    }

  private:
    int m_fd;
    bool m_connected = false;
};

std::string PostHead(const std::string& path, size_t length)
{
    return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " + std::to_string(length) +
           "\r\n\r\n";
}

// Waits (at most ten seconds) until the condition holds.
bool Eventually(const std::function<bool()>& holds)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace http_test_server_test

using http_test_server_test::Eventually;
using http_test_server_test::PostHead;
using http_test_server_test::RawPeer;

TEST(HttpTestServer, AConnectionHeldMidRequestLeavesTheOthersAnswered)
{
    HttpTestServer server;
    server.SetResponder([](const HttpRecorded& request) -> std::optional<HttpReply> {
        return HttpReply::Sized(200, "answer:" + request.body);
    });

    RawPeer holding(server.Port());
    ASSERT_TRUE(holding.Connected());
    // Its head is in, its body only begun: the server waits for the rest on this connection.
    ASSERT_TRUE(holding.Send(PostHead("/held", 10) + "abc"));

    RawPeer other(server.Port());
    ASSERT_TRUE(other.Connected());
    ASSERT_TRUE(other.Send(PostHead("/other", 5) + "hello"));
    EXPECT_NE(other.ReadUntil("answer:hello").find("answer:hello"), std::string::npos)
        << "the second connection waited behind the first";

    ASSERT_TRUE(holding.Send("defghij"));
    EXPECT_NE(holding.ReadUntil("answer:abcdefghij").find("answer:abcdefghij"), std::string::npos);

    // Logged in the order they were answered.
    const std::vector<HttpRecorded> requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "hello");
    EXPECT_EQ(requests[1].body, "abcdefghij");
    EXPECT_EQ(server.ConnectionCount(), 2u);
}

// The stand-in takes each request apart once for the waits that poll its calls; one answered
// before its body came is read again once the body is in.
TEST(FakeServiceCalls, ARequestAnsweredBeforeItsBodyCameIsReadAgainWithIt)
{
    FakeService fake;
    fake.Server().SetAnswerAfterHead(true);
    // {"id":"61001"} as the client sends it.
    const std::string form = "data=eyJpZCI6IjYxMDAxIn0%3D&result=0123";
    RawPeer peer(fake.Port());
    ASSERT_TRUE(peer.Connected());
    ASSERT_TRUE(peer.Send(PostHead("/api/queryRZSOrder", form.size())));
    ASSERT_TRUE(Eventually([&] { return fake.CallCount() == 1; }));
    const std::vector<FakeCall> headOnly = fake.Calls();
    ASSERT_EQ(headOnly.size(), 1u);
    EXPECT_EQ(headOnly[0].path, "/api/queryRZSOrder");
    EXPECT_EQ(headOnly[0].json, "");

    ASSERT_TRUE(peer.Send(form));
    EXPECT_TRUE(Eventually([&] { return fake.Calls()[0].json == R"({"id":"61001"})"; }))
        << "read as: " << fake.Calls()[0].json;
    const FakeCall whole = fake.Calls()[0];
    EXPECT_EQ(whole.dataBase64, "eyJpZCI6IjYxMDAxIn0=");
    EXPECT_EQ(whole.result, "0123");
    EXPECT_EQ(fake.CallsTo("/api/queryRZSOrder").size(), 1u);
}
