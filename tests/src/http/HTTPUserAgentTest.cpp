#include "src/http/HTTPUserAgent.h"
#include "platform/system/SysTime.h"
#include "src/http/HTTPMsg.h"
#include "src/http/MemBuffer.h"
#include "tests/support/ChallengeServer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

// What the owner's callback saw: the status of each reply (0 for a request without one).
struct Seen {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<int> codes;
    std::vector<std::string> bodies;

    static void Callback(CHTTPMsg* message, void* user)
    {
        auto* seen = static_cast<Seen*>(user);
        const CHTTPMsg* reply = message->m_isRequest ? message->GetReply() : message;
        std::lock_guard guard(seen->mutex);
        seen->codes.push_back(reply != nullptr ? reply->m_statusLine.m_code : 0);
        seen->bodies.push_back(reply != nullptr ? std::string(reply->GetBody(), reply->GetBodySize()) : "");
        seen->changed.notify_all();
    }

    bool WaitFor(size_t count, int seconds = 10)
    {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, std::chrono::seconds(seconds), [&] { return codes.size() >= count; });
    }
};

struct AgentFixture {
    CHTTPUserAgent agent;
    Seen seen;

    AgentFixture()
    {
        agent.SetCallbacks(&seen, nullptr, &Seen::Callback);
        agent.SetCredentials("user", "secret", true);
    }

    int Get(const std::string& url) { return agent.Get(url.c_str(), static_cast<int>(url.size())); }
    int Post(const std::string& url, const std::string& body)
    {
        return agent.Post(url.c_str(), static_cast<int>(url.size()), body.c_str(),
                          static_cast<int>(body.size()), false);
    }
};

TEST(HTTPUserAgent, AnswersEveryKindOfChallengeOnce)
{
    using S = ChallengeOptions::Scheme;
    struct Case {
        const char* label;
        ChallengeOptions options;
    };
    auto digest = [](const char* qop, const char* algorithm, const char* opaque, bool newNonce) {
        ChallengeOptions o;
        o.scheme = S::Digest;
        o.qop = qop;
        o.algorithm = algorithm;
        o.opaque = opaque;
        o.newNonceEachChallenge = newNonce;
        return o;
    };
    ChallengeOptions basic;
    basic.scheme = S::Basic;
    basic.passwordHashed = false;
    const Case cases[] = {
        {"digest without qop", digest("", "", "", false)},
        {"auth", digest("auth", "MD5", "", false)},
        {"auth-int", digest("auth-int", "", "", false)},
        {"md5-sess", digest("auth", "md5-sess", "", false)},
        {"opaque", digest("auth", "", "op4que", false)},
        {"new nonce", digest("auth", "", "", true)},
        {"basic", basic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ChallengeServer server(c.options);
        AgentFixture f;
        ASSERT_EQ(f.Post(server.Url("/data"), "payload"), CHTTPUserAgent::kQueued);
        ASSERT_TRUE(f.seen.WaitFor(1));
        EXPECT_EQ(f.seen.codes[0], 200);
        EXPECT_EQ(f.seen.bodies[0], "ok:/data");
        EXPECT_EQ(server.Challenges(), 1);
        EXPECT_EQ(server.Accepted(), 1);
        EXPECT_EQ(server.Refusals(), std::vector<std::string>{"no credentials"});
    }
}

TEST(HTTPUserAgent, NextNonceCarriesCredentialsWithoutNewChallenge)
{
    ChallengeOptions o;
    o.qop = "auth";
    o.sendNextNonce = true;
    ChallengeServer server(o);
    AgentFixture f;
    ASSERT_EQ(f.Get(server.Url("/a")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    ASSERT_EQ(f.Get(server.Url("/b")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(2));
    EXPECT_EQ(f.seen.codes, (std::vector<int>{200, 200}));
    EXPECT_EQ(server.Challenges(), 1);
    EXPECT_EQ(server.Accepted(), 2);
}

TEST(HTTPUserAgent, RetriesStopAtTheLimit)
{
    ChallengeOptions o;
    o.refuseEverything = true;
    ChallengeServer server(o);
    AgentFixture f;
    ASSERT_EQ(f.Post(server.Url("/x"), "b"), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 401);
    EXPECT_EQ(server.Requests().size(), 1u + CHTTPUserAgent::kMaxAuthRetries);
}

TEST(HTTPUserAgent, SameOriginRedirectsAreFollowedUpToTheLimit)
{
    ChallengeOptions o;
    o.scheme = ChallengeOptions::Scheme::None;
    ChallengeServer server(o);
    AgentFixture f;
    ASSERT_EQ(f.Post(server.Url("/hop/3"), ""), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 200);
    EXPECT_EQ(f.seen.bodies[0], "ok:/hop/0");
    EXPECT_EQ(server.Requests().size(), 4u);

    ASSERT_EQ(f.Post(server.Url("/hop/20"), ""), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(2));
    EXPECT_EQ(f.seen.codes[1], 302);
    EXPECT_EQ(server.Requests().size(), 4u + 1u + CHTTPUserAgent::kMaxRedirects);
}

TEST(HTTPUserAgent, RedirectToAnotherOriginGoesToTheOwnerWithoutCredentials)
{
    ChallengeOptions open;
    open.scheme = ChallengeOptions::Scheme::None;
    ChallengeServer away(open);
    ChallengeOptions o;
    o.qop = "auth";
    o.sendNextNonce = true;
    ChallengeServer server(o);
    server.SetAwayUrl(away.Url("/x"));
    AgentFixture f;
    ASSERT_EQ(f.Get(server.Url("/away")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 302);
    EXPECT_TRUE(away.Requests().empty());

    // A request of the owner's own to that origin goes, but without the first server's credentials.
    ASSERT_EQ(f.Get(away.Url("/own")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(2));
    ASSERT_EQ(away.Requests().size(), 1u);
    EXPECT_EQ(away.Requests()[0].head.find("Authorization"), std::string::npos);
}

TEST(HTTPUserAgent, SilenceAndCutConnectionsBecomeReplies)
{
    ChallengeOptions o;
    o.scheme = ChallengeOptions::Scheme::None;
    ChallengeServer server(o);
    AgentFixture f;
    f.agent.SetRequestTimeout(1);
    // The silent peer never answers: only the time-out can bring the 408.
    ASSERT_EQ(f.Get(server.Url("/silent")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 408);

    ASSERT_TRUE(f.seen.WaitFor(1));
    for (int i = 0; i < 100 && f.agent.GetState() != CHTTPUserAgent::kDisconnected; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(f.Get(server.Url("/cut")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(2));
    EXPECT_EQ(f.seen.codes[1], 403);
}

TEST(HTTPUserAgent, RequestHeadAndBusyAndBadUrls)
{
    ChallengeOptions o;
    o.scheme = ChallengeOptions::Scheme::None;
    ChallengeServer server(o);
    AgentFixture f;
    EXPECT_EQ(f.Get("http://"), CHTTPUserAgent::kBadUrl);
    EXPECT_EQ(f.agent.GetLastUrl(), "http://");
    EXPECT_EQ(f.Get("http://127.0.0.1:" + std::to_string(HttpTestServer::RefusingPort()) + "/x"),
              CHTTPUserAgent::kConnectFailed);
    ASSERT_EQ(f.Get(server.Url("/head")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    const std::string head = server.Requests().at(0).head;
    EXPECT_EQ(head.rfind("GET " + server.Url("/head") + " HTTP/1.1\r\nHost: 127.0.0.1", 0), 0u) << head;
    for (const char* line : {"\r\nAccept: */*\r\n", "\r\nTE: chunked\r\n", "\r\nConnection: keep-alive\r\n",
                             "\r\nUser-Agent: \r\n", "\r\nContent-length: 0\r\n"})
        EXPECT_NE(head.find(line), std::string::npos) << line;
}

TEST(HTTPUserAgent, DisconnectEndsBothThreadsAlsoFromTheCallback)
{
    ChallengeOptions o;
    o.scheme = ChallengeOptions::Scheme::None;
    ChallengeServer server(o);
    {
        AgentFixture f;
        ASSERT_EQ(f.Get(server.Url("/a")), CHTTPUserAgent::kQueued);
        ASSERT_TRUE(f.seen.WaitFor(1));
        EXPECT_TRUE(f.agent.WorkThreadAlive());
        EXPECT_TRUE(f.agent.DispatcherRunning());
        f.agent.Disconnect();
        EXPECT_FALSE(f.agent.WorkThreadAlive());
        EXPECT_FALSE(f.agent.DispatcherRunning());
        EXPECT_EQ(f.agent.GetState(), CHTTPUserAgent::kDisconnected);
    }
    // The owner's callback runs on the dispatcher and may disconnect there without waiting for itself.
    struct SelfStop {
        CHTTPUserAgent agent;
        std::mutex mutex;
        std::condition_variable done;
        bool called = false;
    } s;
    s.agent.SetCallbacks(&s, nullptr, [](CHTTPMsg*, void* user) {
        auto* self = static_cast<SelfStop*>(user);
        self->agent.Disconnect();
        std::lock_guard guard(self->mutex);
        self->called = true;
        self->done.notify_all();
    });
    const std::string url = server.Url("/b");
    ASSERT_EQ(s.agent.Get(url.c_str(), static_cast<int>(url.size())), CHTTPUserAgent::kQueued);
    std::unique_lock lock(s.mutex);
    ASSERT_TRUE(s.done.wait_for(lock, std::chrono::seconds(10), [&] { return s.called; }));
    lock.unlock();
    EXPECT_FALSE(s.agent.WorkThreadAlive());
    s.agent.Disconnect();
    EXPECT_FALSE(s.agent.DispatcherRunning());
}

std::string ChunkBytes(size_t n)
{
    std::string text(n, '\0');
    for (size_t i = 0; i < n; ++i)
        text[i] = static_cast<char>('a' + i * 7 % 26);
    return text;
}

int PutChunked(CHTTPUserAgent& agent, const std::string& url)
{
    return agent.Put(url.c_str(), static_cast<int>(url.size()), true);
}

TEST(HTTPUserAgent, ChunkedPutSendsTheQueuedChunksThroughTheLastOne)
{
    // The body is fed while the request is out: chunks framed by the agent, one the owner framed
    // itself, and the empty chunk that ends it. The loopback peer decodes the coding.
    HttpTestServer server;
    server.SetDefault(HttpReply::Sized(201, "stored"));
    AgentFixture f;
    EXPECT_EQ(f.agent.AddChunk(nullptr, 3), -1);
    EXPECT_EQ(f.agent.AddChunk("x", -1), -1);
    EXPECT_EQ(f.agent.AddChunkBuffer(nullptr), -1);
    ASSERT_EQ(PutChunked(f.agent, server.Url("/put")), CHTTPUserAgent::kQueued);
    const std::string large = ChunkBytes(100000);
    EXPECT_GE(f.agent.AddChunk("hello", 5), 1);
    // The head has gone with what was queued, before the rest is fed.
    ASSERT_TRUE(server.WaitForHeadsRead(1, 10000));
    EXPECT_GE(f.agent.AddChunk(" world", 6), 1);
    EXPECT_GE(f.agent.AddChunk(large.data(), static_cast<int>(large.size())), 1);
    auto framed = std::make_unique<CMemBuffer>();
    framed->Assign("3\r\nabc\r\n", 8);
    EXPECT_GE(f.agent.AddChunkBuffer(std::move(framed)), 1);
    EXPECT_GE(f.agent.AddChunk(nullptr, 0), 1);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 201);
    EXPECT_EQ(f.seen.bodies[0], "stored");
    EXPECT_EQ(f.agent.PendingChunks(), 0);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string& head = requests[0].head;
    EXPECT_EQ(head.rfind("PUT ", 0), 0u) << head;
    EXPECT_EQ(requests[0].Header("Transfer-Encoding"), "chunked");
    EXPECT_EQ(requests[0].Header("Content-Length"), "");
    EXPECT_TRUE(requests[0].body == "hello world" + large + "abc");
    EXPECT_EQ(requests[0].chunks, (std::vector<size_t>{5, 6, large.size(), 3, 0}));

    // Without the chunked flag the bytes are queued as they are.
    CHTTPUserAgent plain;
    EXPECT_EQ(plain.AddChunk("abc", 3), 1);
    EXPECT_EQ(plain.AddChunk("de", 2), 2);
    EXPECT_EQ(plain.PendingChunks(), 2);
}

TEST(HTTPUserAgent, ChunkedPutWhoseChunksStopEndsByTheTimeOut)
{
    HttpTestServer server;
    AgentFixture f;
    f.agent.SetRequestTimeout(1);
    ASSERT_EQ(PutChunked(f.agent, server.Url("/put")), CHTTPUserAgent::kQueued);
    EXPECT_GE(f.agent.AddChunk("a", 1), 1);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 408);
}

TEST(HTTPUserAgent, AnAnswerBeforeTheLastChunkEndsThePutAndDropsTheRestOfItsBody)
{
    // The peer refuses once the head is in and closes; the chunks still queued for that body
    // must not go out as the next request's.
    HttpTestServer server;
    server.SetAnswerAfterHead(true);
    HttpReply refusal;
    refusal.steps.push_back({HttpStep::Kind::Pause, "", 300, nullptr});
    for (const HttpStep& step : HttpReply::Sized(413, "too large").steps)
        refusal.steps.push_back(step);
    server.Push(refusal.ThenClose());
    AgentFixture f;
    // The whole body is queued, framed as the agent frames it, before the request goes, so that
    // the answer always finds most of it still waiting.
    const std::string part = ChunkBytes(8 * 1000 * 1000);
    char sizeLine[16];
    const int lineLength = std::snprintf(sizeLine, sizeof sizeLine, "%zx\r\n", part.size());
    const std::string framed = std::string(sizeLine, static_cast<size_t>(lineLength)) + part + "\r\n";
    for (int i = 0; i < 4; ++i) {
        auto buffer = std::make_unique<CMemBuffer>();
        buffer->Assign(framed.data(), static_cast<int>(framed.size()));
        EXPECT_EQ(f.agent.AddChunkBuffer(std::move(buffer)), i + 1);
    }
    auto last = std::make_unique<CMemBuffer>();
    last->Assign("0\r\n\r\n", 5);
    EXPECT_EQ(f.agent.AddChunkBuffer(std::move(last)), 5);
    ASSERT_EQ(PutChunked(f.agent, server.Url("/put")), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(f.seen.WaitFor(1));
    EXPECT_EQ(f.seen.codes[0], 413);
    EXPECT_EQ(f.seen.bodies[0], "too large");
    EXPECT_EQ(f.agent.PendingChunks(), 0);

    server.SetAnswerAfterHead(false);
    server.Push(HttpReply::Sized(201, "stored"));
    for (int i = 0; i < 100 && f.agent.GetState() == CHTTPUserAgent::kSending; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(PutChunked(f.agent, server.Url("/again")), CHTTPUserAgent::kQueued);
    EXPECT_GE(f.agent.AddChunk("next", 4), 1);
    EXPECT_GE(f.agent.AddChunk(nullptr, 0), 1);
    ASSERT_TRUE(f.seen.WaitFor(2));
    EXPECT_EQ(f.seen.codes[1], 201);
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].body, "next");
    EXPECT_EQ(requests[1].chunks, (std::vector<size_t>{4, 0}));
}

// An agent that notes the requests its peer sends it.
class NotingAgent : public CHTTPUserAgent
{
  public:
    std::vector<std::string> incoming;

  protected:
    void OnIncomingRequest(std::unique_ptr<CHTTPMsg> message) override
    {
        incoming.push_back(message->m_requestLine.m_method + " " + message->m_requestLine.m_uri.ToString());
        CHTTPUserAgent::OnIncomingRequest(std::move(message));
    }
};

TEST(HTTPUserAgent, ARequestFromThePeerIsDroppedAndTheReplyReadOn)
{
    // The agent serves nothing: a request its peer pushes ahead of the reply is handed to
    // OnIncomingRequest, and the exchange ends with the reply that follows.
    HttpTestServer server;
    server.SetDefault(HttpReply::Raw("GET /push HTTP/1.1\r\nContent-Length: 0\r\n\r\n"
                                     "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok"));
    Seen seen;
    NotingAgent agent;
    agent.SetCallbacks(&seen, nullptr, &Seen::Callback);
    const std::string url = server.Url("/ask");
    ASSERT_EQ(agent.Get(url.c_str(), static_cast<int>(url.size())), CHTTPUserAgent::kQueued);
    ASSERT_TRUE(seen.WaitFor(1));
    EXPECT_EQ(seen.codes[0], 200);
    EXPECT_EQ(seen.bodies[0], "ok");
    EXPECT_EQ(agent.incoming, std::vector<std::string>{"GET /push"});
    EXPECT_TRUE(agent.WorkThreadAlive());
    agent.Disconnect();
}

} // namespace
