/*
 * Listens on a loopback port and plays scripted HTTP replies to whoever connects. The constructor
 * opens the listener and the wake pipe, then starts the accepting thread; that thread gives each
 * connection one of its own, which loops over reading a head, reading the body, picking a reply,
 * logging the request and playing the reply's steps. Settings, reply queue, log and counters are
 * shared under m_mutex, so a test may change or read them while connections run. One byte written
 * to the wake pipe stops everything: the waits on a socket and the timed pauses poll that pipe
 * too.
 */
#include "tests/support/HttpTestServer.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// The reason phrase is a fixed "X", whatever the status. The line brings its own CR LF, so callers
// add header lines or the closing empty line straight after it.
std::string StatusLine(int status)
{
    return "HTTP/1.1 " + std::to_string(status) + " X\r\n";
}

bool SendAll(int fd, const std::string& bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed peer into an error return; without it SIGPIPE would end the whole test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            if (n < 0 && errno == EINTR)
                continue;
            return false;
        }
        sent += static_cast<size_t>(n);
    }
    return true;
}

// Content-Length of a request head, 0 when it has none.
size_t RequestBodyLength(const std::string& head)
{
    // The search starts at the first line end, so the request line itself is never compared. 15 is
    // the length of "content-length:"; strtoull skips the blanks after it and stops at the CR.
    size_t pos = 0;
    while ((pos = head.find("\r\n", pos)) != std::string::npos) {
        pos += 2;
        if (strncasecmp(head.c_str() + pos, "content-length:", 15) == 0)
            return std::strtoull(head.c_str() + pos + 15, nullptr, 10);
    }
    return 0;
}

} // namespace

std::string HttpRecorded::Header(const char* name) const
{
    // The key holds the preceding CR LF and the colon, so a name matches only at the start of a
    // line and only whole: "Content" does not find "Content-Length".
    const std::string key = std::string("\r\n") + name + ":";
    for (size_t pos = head.find("\r\n"); pos != std::string::npos; pos = head.find("\r\n", pos + 2)) {
        if (strncasecmp(head.c_str() + pos, key.c_str(), key.size()) != 0)
            continue;
        size_t start = pos + key.size();
        while (start < head.size() && head[start] == ' ')
            ++start;
        return head.substr(start, head.find("\r\n", start) - start);
    }
    return {};
}

HttpReply HttpReply::Sized(int status, const std::string& body, const std::string& extraHeaders)
{
    return Raw(StatusLine(status) + extraHeaders + "Content-Length: " + std::to_string(body.size()) +
               "\r\n\r\n" + body);
}

HttpReply HttpReply::Chunked(int status, const std::vector<std::string>& chunks)
{
    std::string text = StatusLine(status) + "Transfer-Encoding: chunked\r\n\r\n";
    char size[32];
    for (const std::string& chunk : chunks) {
        // The size line is hexadecimal: a chunk of 26 bytes is announced as "1a". An empty element
        // would write size 0, which a reader takes for the end of the body.
        std::snprintf(size, sizeof(size), "%zx\r\n", chunk.size());
        text += size + chunk + "\r\n";
    }
    return Raw(text + "0\r\n\r\n");
}

HttpReply HttpReply::CloseDelimited(int status, const std::string& body)
{
    return Raw(StatusLine(status) + "\r\n" + body).ThenClose();
}

// The base of the other text replies: a single Send step with no Close after it, so the connection
// stays open for the next request unless ThenClose adds one.
HttpReply HttpReply::Raw(const std::string& bytes)
{
    HttpReply reply;
    reply.steps.push_back({HttpStep::Kind::Send, bytes, 0, nullptr});
    return reply;
}

HttpReply HttpReply::Silent()
{
    HttpReply reply;
    reply.steps.push_back({HttpStep::Kind::Stall, {}, 0, nullptr});
    return reply;
}

std::string HttpReply::Text() const
{
    std::string text;
    for (const HttpStep& step : steps) {
        if (step.kind == HttpStep::Kind::Send)
            text += step.bytes;
    }
    return text;
}

// Cuts the joined text anew, so earlier cuts are forgotten. Steps other than Send are kept but
// move behind the text, a gate from HeldAt included; call HeldAt after splitting if the reply is
// to wait before its first byte.
HttpReply& HttpReply::SplitAt(const std::vector<size_t>& offsets, int pauseMs)
{
    const std::string text = Text();
    std::vector<HttpStep> tail;
    for (const HttpStep& step : steps) {
        if (step.kind != HttpStep::Kind::Send)
            tail.push_back(step);
    }
    steps.clear();
    size_t from = 0;
    for (const size_t at : offsets) {
        // Offsets must rise and lie inside the text; others are skipped, so no empty part is sent.
        // "abcdef" with offsets 2, 2, 9, 4 goes out as "ab", "cd", "ef".
        if (at <= from || at >= text.size())
            continue;
        steps.push_back({HttpStep::Kind::Send, text.substr(from, at - from), 0, nullptr});
        steps.push_back({HttpStep::Kind::Pause, {}, pauseMs, nullptr});
        from = at;
    }
    steps.push_back({HttpStep::Kind::Send, text.substr(from), 0, nullptr});
    steps.insert(steps.end(), tail.begin(), tail.end());
    return *this;
}

HttpReply& HttpReply::SplitEveryByte(int pauseMs)
{
    std::vector<size_t> offsets;
    for (size_t i = 1; i < Text().size(); ++i)
        offsets.push_back(i);
    return SplitAt(offsets, pauseMs);
}

// Replaces the whole script, so pauses, gates and closes added before are dropped. An n past the
// end sends the full text; 0 closes without sending anything.
HttpReply& HttpReply::CutAfter(size_t n)
{
    const std::string text = Text().substr(0, n);
    steps = {{HttpStep::Kind::Send, text, 0, nullptr}, {HttpStep::Kind::Close, {}, 0, nullptr}};
    return *this;
}

HttpReply& HttpReply::StallAfter(size_t n)
{
    const std::string text = Text().substr(0, n);
    steps = {{HttpStep::Kind::Send, text, 0, nullptr}, {HttpStep::Kind::Stall, {}, 0, nullptr}};
    return *this;
}

HttpReply& HttpReply::ThenClose()
{
    steps.push_back({HttpStep::Kind::Close, {}, 0, nullptr});
    return *this;
}

// The gate goes in front of the steps present now; steps appended later still come after it.
HttpReply& HttpReply::HeldAt(std::shared_ptr<HttpGate> gate)
{
    steps.insert(steps.begin(), HttpStep{HttpStep::Kind::Await, {}, 0, std::move(gate)});
    return *this;
}

void HttpGate::Open()
{
    {
        // The flag is set under the lock so that a waiter cannot miss the change between testing
        // it and going to sleep. It is never reset: once open, the gate lets later waiters through
        // at once.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_open = true;
    }
    m_opened.notify_all();
}

// Ends only when the gate opens. Stopping the server does not wake it, so a test must open the
// gate of a held reply before Stop can join that connection's thread.
void HttpGate::Wait()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_opened.wait(lock, [this] { return m_open; });
}

HttpTestServer::HttpTestServer() : m_default(HttpReply::Sized(200, ""))
{
    m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(m_listen, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it chose.
    // The socket already listens when the constructor returns, so a client may connect before the
    // thread first polls.
    addr.sin_port = 0;
    ::bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    ::listen(m_listen, 64);
    socklen_t length = sizeof(addr);
    ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &length);
    m_port = ntohs(addr.sin_port);
    if (::pipe(m_wake) != 0)
        m_wake[0] = m_wake[1] = -1;
    // Started last, since Run uses the listener and the wake pipe from its first step.
    m_thread = std::thread([this] { Run(); });
}

void HttpTestServer::Stop()
{
    // Once joined, the thread is no longer joinable, which is what makes a second call, such as
    // the destructor's after an explicit Stop, return here.
    if (!m_thread.joinable())
        return;
    // Nobody reads this byte, so the pipe stays readable and every thread polling it sees the
    // stop, not just the first.
    const char stop = 's';
    if (::write(m_wake[1], &stop, 1) < 0)
        ::shutdown(m_listen, SHUT_RDWR);
    // The accepting thread goes first: after it has ended no connection can be added, and
    // m_serving may be touched from here.
    m_thread.join();
    JoinEnded(true);
}

// Joins and removes connections: with all set it waits for each one, otherwise it takes only those
// whose done flag is up, so that accepting is not held back by a connection still at work.
void HttpTestServer::JoinEnded(bool all)
{
    std::erase_if(m_serving, [all](Connection& connection) {
        if (!all && !connection.done->load())
            return false;
        connection.thread.join();
        return true;
    });
}

HttpTestServer::~HttpTestServer()
{
    // Descriptors are closed only after all threads have ended, as they poll the listener and the
    // pipe until then.
    Stop();
    ::close(m_listen);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
}

std::string HttpTestServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

void HttpTestServer::Push(HttpReply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_queue.push_back(std::move(reply));
}

void HttpTestServer::SetDefault(HttpReply reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_default = std::move(reply);
}

// Hands out a copy, so the caller can go through it while connections go on logging.
std::vector<HttpRecorded> HttpTestServer::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

size_t HttpTestServer::RequestCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests.size();
}

// Counts accepted connections since the start; a closed one is not taken off, so a client that
// reuses its connection shows as 1.
size_t HttpTestServer::ConnectionCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

// The count runs from the server's start and is never reset, so a test waiting for one more head
// passes the earlier number plus one. A count already reached returns at once.
bool HttpTestServer::WaitForHeadsRead(size_t count, int timeoutMs) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_headRead.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [&] { return m_headsRead >= count; });
}

size_t HttpTestServer::StalledCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stalled;
}

// Binds to port 0 to learn a free number and closes the socket without ever listening on it, so
// connecting there is refused while no other program takes the port.
uint16_t HttpTestServer::RefusingPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t length = sizeof(addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &length);
    ::close(fd);
    return ntohs(addr.sin_port);
}

void HttpTestServer::SetAnswerAfterHead(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerAfterHead = on;
}

// Read when a body starts, so a change does not touch a body already being received. Chunked
// bodies are read without this limit.
void HttpTestServer::SetBodyReadRate(size_t bytesPerSecond)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bodyReadRate = bytesPerSecond;
}

void HttpTestServer::SetAnswerDelay(AnswerDelay delay)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answerDelay = std::move(delay);
}

void HttpTestServer::SetResponder(Responder responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

// Picks in the order queue, responder, default. A queued reply is used up by one request; the
// default is copied and stays. Must be called without m_mutex held, as it takes that lock itself.
HttpReply HttpTestServer::NextReply(const HttpRecorded& request)
{
    Responder responder;
    HttpReply fallback;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_queue.empty()) {
            HttpReply reply = std::move(m_queue.front());
            m_queue.pop_front();
            return reply;
        }
        responder = m_responder;
        fallback = m_default;
    }
    // The responder runs outside the lock: it may read the requests recorded before this one.
    if (responder) {
        if (std::optional<HttpReply> reply = responder(request))
            return std::move(*reply);
    }
    return fallback;
}

// With fd -1 only the pipe is watched: this is then a pause of timeoutMs that a stop cuts short,
// and its false result means nothing. If data and stop arrive together, stop wins. A timeout of -1
// waits without limit.
bool HttpTestServer::WaitReadable(int fd, int timeoutMs)
{
    pollfd fds[2] = {{m_wake[0], POLLIN, 0}, {fd, POLLIN, 0}};
    const int n = ::poll(fds, fd >= 0 ? 2 : 1, timeoutMs);
    return fd >= 0 && n > 0 && (fds[0].revents & POLLIN) == 0;
}

void HttpTestServer::Run()
{
    for (;;) {
        pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0 && errno != EINTR)
            return;
        // Checked before accepting, so connections still queued at a stop are not taken up.
        if (fds[1].revents & POLLIN)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept(m_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        // Without TCP_NODELAY the system could hold back a small part and join it to the next one,
        // and the splits of a reply would not reach the client as separate pieces.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_connections;
        }
        JoinEnded(false);
        // The flag lives on the heap, shared by thread and list entry, because entries move when
        // m_serving grows or is thinned out. It is raised last, after the socket is closed, so
        // joining a done thread hardly waits.
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_serving.push_back({std::thread([this, fd, done] {
                                 Serve(fd);
                                 ::close(fd);
                                 done->store(true);
                             }),
                             done});
    }
}

bool HttpTestServer::ReadHead(int fd, std::string& pending, HttpRecorded& out)
{
    char buffer[65536];
    size_t headEnd = std::string::npos;
    for (;;) {
        // Looks in pending before receiving: the previous read may already have brought this head,
        // or part of it. What follows the empty line stays in pending as the start of the body or
        // of the next request.
        headEnd = pending.find("\r\n\r\n");
        if (headEnd != std::string::npos)
            break;
        if (!WaitReadable(fd, -1))
            return false;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0)
            return false;
        pending.append(buffer, static_cast<size_t>(n));
    }
    out.head = pending.substr(0, headEnd + 4);
    pending.erase(0, headEnd + 4);
    return true;
}

bool HttpTestServer::ReceiveMore(int fd, std::string& pending)
{
    char buffer[65536];
    if (!WaitReadable(fd, -1))
        return false;
    const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
    if (n <= 0)
        return false;
    pending.append(buffer, static_cast<size_t>(n));
    return true;
}

// Decodes chunks from pending, receiving as needed. "5\r\nhello\r\n0\r\n\r\n" gives the body
// "hello" and the chunk sizes 5 and 0. A malformed size or a missing CR LF returns false, which
// ends the connection.
bool HttpTestServer::ReadChunkedBody(int fd, std::string& pending, HttpRecorded& out)
{
    out.body.clear();
    out.chunks.clear();
    for (;;) {
        size_t lineEnd = 0;
        while ((lineEnd = pending.find("\r\n")) == std::string::npos) {
            if (!ReceiveMore(fd, pending))
                return false;
        }
        char* end = nullptr;
        // Parsing stops at the first character that is no hex digit, so an extension after the
        // size is ignored; a line without any digit is refused below.
        const size_t size = std::strtoull(pending.c_str(), &end, 16);
        if (end == pending.c_str())
            return false;
        pending.erase(0, lineEnd + 2);
        out.chunks.push_back(size);
        if (size == 0) {
            // No trailer: the empty line ends the body.
            while (pending.size() < 2) {
                if (!ReceiveMore(fd, pending))
                    return false;
            }
            if (pending.compare(0, 2, "\r\n") != 0)
                return false;
            pending.erase(0, 2);
            return true;
        }
        // The two extra bytes are the CR LF after the chunk's data; they are checked and dropped,
        // not added to the body.
        while (pending.size() < size + 2) {
            if (!ReceiveMore(fd, pending))
                return false;
        }
        if (pending.compare(size, 2, "\r\n") != 0)
            return false;
        out.body.append(pending, 0, size);
        pending.erase(0, size + 2);
    }
}

bool HttpTestServer::ReadBody(int fd, std::string& pending, HttpRecorded& out)
{
    // A chunked request is told by this header before any Content-Length is looked at.
    if (strcasecmp(out.Header("Transfer-Encoding").c_str(), "chunked") == 0)
        return ReadChunkedBody(fd, pending, out);
    size_t rate = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        rate = m_bodyReadRate;
    }
    // A slow sink takes a tenth of its rate every 100 ms.
    constexpr int kSliceMs = 100;
    // At 1000 bytes per second a slice is 100 bytes. It is at least 1, since receiving into zero
    // bytes returns 0, which would pass for a closed peer.
    const size_t slice = rate > 0 ? std::max<size_t>(rate / (1000 / kSliceMs), 1) : 65536;
    std::vector<char> buffer(slice);
    const size_t bodyLength = RequestBodyLength(out.head);
    while (pending.size() < bodyLength) {
        if (!WaitReadable(fd, -1))
            return false;
        // Never asks for more than the body still lacks, so this loop takes nothing of a following
        // request. Body bytes that came with the head are already in pending and count.
        const size_t want = std::min(buffer.size(), bodyLength - pending.size());
        const ssize_t n = ::recv(fd, buffer.data(), want, 0);
        if (n <= 0)
            return false;
        pending.append(buffer.data(), static_cast<size_t>(n));
        if (rate > 0)
            (void)WaitReadable(-1, kSliceMs);
    }
    out.body = pending.substr(0, bodyLength);
    pending.erase(0, bodyLength);
    return true;
}

// Plays the steps in order. Running off the end returns true and keeps the connection for another
// request; Close, Stall or a failed send returns false.
bool HttpTestServer::Answer(int fd, const HttpReply& reply)
{
    for (const HttpStep& step : reply.steps) {
        switch (step.kind) {
        case HttpStep::Kind::Send:
            if (!SendAll(fd, step.bytes))
                return false;
            break;
        case HttpStep::Kind::Pause:
            (void)WaitReadable(-1, step.ms);
            break;
        case HttpStep::Kind::Close:
            return false;
        case HttpStep::Kind::Await:
            step.gate->Wait();
            break;
        case HttpStep::Kind::Stall: {
            // Hold the connection, reading and dropping whatever comes, until stopped.
            {
                // The count is raised in a scope of its own: holding m_mutex through the wait
                // would block every other connection and the test's queries.
                std::lock_guard<std::mutex> lock(m_mutex);
                ++m_stalled;
            }
            while (WaitReadable(fd, -1)) {
                char sink[4096];
                if (::recv(fd, sink, sizeof(sink), 0) <= 0)
                    break;
            }
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_stalled;
            return false;
        }
        }
    }
    return true;
}

void HttpTestServer::Serve(int fd)
{
    // Kept across requests, as one read may bring the end of one request and the start of the
    // next.
    std::string pending;
    for (;;) {
        HttpRecorded request;
        if (!ReadHead(fd, pending, request))
            return;
        bool early = false;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_headsRead;
            // Taken once per request, so changing the setting midway cannot make the body be read
            // twice or not at all.
            early = m_answerAfterHead;
        }
        m_headRead.notify_all();
        if (!early && !ReadBody(fd, pending, request))
            return;
        // The reply is worked out before the request shows in the log, so a test that sees the
        // request also sees what answering it changed. Requests are answered one at a time (the
        // books behind a responder are shared by every connection) and logged in that order;
        // only the sending runs side by side.
        size_t index = 0;
        HttpReply reply;
        AnswerDelay delay;
        {
            // m_answerMutex is taken before m_mutex. NextReply has released m_mutex again by the
            // time it is locked here for the log.
            std::lock_guard<std::mutex> answering(m_answerMutex);
            reply = NextReply(request);
            std::lock_guard<std::mutex> lock(m_mutex);
            // An index, not a reference: other connections may append meanwhile and move the log's
            // entries. The log only grows, so the index stays right.
            index = m_requests.size();
            m_requests.push_back(request);
            delay = m_answerDelay;
        }
        // A late reply waits on this connection only; a stop ends the wait. One that is never to
        // come stalls at once, so that the stall is seen as soon as the request is.
        const bool stalls = std::any_of(reply.steps.begin(), reply.steps.end(), [](const HttpStep& step) {
            return step.kind == HttpStep::Kind::Stall;
        });
        if (delay && !stalls) {
            if (const int ms = delay(request); ms > 0)
                (void)WaitReadable(-1, ms);
        }
        if (!Answer(fd, reply))
            return;
        // The logged entry had an empty body until now. If the peer goes before sending it all,
        // the entry keeps that empty body.
        if (early) {
            if (!ReadBody(fd, pending, request))
                return;
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests[index].body = request.body;
            m_requests[index].chunks = request.chunks;
        }
    }
}
