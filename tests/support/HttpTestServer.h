#pragma once
// A small HTTP/1.1 peer on 127.0.0.1 with an ephemeral port. Each request is answered by the
// next scripted reply (or the default one): bytes sent in parts with pauses, then the
// connection kept, closed or left stalled. Connections are served at once, each on a thread of
// its own, so a connection held open mid-request does not keep the others waiting; the requests
// and replies of one connection keep their order.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// A gate the replies held at it pass once it is opened (an answer the test lets go when the
// program's later requests have been answered).
class HttpGate
{
  public:
    void Open();
    void Wait();

  private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

// One action of a reply script.
struct HttpStep {
    enum class Kind { Send, Pause, Close, Stall, Await };
    Kind kind = Kind::Send;
    std::string bytes;
    int ms = 0;
    std::shared_ptr<HttpGate> gate; // Await: the gate it waits at
};

// What the server does for one request.
struct HttpReply {
    std::vector<HttpStep> steps;

    // "HTTP/1.1 status" with Content-Length and body; extra header lines end in CR LF.
    static HttpReply Sized(int status, const std::string& body, const std::string& extraHeaders = {});
    // Chunked body, one chunk per element.
    static HttpReply Chunked(int status, const std::vector<std::string>& chunks);
    // No length: the body ends when the server closes the connection.
    static HttpReply CloseDelimited(int status, const std::string& body);
    static HttpReply Raw(const std::string& bytes);
    // Accept the request and never answer.
    static HttpReply Silent();

    // The whole text the reply sends, its parts joined.
    [[nodiscard]] std::string Text() const;
    // Re-sends the same text split before each offset, pausing between the parts.
    HttpReply& SplitAt(const std::vector<size_t>& offsets, int pauseMs = 2);
    HttpReply& SplitEveryByte(int pauseMs = 1);
    // Sends only the first n bytes, then closes (or stalls) the connection.
    HttpReply& CutAfter(size_t n);
    HttpReply& StallAfter(size_t n);
    HttpReply& ThenClose();
    // Sends nothing until the gate is open.
    HttpReply& HeldAt(std::shared_ptr<HttpGate> gate);
};

// A request as the server received it.
struct HttpRecorded {
    std::string head;           // request line and headers through the empty line
    std::string body;           // a chunked body decoded
    std::vector<size_t> chunks; // the sizes of a chunked body's chunks, the last (0) among them

    // The value of a header (name matched without case), empty when it is missing.
    [[nodiscard]] std::string Header(const char* name) const;
};

class HttpTestServer
{
  public:
    HttpTestServer();
    ~HttpTestServer();
    // Ends the serving threads once the requests in hand are answered; later calls do nothing.
    void Stop();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    [[nodiscard]] uint16_t Port() const { return m_port; }
    [[nodiscard]] std::string Url(const std::string& path) const;
    // Queues the reply to the next request that has none.
    void Push(HttpReply reply);
    // Used when the queue is empty (at first "200 OK" with an empty body).
    void SetDefault(HttpReply reply);
    // Asked, on the connection's thread and for one request at a time, for the reply to a
    // request that has no queued one; no reply from it means the default reply.
    using Responder = std::function<std::optional<HttpReply>(const HttpRecorded&)>;
    void SetResponder(Responder responder);
    // Replies go out as soon as a request's head is in, before its body is read (as servers
    // that refuse an upload, or take it whatever it holds, do); a reply that closes leaves the
    // body unread. The recorded body is filled in once it has been read.
    void SetAnswerAfterHead(bool on);
    // Request bodies are read at most this fast (a slow sink); 0: as fast as they come.
    void SetBodyReadRate(size_t bytesPerSecond);
    // Asked, once a request is worked and logged, how many milliseconds its reply waits before it
    // goes out (a slow link; the replies of other connections pass it meanwhile).
    using AnswerDelay = std::function<int(const HttpRecorded&)>;
    void SetAnswerDelay(AnswerDelay delay);
    [[nodiscard]] std::vector<HttpRecorded> Requests() const;
    [[nodiscard]] size_t RequestCount() const;
    [[nodiscard]] size_t ConnectionCount() const;
    // Waits until this many request heads were read, bodies read or not (a request whose body is
    // still coming); false when they were not within timeoutMs.
    [[nodiscard]] bool WaitForHeadsRead(size_t count, int timeoutMs) const;
    // Requests held unanswered right now (a reply left stalled), until their peer goes.
    [[nodiscard]] size_t StalledCount() const;

    // A loopback port on which nothing listens.
    [[nodiscard]] static uint16_t RefusingPort();

  private:
    // A connection's thread, and whether it has ended (then it is joined at the next accept).
    struct Connection {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };
    void Run();
    void JoinEnded(bool all);
    void Serve(int fd);
    bool ReadHead(int fd, std::string& pending, HttpRecorded& out);
    bool ReadBody(int fd, std::string& pending, HttpRecorded& out);
    bool ReadChunkedBody(int fd, std::string& pending, HttpRecorded& out);
    // Receives more bytes into pending; false when the peer closed or the server stops.
    bool ReceiveMore(int fd, std::string& pending);
    // Sends the reply's steps; false when the connection is to end.
    bool Answer(int fd, const HttpReply& reply);
    // Waits for fd (or the stop signal); false when stopping.
    bool WaitReadable(int fd, int timeoutMs);
    HttpReply NextReply(const HttpRecorded& request);

    int m_listen = -1;
    int m_wake[2] = {-1, -1};
    uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    std::mutex m_answerMutex; // held while a request's reply is worked out and logged
    std::deque<HttpReply> m_queue;
    HttpReply m_default;
    Responder m_responder;
    AnswerDelay m_answerDelay;
    std::vector<HttpRecorded> m_requests;
    size_t m_connections = 0;
    size_t m_stalled = 0;
    size_t m_headsRead = 0;
    mutable std::condition_variable m_headRead;
    bool m_answerAfterHead = false;
    size_t m_bodyReadRate = 0;
    std::thread m_thread;
    std::vector<Connection> m_serving; // touched by the accepting thread only, and by Stop after it
};
