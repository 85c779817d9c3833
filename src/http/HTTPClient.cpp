/*
 * Carries HTTP/1.1 exchanges over one non-blocking connection that is kept between requests.
 * Request and SendMsg connect if needed, fill the send buffer and run Pump, which waits on the
 * socket, sends, receives and lets a policy object decide when the exchange ends. Received bytes
 * gather in one buffer, where those from m_recvStart to m_recvLen are still unread, and
 * ParseResponse takes them through numbered states into m_incoming. A call can stop with bytes
 * left over, and the next parse goes on from there.
 */
#include "src/http/HTTPClient.h"

#include "platform/system/SysTime.h"
#include "src/http/ResultCodes.h"
#include "src/http/headers/HTTPContentEncoding.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/params/ParamArenaBlocks.h"
#include "src/system/Log.h"
#include "src/system/ThreadWrappers.h"
#include "src/text/StrUtil.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace
{

constexpr const char* kLogSource = "src/HTTPClient.cpp";
constexpr int kGoOn = 3; // internal parser result: the line was taken, go on

// fmt must be a string literal, because it is joined to the location prefix at compile time.
// __VA_OPT__ drops the comma when no arguments follow.
#define HTTP_LOG(level, fmt, ...)                                                                            \
    theLog.Write(level, "%s,%d\n" fmt, kLogSource, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

// Errors that leave the socket usable: the operation is simply tried again in a later round.
bool IsIgnoredSocketError(int error)
{
    return error == WSAEINTR || error == WSAEWOULDBLOCK || error == WSAEINPROGRESS;
}

// Message texts are masked and copied only when the debug level would keep them.
bool DebugLogOn()
{
    return LogThreshold >= 4;
}

// Replies whose bodies hold what the log must never keep.
bool ReplyBodyIsSecret(std::string_view path)
{
    static constexpr std::string_view kInterfaceSettings[] = {"/api/queryRZCustomerIF", "/api/setCustomerIF",
                                                              "/api/queryRZCarrierIF", "/api/setCarrierIF"};
    // Without this cut a query would hide the suffix compared below: "/x/api/setCarrierIF?id=1"
    // becomes "/x/api/setCarrierIF" and matches. A path without "?" stays whole, since npos takes
    // everything.
    path = path.substr(0, path.find('?'));
    if (path.find("Insurance") != std::string_view::npos)
        return true;
    for (const std::string_view secret : kInterfaceSettings)
        if (path.size() >= secret.size() && path.substr(path.size() - secret.size()) == secret)
            return true;
    return false;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix)
{
    // The size test comes first because a string_view need not end in a 0 byte, and strncasecmp
    // could otherwise read past it.
    return text.size() >= prefix.size() && strncasecmp(text.data(), prefix.data(), prefix.size()) == 0;
}

// Reads a decimal length of at most 12 digits followed only by blanks; -1 otherwise.
long long ReadLength(const char* text, size_t length)
{
    size_t i = 0;
    long long value = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        // The bound on the digit count keeps value far from overflow: 999999999999 is read, and a
        // thirteenth digit gives -1 even when the leading ones are zeros.
        if (i >= 12)
            return -1;
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    // Catches an empty text as well as one that starts with a sign or a letter.
    if (i == 0)
        return -1;
    while (i < length && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    return i == length ? value : -1;
}

void AppendHostLine(std::string& head, const CURI& uri)
{
    head += "Host: ";
    // An IPv6 host needs the brackets, or its own colons could not be told from the one before the
    // port.
    if (uri.m_ipv6) {
        head += '[';
        head += uri.m_host;
        head += ']';
    } else {
        head += uri.m_host;
    }
    // Port 0 means that none was given, which Connect treats as 80, so neither value is written;
    // port 8080 adds ":8080".
    if (uri.m_port != 0 && uri.m_port != 80) {
        head += ':';
        head += std::to_string(uri.m_port);
    }
    head += "\r\n";
}

} // namespace

// Copies the text piece by piece, with pos at the first byte not yet copied or masked.
// {"idnumber":"123","a":1} becomes {"idnumber":"***","a":1}: the text through the colon and the
// opening quote is copied, *** takes the place of the value, and the closing quote goes out with
// the next piece.
std::string MaskIdentityNumbers(std::string_view text)
{
    static constexpr std::string_view kKey = "idnumber\"";
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (size_t key = text.find(kKey); key != std::string_view::npos; key = text.find(kKey, pos)) {
        // Only a whole member name: "idnumber" itself or one ending in "_idnumber".
        const bool named = key > 0 && (text[key - 1] == '"' || text[key - 1] == '_');
        size_t at = key + kKey.size();
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        // Not a member to mask, for instance a longer name or the same word used as a value. The
        // text passed so far is copied unchanged, and pos moves beyond the key so that the search
        // cannot find it again.
        if (!named || at >= text.size() || text[at] != ':') {
            out.append(text.substr(pos, at - pos));
            pos = at;
            continue;
        }
        ++at;
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        out.append(text.substr(pos, at - pos));
        size_t end = at;
        if (end < text.size() && text[end] == '"') {
            out.push_back('"');
            ++end;
            // A backslash takes the next character with it, so an escaped quote does not end the
            // value. When the closing quote is not in the text, everything to its end is masked.
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' && end + 1 < text.size() ? 2 : 1;
        } else {
            while (end < text.size() && text[end] != ',' && text[end] != '}' && text[end] != '\r' &&
                   text[end] != '\n')
                ++end;
        }
        out.append("***");
        pos = end;
    }
    out.append(text.substr(pos));
    return out;
}

// Works line by line and keeps the line ends, so the logged head has its usual shape: "cookie:
// a=1" becomes "cookie: ***". The name is copied from the text and so keeps its own case.
std::string MaskHeaderSecrets(std::string_view text)
{
    static constexpr std::string_view kSecret[] = {
        "Cookie:", "Set-Cookie:", "x-auth-token:", "Authorization:"};
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        // The line includes its "\n"; a last line without one runs to the end of the text.
        end = end == std::string_view::npos ? text.size() : end + 1;
        const std::string_view line = text.substr(pos, end - pos);
        bool masked = false;
        for (const std::string_view name : kSecret) {
            if (StartsWithNoCase(line, name)) {
                out.append(line.substr(0, name.size()));
                out.append(" ***");
                if (line.size() >= 2 && line.substr(line.size() - 2) == "\r\n")
                    out.append("\r\n");
                else if (!line.empty() && line.back() == '\n')
                    out.push_back('\n');
                masked = true;
                break;
            }
        }
        if (!masked)
            out.append(line);
        pos = end;
    }
    return out;
}

// kBufferSize must be larger than kMaxHeld, because the receive buffer may hold kMaxHeld bytes and
// still gets a 0 byte after them.
CHTTPClient::CHTTPClient() : m_recvBuf(new char[kBufferSize]), m_sendBuf(new char[kBufferSize])
{
    m_recvBuf[0] = '\0';
}

CHTTPClient::~CHTTPClient()
{
    CloseSocket();
}

int CHTTPClient::Open(const std::string& url)
{
    if (m_uri.Parse(url.c_str(), static_cast<int>(url.size())) <= 0)
        return kHttpFailed;
    return Connect();
}

// Gives a non-blocking socket whose connect has finished or, with *inProgress set, is still under
// way. On failure the socket is closed and the reason is left in errno for the caller.
SOCKET CHTTPClient::StartConnect(const SocketAddress& address, bool* inProgress)
{
    *inProgress = false;
    const SOCKET s = ::socket(address.storage.ss_family, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET)
        return INVALID_SOCKET;
    unsigned long on = 1;
    // A request goes out whole in one write, but a head and a body sent apart would each wait.
    if (ioctlsocket(s, FIONBIO, &on) != 0 || SocketSendAtOnce(s) != 0) {
        // closesocket may change errno, so the error that matters is saved before it and put back
        // after.
        const int error = errno;
        closesocket(s);
        errno = error;
        return INVALID_SOCKET;
    }
    if (::connect(s, reinterpret_cast<const sockaddr*>(&address.storage), address.length) != 0) {
        const int error = WSAGetLastError();
        // On a non-blocking socket these two mean that the connect has started, not that it
        // failed.
        if (error != WSAEINPROGRESS && error != WSAEWOULDBLOCK) {
            closesocket(s);
            errno = error;
            return INVALID_SOCKET;
        }
        *inProgress = true;
    }
    return s;
}

// Resolves the host each time, even with a socket open: the same peer keeps its connection, and
// another one replaces it. m_socket is set only after the connect has succeeded, so a failure past
// that point leaves it invalid and the next request tries again.
int CHTTPClient::Connect()
{
    const uint16_t port = m_uri.m_port != 0 ? m_uri.m_port : 80;
    SocketAddress address;
    if (ResolveSocketAddress(m_uri.m_host, port, address) != 0) {
        HTTP_LOG(kLogError, "gethostbyname return null,host=%s", m_uri.m_host.c_str());
        return kHttpFailed;
    }
    if (m_socket != INVALID_SOCKET) {
        if (address.SameAs(m_peer)) {
            HTTP_LOG(kLogDebug, "connect to sms sp server ok.");
            return kHttpOk;
        }
        CloseSocket();
    }
    bool inProgress = false;
    const SOCKET s = StartConnect(address, &inProgress);
    if (s == INVALID_SOCKET) {
        const int error = errno;
        // The two branches differ only in the log text; the caller gets the same result.
        if (error == ECONNREFUSED || error == ENETUNREACH || error == EHOSTUNREACH) {
            HTTP_LOG(kLogError, "connect to sms sp server error. %s", std::strerror(error));
        } else {
            HTTP_LOG(kLogError, "create socket error. %s", std::strerror(error));
        }
        return kHttpFailed;
    }
    // A dead server must not hold an API worker for the system's connect time-out.
    int error = 0;
    if (inProgress) {
        bool readable = false;
        bool writable = false;
        const int n = SocketWait(s, true, kConnectTimeoutMs, &readable, &writable);
        // The socket becomes writable when the connect ends, whether well or badly, so the pending
        // error has to tell which it was. A wait that ran out has no error of its own and is given
        // WSAETIMEDOUT.
        error = n > 0 ? SocketPendingError(s) : (n == 0 ? WSAETIMEDOUT : WSAGetLastError());
    }
    if (error != 0) {
        HTTP_LOG(kLogError, "connect to sms sp server error. %s", std::strerror(error));
        closesocket(s);
        return kHttpFailed;
    }
    m_socket = s;
    m_peer = address;
    HTTP_LOG(kLogDebug, "connect to sms sp server ok.");
    return kHttpOk;
}

// Request and SendMsg: the head, then the body once the head is out; about 8 s of silence
// (the idle limit) is a time-out.
class CHTTPClient::ExchangePolicy final : public CHTTPClient::PumpPolicy
{
  public:
    ExchangePolicy(CHTTPClient& client, const char* body, size_t bodyLength, bool stopAtChunk)
        : m_client(client), m_body(body), m_bodyLength(bodyLength), m_stopAtChunk(stopAtChunk)
    {
        // idleLimitRounds counts silent waits in a row, while the deadline below bounds the whole
        // exchange however busy it is. A request time-out of 30 puts the deadline 30000 ms ahead.
        idleLimitRounds = client.m_idleLimitRounds;
        retryWaitErrors = true;
        if (client.m_requestTimeout > 0)
            deadline = GetTickCount64() + static_cast<uint64_t>(client.m_requestTimeout) * 1000;
    }

    // m_sendPhase is 1 while the head goes out, 2 while the body does and 0 when nothing is left.
    // The body is copied over the head, which works because SendPending has already reset the
    // offset. The body pointer must stay valid until then, and SendMsg has checked that the length
    // fits the buffer.
    void OnAllSent() override
    {
        if (m_client.m_sendPhase == 1 && m_body != nullptr) {
            std::memcpy(m_client.m_sendBuf.get(), m_body, m_bodyLength);
            m_client.m_sendLen = m_bodyLength;
            m_client.m_sendPhase = 2;
        } else {
            m_client.m_sendPhase = 0;
        }
    }

    int OnParsed(int parseResult) override
    {
        if (parseResult == kParseMessageDone)
            return kHttpOk;
        // SendMsg returns to its caller at each chunk; Request goes on until the whole message is
        // there.
        return m_stopAtChunk ? kSendMsgChunk : kGoOn;
    }

    int OnFault(PumpFault fault, int error) override
    {
        if (fault == PumpFault::PeerClosed) {
            HTTP_LOG(kLogError, "Peer Closed.");
            return kHttpFailed;
        }
        HTTP_LOG(kLogError, "socket error. %u", static_cast<unsigned>(error));
        // Only a time-out keeps its own code, so that callers can tell a slow server from a broken
        // connection.
        return fault == PumpFault::TimedOut ? kHttpTimedOut : kHttpFailed;
    }

  private:
    CHTTPClient& m_client;
    const char* m_body;
    size_t m_bodyLength;
    bool m_stopAtChunk;
};

// Sends head and body from the buffer as one run of bytes, so their sum must fit within kMaxHeld;
// a longer request is refused before anything goes out. On success the reply is in m_incoming.
int CHTTPClient::Request(const std::string& method, std::string_view body, const std::string& contentType,
                         const std::string& path, const std::string& headerBlock)
{
    if (m_socket == INVALID_SOCKET && Connect() != 0) {
        HTTP_LOG(kLogError, "connect error");
        return kHttpFailed;
    }
    const size_t bodyLength = body.size();
    const std::string head = RequestHead(method, contentType, path, headerBlock, &bodyLength);
    if (head.size() + body.size() > kMaxHeld) {
        HTTP_LOG(kLogError, "socket error. %u", 0u);
        return kHttpTooLong;
    }
    // Bodies and query texts carry passwords, PINs, rights and identity numbers, readable by
    // anyone who decodes them: the log names the method and the path only.
    if (DebugLogOn()) {
        const std::string& target = path.empty() ? m_uri.m_path : path;
        const size_t query = target.find('?');
        HTTP_LOG(kLogDebug, " %s %.*s", method.c_str(),
                 static_cast<int>(query == std::string::npos ? target.size() : query), target.data());
    }
    std::memcpy(m_sendBuf.get(), head.data(), head.size());
    if (!body.empty())
        std::memcpy(m_sendBuf.get() + head.size(), body.data(), body.size());
    m_sendLen = head.size() + body.size();
    m_sendOffset = 0;
    m_sendPhase = 1;
    // The body is already in the send buffer, so the policy gets none to load after the head.
    ExchangePolicy policy(*this, nullptr, 0, false);
    return Pump(policy);
}

// headerBlock is put in as it stands, so it must be empty or made of whole lines that each end in
// "\r\n"; otherwise the Connection line would run into its last one.
std::string CHTTPClient::RequestHead(const std::string& method, const std::string& contentType,
                                     const std::string& path, const std::string& headerBlock,
                                     const size_t* bodyLength) const
{
    // Built in place in room for its usual size: the head of every request of a kept connection.
    std::string head;
    head.reserve(256 + path.size() + m_uri.m_path.size() + m_uri.m_host.size() + headerBlock.size() +
                 contentType.size());
    head += method;
    head += ' ';
    if (!path.empty()) {
        head += path;
    } else {
        head += m_uri.GetOriginForm();
    }
    head += " HTTP/1.1\r\n";
    AppendHostLine(head, m_uri);
    head += headerBlock;
    head += "Connection: keep-alive\r\nContent-Type: ";
    head += contentType;
    head += ";charset=UTF-8\r\n";
    // A null pointer leaves the length line out, whereas a length of 0 is written as
    // "Content-length: 0".
    if (bodyLength != nullptr) {
        head += "Content-length: ";
        head += std::to_string(*bodyLength);
        head += "\r\n";
    }
    head += "\r\n";
    return head;
}

int CHTTPClient::SendMsg(CHTTPMsg& msg)
{
    if (m_socket == INVALID_SOCKET && Connect() != 0) {
        HTTP_LOG(kLogError, "connect error");
        return kHttpFailed;
    }
    const std::string head = msg.WriteHead();
    // The smaller of the stated and the held size is sent, so the later copy cannot read past the
    // body that msg really has.
    const size_t bodyLength = msg.HasBody() ? std::min(msg.m_bodyLength, msg.GetBodySize()) : 0;
    // Head and body are tested apart, unlike in Request, because here they use the send buffer one
    // after the other.
    if (head.size() > kMaxHeld || bodyLength > kMaxHeld) {
        HTTP_LOG(kLogError, "socket error. %u", 0u);
        return kHttpTooLong;
    }
    if (DebugLogOn())
        HTTP_LOG(kLogDebug, " %s", MaskHeaderSecrets(head).c_str());
    std::memcpy(m_sendBuf.get(), head.data(), head.size());
    m_sendLen = head.size();
    m_sendOffset = 0;
    m_sendPhase = 1;
    ExchangePolicy policy(*this, bodyLength != 0 ? msg.GetBody() : nullptr, bodyLength, true);
    const int r = Pump(policy);
    // A whole message and a chunk have separate codes. A time-out passes through unchanged, and
    // any other result becomes kSendMsgFailed.
    if (r == kHttpOk)
        return kSendMsgMessage;
    if (r == kSendMsgChunk || r == kHttpTimedOut)
        return r;
    return kSendMsgFailed;
}

// One round asks the policy, checks the deadline, waits, then sends before it receives. It ends
// when a policy call or a helper returns something other than kGoOn, and that value is the result.
int CHTTPClient::Pump(PumpPolicy& policy)
{
    int idle = 0;
    for (;;) {
        int r = policy.BeforeWait();
        if (r != PumpPolicy::kGoOn)
            return r;
        // Tested once per round, before the wait, so an exchange can run past its deadline by
        // about one wait.
        if (policy.deadline != 0 && GetTickCount64() >= policy.deadline)
            return policy.OnFault(PumpFault::TimedOut, WSAETIMEDOUT);
        bool readable = false;
        bool writable = false;
        // Writability is watched only while bytes are pending; an idle socket is nearly always
        // writable and would end each wait at once.
        const int n = SocketWait(m_socket, m_sendLen > 0, policy.waitMs, &readable, &writable);
        if (n < 0) {
            const int error = WSAGetLastError();
            if (error == WSAEINTR)
                continue;
            if (!policy.retryWaitErrors)
                return policy.OnFault(PumpFault::WaitFailed, error);
            SleepMicroseconds(100000);
            HTTP_LOG(kLogError, "select error,%s", std::strerror(error));
            continue;
        }
        if (n == 0) {
            ++idle;
            // With a limit of 8, the ninth silent round in a row is the time-out.
            if (policy.idleLimitRounds > 0 && idle > policy.idleLimitRounds)
                return policy.OnFault(PumpFault::TimedOut, WSAETIMEDOUT);
            // The probe looks for an error on a silent socket and then starts the count again. A
            // policy that sets both numbers therefore reaches its idle time-out only when
            // idleLimitRounds is below probeRounds.
            if (policy.probeRounds > 0 && idle >= policy.probeRounds) {
                const int error = SocketPendingError(m_socket);
                if (error != 0 && !IsIgnoredSocketError(error))
                    return policy.OnFault(PumpFault::ProbeFailed, error);
                idle = 0;
            }
            continue;
        }
        // Any activity ends the silence, so only consecutive quiet rounds add up.
        idle = 0;
        if (writable) {
            policy.OnWritable(m_sendLen > 0);
            // m_sendLen is read again after OnWritable, which gives the policy a chance to queue
            // bytes first.
            if (m_sendLen > 0 && (r = SendPending(policy)) != PumpPolicy::kGoOn)
                return r;
        }
        if (readable && (r = ReceiveAndParse(policy)) != PumpPolicy::kGoOn)
            return r;
    }
}

int CHTTPClient::SendPending(PumpPolicy& policy)
{
    const int sent =
        SocketSend(m_socket, m_sendBuf.get() + m_sendOffset, static_cast<int>(m_sendLen - m_sendOffset));
    // The socket may take only part of the bytes. The offset moves on and the rest goes out in a
    // later round: of 1000 bytes with 600 taken, the next send starts at 600.
    if (sent > 0) {
        m_sendOffset += static_cast<size_t>(sent);
        if (m_sendOffset >= m_sendLen) {
            // Length and offset are cleared before OnAllSent, because that call may load the next
            // bytes and set a new length.
            m_sendLen = 0;
            m_sendOffset = 0;
            HTTP_LOG(kLogDebug, "send to %s:%d", m_peer.text.c_str(), m_peer.port);
            policy.OnAllSent();
        }
        return PumpPolicy::kGoOn;
    }
    // A return of 0 sets no error code, so an old one must not be reported.
    const int error = sent == 0 ? 0 : WSAGetLastError();
    // The socket cannot take bytes yet or is not connected yet. A short sleep keeps the loop from
    // spinning, and the bytes stay queued.
    if (sent < 0 && (IsIgnoredSocketError(error) || error == WSAENOTCONN)) {
        SleepMicroseconds(100000);
        return PumpPolicy::kGoOn;
    }
    const int r = ReplyBeforeSendFault(policy);
    if (r != PumpPolicy::kGoOn)
        return r;
    return sent == 0 ? policy.OnFault(PumpFault::SendClosed, 0)
                     : policy.OnFault(PumpFault::SendFailed, error);
}

int CHTTPClient::ReplyBeforeSendFault(PumpPolicy& policy)
{
    // A peer that answered and closed before taking the whole request (a refused upload) has
    // its answer waiting, even after a reset; it is read before the failed send is reported.
    // Each round takes bytes or ends, and the held bytes are bounded, so the loop is too.
    for (int round = 0; round < 1024; ++round) {
        Compact();
        // With the buffer full there is no room to receive, so the send fault is reported instead.
        if (m_recvLen >= kMaxHeld)
            break;
        const int got = SocketRecv(m_socket, m_recvBuf.get() + m_recvLen, static_cast<int>(ReceiveRoom()));
        if (got > 0) {
            const int r = ParseReceived(policy, static_cast<size_t>(got));
            if (r != PumpPolicy::kGoOn)
                return r;
            continue;
        }
        // The close can itself complete a reply whose body runs to the end of the connection.
        if (got == 0 && FinishAtClose() == kParseMessageDone)
            return policy.OnParsed(kParseMessageDone);
        break;
    }
    return PumpPolicy::kGoOn;
}

// A close by the peer is a fault unless it completes a body without a length and the policy is
// content with that message.
int CHTTPClient::ReceiveAndParse(PumpPolicy& policy)
{
    // A parse that stopped at a whole message or chunk left its bytes where they were.
    Compact();
    const int got = SocketRecv(m_socket, m_recvBuf.get() + m_recvLen, static_cast<int>(ReceiveRoom()));
    if (got > 0)
        return ParseReceived(policy, static_cast<size_t>(got));
    if (got == 0) {
        if (FinishAtClose() == kParseMessageDone) {
            const int r = policy.OnParsed(kParseMessageDone);
            if (r != PumpPolicy::kGoOn)
                return r;
        }
        return policy.OnFault(PumpFault::PeerClosed, 0);
    }
    const int error = WSAGetLastError();
    return IsIgnoredSocketError(error) ? PumpPolicy::kGoOn : policy.OnFault(PumpFault::ReceiveFailed, error);
}

int CHTTPClient::ParseReceived(PumpPolicy& policy, size_t got)
{
    m_recvLen += got;
    // ReceiveRoom must leave space for this byte beyond the bytes it allows.
    m_recvBuf[m_recvLen] = '\0';
    LogReceived();
    policy.OnReceived(got);
    // One read may hold several chunks or messages, so parsing goes on until more bytes are needed
    // or the policy stops. Whatever follows the stopping point stays in the buffer.
    for (;;) {
        const int p = ParseResponse();
        // The fault carries the status that Fail stored in the message, not a socket error.
        if (p == kParseError)
            return policy.OnFault(PumpFault::Rejected,
                                  m_incoming ? m_incoming->m_errorStatus : kParseBadSyntax);
        if (p == kParseNeedMore)
            return PumpPolicy::kGoOn;
        const int r = policy.OnParsed(p);
        if (r != PumpPolicy::kGoOn)
            return r;
    }
}

void CHTTPClient::LogReceived() const
{
    if (!DebugLogOn())
        return;
    std::string_view held(m_recvBuf.get() + m_recvStart, m_recvLen - m_recvStart);
    // An insurance reply echoes the identity numbers of the policy, an interface record its
    // passwords, keys and bank account: only their head is logged. Elsewhere identity numbers
    // (a receipt's signer, a driver) are masked.
    if (ReplyBodyIsSecret(m_uri.m_path)) {
        if (const size_t end = held.find("\r\n\r\n"); end != std::string_view::npos)
            held = held.substr(0, end);
    }
    HTTP_LOG(kLogDebug, "from:%s:%d\n %s", m_peer.text.c_str(), m_peer.port,
             MaskHeaderSecrets(MaskIdentityNumbers(held)).c_str());
}

// May be called repeatedly, since the handle is marked invalid after the first close. Buffers and
// parse state are left alone; Close resets those.
void CHTTPClient::CloseSocket()
{
    if (m_socket != INVALID_SOCKET) {
        closesocket(m_socket);
        m_socket = INVALID_SOCKET;
    }
}

// Back to state 0 with empty buffers, as before the first message. Socket, peer address and
// cookies are not touched.
void CHTTPClient::ResetExchange()
{
    m_sendLen = 0;
    m_sendOffset = 0;
    m_bodyReceived = 0;
    m_scanPos = 0;
    m_recvLen = 0;
    m_recvStart = 0;
    m_parseState = 0;
    m_sendPhase = 0;
    m_afterChunkData = false;
    m_afterInterim = false;
    m_headLines = 0;
    m_headBytes = 0;
    m_recvBuf[0] = '\0';
}

void CHTTPClient::Close(bool withQueue)
{
    CloseSocket();
    m_incoming.reset();
    m_outgoing.reset();
    ResetExchange();
    // The queue is emptied only on request and under its own lock; otherwise its entries outlive
    // the connection.
    if (withQueue) {
        m_queueLock.Lock();
        m_queue.clear();
        m_queueLock.Unlock();
    }
}

// One header is kept per cookie name: setting the name again replaces the value and path in the
// existing header instead of adding a second one.
void CHTTPClient::SetCookie(const std::string& name, const std::string& value, const std::string& path)
{
    auto& header = m_cookies[name];
    if (!header) {
        header = std::make_unique<CHTTPHeader>();
        header->SetName(name);
    }
    header->SetValue(value);
    // SetParam gives false when there is no path parameter to change, as on a new header; then it
    // is added.
    if (!header->SetParam("path", path))
        header->AddParam("path", path, false);
}

void CHTTPClient::RemoveCookie(const std::string& name)
{
    m_cookies.erase(name);
}

// The header still belongs to the map: the pointer is null for an unknown name and must not be
// used after RemoveCookie for that name.
CHTTPHeader* CHTTPClient::FindCookie(const std::string& name) const
{
    const auto it = m_cookies.find(name);
    return it != m_cookies.end() ? it->second.get() : nullptr;
}

// m_bodyLength must be set before the call, since it gives the size of the room; a length of 0
// reserves nothing.
int CHTTPClient::AllocBody()
{
    if (!m_incoming)
        return -1;
    // Room kept from the connection's last reply serves when it is large enough.
    if (m_incoming->BodyCapacity() < m_incoming->m_bodyLength)
        m_incoming->FreeBody();
    // Where the reply trees' blocks kept with their pages cannot hold a large body's tree
    // (about twice its text or more), the body lies in pages of its own, which the reader of a
    // JSON reply takes over as the tree's memory (ParseJsonBodyPages): the first large reply of
    // a process. Otherwise the tree is built in pages already made, and the body goes to
    // ordinary room, which the heap keeps for the next one.
    const size_t length = m_incoming->m_bodyLength;
    // With 10 MB of blocks kept, a 6 MB body gets pages of its own, because 5 is less than 6,
    // while a 4 MB body goes to ordinary room. Halving the kept size avoids doubling the length,
    // which could overflow.
    if (length != 0 && ParamArenaKeptBytes() / 2 < length)
        m_incoming->ReserveBodyPages(length);
    else if (length != 0)
        m_incoming->ReserveBody(length);
    return 0;
}

int CHTTPClient::AllocChunk()
{
    if (!m_incoming)
        return -1;
    // Chunks are gathered into one body, so the buffer grows by each chunk.
    m_incoming->ReserveBody(m_incoming->GetBodySize() + m_incoming->m_chunkSize);
    return 0;
}

void CHTTPClient::OnBody(const char* data, size_t n)
{
    if (m_incoming)
        m_incoming->AppendBody(data, n);
}

bool CHTTPClient::AppendReceived(const char* data, size_t n)
{
    // Written as a subtraction so that a huge n cannot wrap the sum; it relies on m_recvLen never
    // exceeding kMaxHeld. On false the buffer is unchanged.
    if (n > kMaxHeld - m_recvLen)
        return false;
    std::memcpy(m_recvBuf.get() + m_recvLen, data, n);
    m_recvLen += n;
    m_recvBuf[m_recvLen] = '\0';
    return true;
}

size_t CHTTPClient::BodyLimit() const
{
    return m_largeBody ? kLargeBodyLimit : kMaxHeld;
}

// Start line, header lines and trailer lines. All three count toward the same limits, because the
// counters are not reset between head and trailer.
bool CHTTPClient::InHeaderBlock() const
{
    return m_parseState == 1 || m_parseState == 2 || m_parseState == 7;
}

bool CHTTPClient::AwaitsStartLine() const
{
    return m_parseState == 0 || (m_parseState == 1 && m_recvStart == m_recvLen);
}

// Returns kParseError so that a parser can record the reason and leave in one statement. The parse
// state stays where it was.
int CHTTPClient::Fail(int status)
{
    if (m_incoming)
        m_incoming->m_errorStatus = status;
    return kParseError;
}

// Moves the unread bytes to the front and shifts the scan position with them: start 100, scan 159
// and length 160 become 0, 59 and 60. Pointers into the buffer no longer hold afterwards. The
// ranges may overlap, hence memmove.
void CHTTPClient::Compact()
{
    if (m_recvStart == 0)
        return;
    const size_t held = m_recvLen - m_recvStart;
    std::memmove(m_recvBuf.get(), m_recvBuf.get() + m_recvStart, held);
    m_bytesMoved += held;
    m_scanPos = m_scanPos > m_recvStart ? m_scanPos - m_recvStart : 0;
    m_recvLen = held;
    m_recvStart = 0;
    m_recvBuf[m_recvLen] = '\0';
}

int CHTTPClient::FinishAtClose()
{
    // Only a body that runs to the close (state 6) is completed by it. In other states a partial
    // message is cut short, and the caller reports the close.
    if (m_parseState != 6 || !m_incoming)
        return kParseNeedMore;
    // The length was unknown until now, so the count of received bytes becomes the length.
    m_incoming->m_bodyLength = m_incoming->m_receivedBytes;
    m_parseState = 0;
    m_bodyReceived = 0;
    OnComplete(0);
    return kParseMessageDone;
}

int CHTTPClient::ParseStartLine(const char* line, size_t length)
{
    // The parsers read the line through its line end.
    const int full = static_cast<int>(length + 2);
    int r = 0;
    // The first five bytes tell a reply from a request; the size test keeps a shorter line from
    // being compared past its end.
    if (length >= 5 && std::memcmp(line, "HTTP/", 5) == 0) {
        m_incoming->m_isRequest = 0;
        r = m_incoming->m_statusLine.Parse(line, full);
    } else {
        m_incoming->m_isRequest = 1;
        r = m_incoming->m_requestLine.Parse(line, full);
    }
    if (r <= 0) {
        HTTP_LOG(kLogError, "message error. can't find header name");
        return Fail(kParseBadSyntax);
    }
    m_parseState = 2;
    return kGoOn;
}

int CHTTPClient::ParseHeaderLine(char* line, size_t length)
{
    CHTTPMsg& msg = *m_incoming;
    // An empty line ends the head, and the tests below choose the next state in order: interim
    // reply, chunks, known length, no body, body to the close.
    if (length == 0) {
        const int code = msg.m_statusLine.m_code;
        // Integer division groups the codes: 100 and 103 both give 1, while 200 gives 2.
        if (!msg.m_isRequest && code / 100 == 1) {
            // An interim reply ("100 Continue"): the final one follows on the same connection.
            m_parseState = 0;
            m_afterInterim = true;
            return kGoOn;
        }
        if (msg.m_chunked) {
            m_parseState = 4;
            m_afterChunkData = false;
            return kGoOn;
        }
        if (msg.m_bodyLength != 0) {
            m_bodyReceived = 0;
            m_parseState = 3;
            return kGoOn;
        }
        const bool noBody = msg.m_isRequest || msg.m_hasLength || code == 204 || code == 304;
        if (!noBody) {
            // Neither a length nor chunks: the body runs to the close of the connection.
            m_parseState = 6;
            return kGoOn;
        }
        // The message is already whole, and bytes after the blank line belong to the next one.
        m_parseState = 0;
        return kParseMessageDone;
    }
    char* colon = static_cast<char*>(std::memchr(line, ':', length));
    if (colon == nullptr) {
        HTTP_LOG(kLogError, "message error. can't find header name");
        return Fail(kParseBadSyntax);
    }
    *colon = '\0';
    // The colon is a 0 byte for a moment, so that only the name is turned to lower case in the
    // buffer and the value keeps its case.
    StrToLowerC(line);
    const std::string name(line);
    *colon = ':';
    const char* value = colon + 1;
    const char* end = line + length;
    while (value < end && *value == ' ')
        ++value;
    const size_t valueLength = static_cast<size_t>(end - value);
    // Header parsers read through the line end, as their calling convention says.
    const int parseLength = static_cast<int>(valueLength + 2);
    if (name == "content-type") {
        auto header = std::make_unique<CHTTPContentType>();
        // A content type that does not parse is passed over without failing the message; the
        // encoding below is treated alike.
        if (header->Parse(value, parseLength) >= 0)
            *msg.GetContentType() = *header;
    } else if (name == "content-encoding") {
        auto header = std::make_unique<CHTTPContentEncoding>();
        if (header->Parse(value, parseLength) >= 0)
            *msg.GetContentEncoding() = *header;
    } else if (name == "content-length") {
        if (msg.m_hasLength || msg.m_chunked)
            return kGoOn;
        const long long bodyLength = ReadLength(value, valueLength);
        // The limit is checked before any room is made, so an absurd length costs no memory.
        if (bodyLength < 0 || static_cast<unsigned long long>(bodyLength) > BodyLimit()) {
            HTTP_LOG(kLogError, "message error. Content-Length error value = %.64s",
                     std::string(value, valueLength).c_str());
            return Fail(kParseTooLong);
        }
        msg.m_hasLength = 1;
        msg.m_bodyLength = static_cast<size_t>(bodyLength);
        HTTP_LOG(kLogInfo, "got content-length=%d,contentrecved=%d", static_cast<int>(bodyLength),
                 static_cast<int>(m_bodyReceived));
        // m_bodyLength is set first, because AllocBody reads it.
        OnBodySize(msg.m_bodyLength);
        AllocBody();
    } else if (name == "transfer-encoding") {
        if (msg.m_hasLength || msg.m_chunked)
            return kGoOn;
        std::string_view coding(value, valueLength);
        // Trailing blanks are allowed, but the coding must be "chunked" alone: "gzip, chunked" is
        // refused.
        while (!coding.empty() && (coding.back() == ' ' || coding.back() == '\t'))
            coding.remove_suffix(1);
        if (coding != "chunked") {
            HTTP_LOG(kLogError, "message error. can't support Transfer-Encoding's value = %.64s",
                     std::string(coding).c_str());
            return Fail(kParseBadCoding);
        }
        // m_hasLength here means that the end of the body can be found, although its size is not
        // yet known.
        msg.m_hasLength = 1;
        msg.m_chunked = 1;
        msg.m_chunkSize = 0;
        m_bodyReceived = 0;
    } else {
        msg.AddHeader(name, std::string(value, valueLength));
    }
    return kGoOn;
}

int CHTTPClient::ParseChunkSize(const char* line, size_t length)
{
    // Set when a chunk's data has been taken: the next line must be empty and is not a size.
    if (m_afterChunkData) {
        // The line end that closes a chunk's data; anything else means the size lied.
        m_afterChunkData = false;
        if (length != 0) {
            HTTP_LOG(kLogError, "message error. chunk data longer than its size");
            return Fail(kParseBadSyntax);
        }
        return kGoOn;
    }
    // At most 8 hex digits, so the value fits 32 bits; "1A" is 26. Anything else on the line, a
    // chunk extension included, fails.
    bool hex = length > 0 && length <= 8;
    for (size_t i = 0; hex && i < length; ++i)
        hex = std::isxdigit(static_cast<unsigned char>(line[i])) != 0;
    if (!hex) {
        HTTP_LOG(kLogError, "message error. chunk size error value = %.64s",
                 std::string(line, length).c_str());
        return Fail(kParseBadSyntax);
    }
    const size_t size = HexTextValue(std::string(line, length).c_str());
    CHTTPMsg& msg = *m_incoming;
    // A size of 0 ends the data, and trailer lines follow up to an empty one.
    if (size == 0) {
        m_parseState = 7;
        return kGoOn;
    }
    // m_receivedBytes holds the sum of the earlier chunks, so the limit applies to the whole body
    // and not just to one chunk.
    if (size > BodyLimit() || msg.m_receivedBytes + size > BodyLimit()) {
        HTTP_LOG(kLogError, "message error. chunk size error value = %.64s",
                 std::string(line, length).c_str());
        return Fail(kParseTooLong);
    }
    msg.m_chunkSize = size;
    // m_bodyReceived counts within the current chunk, whereas m_receivedBytes goes on across
    // chunks.
    m_bodyReceived = 0;
    m_parseState = 5;
    OnBodySize(size);
    AllocChunk();
    return kGoOn;
}

// Takes as much as it can from the held bytes and returns at the end of a message, at the end of a
// chunk, at an error or when more bytes are needed. After a finished message or chunk it can be
// called again at once for what follows.
int CHTTPClient::ParseResponse()
{
    int result = kParseNeedMore;
    for (;;) {
        if (m_parseState == 0) {
            // The next message starts only when a byte of it is there, so the finished one stays
            // readable in m_incoming until then.
            if (m_recvStart >= m_recvLen)
                break;
            // The last reply's body room goes to the next one, up to a usual reply's size.
            std::string room = m_incoming ? m_incoming->TakeBodyStorage() : std::string();
            m_incoming = std::make_unique<CHTTPMsg>();
            // Larger room is not handed on but freed with room, so one big reply does not hold its
            // memory for the rest of the connection.
            if (room.capacity() <= kMaxHeld)
                m_incoming->AdoptBodyStorage(std::move(room));
            m_bodyReceived = 0;
            m_afterChunkData = false;
            // Interim heads count toward the block of the final reply.
            if (!m_afterInterim) {
                m_headLines = 0;
                m_headBytes = 0;
            }
            m_afterInterim = false;
            m_parseState = 1;
        }
        // Body bytes are taken by count and not searched for line ends, since they may contain any
        // value.
        if (m_parseState == 3 || m_parseState == 5 || m_parseState == 6) {
            const size_t held = m_recvLen - m_recvStart;
            if (held == 0)
                break;
            CHTTPMsg& msg = *m_incoming;
            size_t take = held;
            // This body has no target size, so everything held belongs to it and only the limit
            // can refuse it.
            if (m_parseState == 6) {
                if (msg.m_receivedBytes + held > BodyLimit()) {
                    HTTP_LOG(kLogError, "message error. body longer than %u",
                             static_cast<unsigned>(BodyLimit()));
                    result = Fail(kParseTooLong);
                    break;
                }
            } else {
                const size_t target = m_parseState == 3 ? msg.m_bodyLength : msg.m_chunkSize;
                // Stops at the end of this body or chunk: with a target of 100, 80 received and 50
                // held, 20 are taken and 30 stay for what follows.
                take = std::min(held, target - m_bodyReceived);
            }
            msg.m_receivedBytes += take;
            m_bodyReceived += take;
            OnBody(m_recvBuf.get() + m_recvStart, take);
            m_recvStart += take;
            m_scanPos = m_recvStart;
            OnProgress(m_bodyReceived);
            // Only the close of the connection can end this body; FinishAtClose does that.
            if (m_parseState == 6)
                break;
            const size_t target = m_parseState == 3 ? msg.m_bodyLength : msg.m_chunkSize;
            if (m_bodyReceived < target)
                break;
            m_bodyReceived = 0;
            OnComplete(0);
            if (m_parseState == 3) {
                m_parseState = 0;
                result = kParseMessageDone;
            } else {
                // The data is followed by a line end of its own before the next size line, which
                // the flag tells ParseChunkSize to expect.
                m_parseState = 4;
                m_afterChunkData = true;
                result = kParseChunkDone;
            }
            break;
        }
        // Line states: start line (1), header (2), chunk size (4), trailer (7).
        const size_t from = std::max(m_scanPos, m_recvStart);
        const char* base = m_recvBuf.get();
        const char* hit = nullptr;
        if (m_recvLen >= 2 && from + 1 < m_recvLen) {
            for (const char* p = base + from; p + 1 < base + m_recvLen;) {
                // The search leaves out the last held byte, so that p[1] below is always a
                // received byte. A "\r" without "\n" after it is stepped over.
                p = static_cast<const char*>(std::memchr(p, '\r', base + m_recvLen - 1 - p));
                if (p == nullptr)
                    break;
                if (p[1] == '\n') {
                    hit = p;
                    break;
                }
                ++p;
            }
        }
        if (hit == nullptr) {
            // The last byte may be a "\r" whose "\n" has not arrived, so the next search starts on
            // it: with 10 bytes held, at index 9. Earlier bytes are not searched again, which
            // keeps a slowly arriving line cheap.
            m_scanPos = m_recvLen > m_recvStart ? m_recvLen - 1 : m_recvStart;
            // The unfinished line counts too; otherwise a header line that never ends would escape
            // the limit until the buffer was full.
            if (InHeaderBlock() && m_headBytes + (m_recvLen - m_recvStart) > kMaxHeaderBytes) {
                HTTP_LOG(kLogError, "message error. header block too large");
                result = Fail(kParseHeadTooLarge);
            } else if (m_recvLen - m_recvStart >= kMaxHeld) {
                HTTP_LOG(kLogError, "message error. header line too long");
                result = Fail(kParseBadSyntax);
            }
            break;
        }
        char* line = m_recvBuf.get() + m_recvStart;
        const size_t length = static_cast<size_t>(hit - line);
        // The 0 replaces the "\r", so the line can also be read as a C string.
        line[length] = '\0';
        // The line and its two end bytes are consumed before it is handled, so a return from here
        // already points at what follows.
        m_recvStart += length + 2;
        m_scanPos = m_recvStart;
        if (InHeaderBlock()) {
            m_headBytes += length + 2;
            if (++m_headLines > kMaxHeaderLines || m_headBytes > kMaxHeaderBytes) {
                HTTP_LOG(kLogError, "message error. header block too large");
                result = Fail(kParseHeadTooLarge);
                break;
            }
        }
        int r = kGoOn;
        switch (m_parseState) {
        case 1:
            r = ParseStartLine(line, length);
            break;
        case 2:
            r = ParseHeaderLine(line, length);
            break;
        case 4:
            r = ParseChunkSize(line, length);
            break;
        default:
            // Trailer fields that are not empty are read over and dropped.
            if (length == 0) {
                // The trailer is over: the gathered chunks are the body.
                m_incoming->m_bodyLength = m_incoming->m_receivedBytes;
                m_incoming->m_chunkSize = 0;
                m_bodyReceived = 0;
                m_parseState = 0;
                r = kParseMessageDone;
            }
            break;
        }
        if (r != kGoOn) {
            result = r;
            break;
        }
    }
    // Only a parse that waits for more bytes makes room for them: compacting after every chunk
    // would move the held bytes once per chunk, quadratic in one-byte chunks.
    if (result == kParseNeedMore)
        Compact();
    return result;
}
