#include "src/http/HTTPUserAgent.h"

#include "platform/system/SysTime.h"
#include "src/http/HTTPMsg.h"
#include "src/http/MemBuffer.h"
#include "src/http/ResultCodes.h"
#include "src/http/URI.h"
#include "src/http/headers/HTTPAccept.h"
#include "src/http/headers/HTTPAuthenticationInfo.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPHeader.h"
#include "src/http/headers/HTTPHost.h"
#include "src/http/headers/HTTPTransferEncoding.h"
#include "src/http/headers/HTTPWWWAuthenticate.h"
#include "src/http/headers/UserAgent.h"
#include "src/system/Log.h"
#include "src/system/ThreadWrappers.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <sys/socket.h>

namespace
{

constexpr const char* kAgentLogSource = "src/HTTPUserAgent.cpp";
// The exchange was cut by Disconnect: the request waits for the next connection.
constexpr int kExchangeStopped = -1;
constexpr unsigned kIdleSleepMicroseconds = 20000;
// The chunk of size 0 (no trailer) that ends a body in the chunked coding.
constexpr std::string_view kLastChunk = "0\r\n\r\n";
// Room for a chunk's size line and line end within a buffer's int size.
constexpr int kLargestChunk = INT_MAX - 32;

#define AGENT_LOG(level, fmt, ...)                                                                           \
    theLog.Write(level, "%s,%d\n" fmt, kAgentLogSource, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

// The agent whose dispatcher runs on this thread, so that its Disconnect never waits for itself.
thread_local const CHTTPUserAgent* t_dispatchingAgent = nullptr;

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    return strncasecmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

bool IsLastChunk(const CMemBuffer& buffer)
{
    return buffer.GetSize() == static_cast<int>(kLastChunk.size()) &&
           std::memcmp(buffer.GetData(), kLastChunk.data(), kLastChunk.size()) == 0;
}

bool IsRedirect(int code)
{
    return code == 301 || code == 302 || code == 303 || code == 307;
}

uint16_t EffectivePort(const CURI& uri)
{
    return uri.m_port != 0 ? uri.m_port : 80;
}

// The Location of a redirect as an absolute URI: a path or a relative reference is resolved
// against the request's URI. False when the result does not parse.
bool ResolveLocation(const CURI& base, const std::string& location, CURI& target)
{
    std::string text = location;
    const std::string origin = base.m_scheme + "://" + (base.m_ipv6 ? "[" + base.m_host + "]" : base.m_host) +
                               (base.m_port != 0 ? ":" + std::to_string(base.m_port) : std::string());
    if (location.rfind("//", 0) == 0) {
        text = base.m_scheme + ":" + location;
    } else if (!location.empty() && location[0] == '/') {
        text = origin + location;
    } else if (location.find("://") == std::string::npos) {
        const size_t slash = base.m_path.rfind('/');
        const std::string directory = slash == std::string::npos ? "/" : base.m_path.substr(0, slash + 1);
        text = origin + directory + location;
    }
    return target.Parse(text.c_str(), static_cast<int>(text.size())) > 0;
}

// Scheme, host and port, the scope of credentials.
std::string OriginOf(const CURI& uri)
{
    std::string origin = uri.m_scheme + "://" + uri.m_host + ":" + std::to_string(EffectivePort(uri));
    for (char& c : origin)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return origin;
}

bool SameOrigin(const CURI& a, const CURI& b)
{
    return strcasecmp(a.m_scheme.c_str(), b.m_scheme.c_str()) == 0 &&
           strcasecmp(a.m_host.c_str(), b.m_host.c_str()) == 0 && EffectivePort(a) == EffectivePort(b);
}

} // namespace

CHTTPUserAgent::CHTTPUserAgent() = default;

CHTTPUserAgent::~CHTTPUserAgent()
{
    Disconnect();
}

int CHTTPUserAgent::Get(const char* url, int urlLength)
{
    m_chunked = false;
    return Request(2, url, urlLength, nullptr, 0);
}

int CHTTPUserAgent::Post(const char* url, int urlLength, const char* body, int bodyLength, bool chunked)
{
    m_chunked = chunked;
    m_retryCount = 0;
    m_redirectCount = 0;
    return Request(4, url, urlLength, body, bodyLength);
}

int CHTTPUserAgent::Put(const char* url, int urlLength, bool chunked)
{
    m_chunked = chunked;
    return Request(5, url, urlLength, nullptr, 0);
}

void CHTTPUserAgent::SetContentType(const std::string& mediaType, const std::string& subtype)
{
    std::lock_guard guard(m_requestLock);
    m_contentMedia = mediaType;
    m_contentSub = subtype;
}

void CHTTPUserAgent::SetCredentials(const std::string& username, const std::string& password,
                                    bool hashPassword)
{
    m_auth.SetCredentials(username, password, hashPassword);
}

void CHTTPUserAgent::SetCallbacks(void* user, StatusCallback status, ResponseCallback response)
{
    std::lock_guard guard(m_fieldLock);
    m_user = user;
    m_statusCallback = status;
    m_responseCallback = response;
}

std::string CHTTPUserAgent::GetLastUrl() const
{
    std::lock_guard guard(m_fieldLock);
    return m_lastUrl;
}

bool CHTTPUserAgent::DispatcherRunning() const
{
    return m_dispatchRunning;
}

int CHTTPUserAgent::Request(int methodId, const char* url, int urlLength, const char* body, int bodyLength)
{
    const std::string urlText =
        url != nullptr && urlLength > 0 ? std::string(url, static_cast<size_t>(urlLength)) : std::string();
    {
        std::lock_guard guard(m_fieldLock);
        m_lastUrl = urlText;
    }
    const int state = m_state;
    if (state == kConnecting || state == kSending)
        return kBusy;
    std::lock_guard guard(m_requestLock);
    CURI uri;
    if (urlText.empty() || uri.Parse(urlText.c_str(), static_cast<int>(urlText.size())) <= 0)
        return kBadUrl;
    const uint16_t port = EffectivePort(uri);
    SocketAddress address;
    if (ResolveSocketAddress(uri.m_host, port, address) != 0) {
        AGENT_LOG(kLogError, "gethostbyname return NULL, host=%s", uri.m_host.c_str());
        return kNoHost;
    }
    if (m_state == kConnected && !address.SameAs(m_peerAddress))
        StopWork();
    if (m_state == kDisconnected) {
        StopWork();
        if (!ConnectTo(address, uri.m_host))
            return kConnectFailed;
    }
    m_host = uri.m_host;
    auto request = BuildRequest(methodId, uri, body, bodyLength > 0 ? static_cast<size_t>(bodyLength) : 0);
    // The nonce is a one-time secret of the exchange; the log only says whether one is known.
    const bool authorize = m_auth.CanAuthorize(OriginOf(uri));
    AGENT_LOG(kLogInfo, " username=%s,nonce=%s", authorize ? "(set)" : "",
              m_auth.Nonce().empty() ? "" : "***");
    if (authorize)
        AddAuthorization(*request);
    QueueOutgoing(std::move(request));
    return kQueued;
}

std::unique_ptr<CHTTPMsg> CHTTPUserAgent::BuildRequest(int methodId, const CURI& uri, const char* body,
                                                       size_t bodyLength)
{
    auto request = std::make_unique<CHTTPMsg>();
    request->m_isRequest = 1;
    request->m_requestLine.SetMethod(methodId);
    request->m_requestLine.m_uri.Assign(uri);
    request->AppendHeader(std::make_unique<CHTTPHost>(uri.m_host.c_str(), 0, uri.m_ipv6 != 0));
    auto accept = std::make_unique<CHTTPAccept>();
    accept->AddMediaRange("*", "*");
    request->AppendHeader(std::move(accept));
    request->AddHeader("Connection", "keep-alive");
    if (methodId == 2)
        request->AddHeader("TE", "chunked");
    if (methodId == 5 && m_chunked) {
        // The body is the chunk queue, sent after the head as the owner fills it.
        request->m_chunked = 1;
        auto coding = std::make_unique<CHTTPTransferEncoding>();
        coding->m_coding = "chunked";
        request->AppendHeader(std::move(coding));
    } else if (bodyLength > 0 && body != nullptr) {
        // A chunked POST has its body at hand, so it goes whole with its length.
        request->SetBody(body, bodyLength);
    }
    CHTTPContentType* type = request->GetContentType();
    type->m_type = m_contentMedia;
    type->m_subtype = m_contentSub;
    request->AppendHeader(std::make_unique<CUserAgent>(m_userAgentText.c_str()));
    return request;
}

bool CHTTPUserAgent::Connect(const char* address, uint16_t port)
{
    if (address == nullptr || *address == '\0' || port == 0)
        return false;
    std::lock_guard guard(m_requestLock);
    SocketAddress resolved;
    if (ResolveSocketAddress(address, port, resolved) != 0) {
        AGENT_LOG(kLogError, "gethostbyname return NULL, host=%s", address);
        return false;
    }
    StopWork();
    return ConnectTo(resolved, address);
}

bool CHTTPUserAgent::ConnectTo(const SocketAddress& address, const std::string& text)
{
    m_uri.Clear();
    m_uri.m_scheme = "http";
    m_uri.m_host = address.text;
    m_uri.m_port = address.port;
    m_state = kConnecting;
    AGENT_LOG(kLogInfo, "Connect to %s:%d now", text.c_str(), address.port);
    if (CHTTPClient::Connect() != 0) {
        AGENT_LOG(kLogError, "Connect to server error serveraddress=%s:%d", text.c_str(), address.port);
        m_state = kDisconnected;
        return false;
    }
    AGENT_LOG(kLogInfo, "connect ok socket = %d", GetSocket());
    m_peerAddress = address;
    m_port = address.port;
    m_state = kConnected;
    m_workRunning = true;
    if (StartThread(&m_workThread, nullptr, &CHTTPUserAgent::WorkThreadProc, this) != 0) {
        m_workRunning = false;
        m_workThread = nullptr;
        Close(false);
        m_state = kDisconnected;
        return false;
    }
    EnsureDispatcher();
    return true;
}

void CHTTPUserAgent::EnsureDispatcher()
{
    if (t_dispatchingAgent == this || m_dispatchThread != nullptr)
        return;
    m_dispatchRunning = true;
    if (StartThread(&m_dispatchThread, nullptr, &CHTTPUserAgent::DispatchThreadProc, this) != 0) {
        m_dispatchRunning = false;
        m_dispatchThread = nullptr;
    }
}

void CHTTPUserAgent::StopWork()
{
    m_workRunning = false;
    {
        // Cutting the socket ends the exchange at once, so the join below is bounded.
        std::lock_guard guard(m_socketLock);
        if (m_activeSocket != INVALID_SOCKET)
            ::shutdown(m_activeSocket, SHUT_RDWR);
    }
    if (m_workThread != nullptr) {
        WaitThread(m_workThread);
        CloseThreadHandle(m_workThread);
        m_workThread = nullptr;
    }
    Close(false);
    m_state = kDisconnected;
}

void CHTTPUserAgent::Disconnect()
{
    AGENT_LOG(kLogInfo, "Disconnect now");
    if (t_dispatchingAgent != this && m_dispatchThread != nullptr) {
        m_dispatchRunning = false;
        WaitThread(m_dispatchThread);
        CloseThreadHandle(m_dispatchThread);
        m_dispatchThread = nullptr;
    }
    std::lock_guard guard(m_requestLock);
    StopWork();
    CLockGuard finished(m_finishedLock);
    m_finished.clear();
}

void CHTTPUserAgent::Resend(const CHTTPMsg& request)
{
    auto copy = BuildRequest(request.m_requestLine.m_methodId, request.m_requestLine.m_uri, request.GetBody(),
                             request.GetBodySize());
    if (m_auth.CanAuthorize(OriginOf(copy->m_requestLine.m_uri)))
        AddAuthorization(*copy);
    QueueOutgoing(std::move(copy));
}

int CHTTPUserAgent::Notify(int a, int b, int c, int d)
{
    StatusCallback callback = nullptr;
    void* user = nullptr;
    {
        std::lock_guard guard(m_fieldLock);
        callback = m_statusCallback;
        user = m_user;
    }
    return callback != nullptr ? callback(user, a, b, c, d) : 0;
}

void CHTTPUserAgent::AddAuthorization(CHTTPMsg& request)
{
    m_auth.AddAuthorization(request);
}

int CHTTPUserAgent::AddChunk(const char* data, int n)
{
    if (n < 0 || n > kLargestChunk || (n > 0 && data == nullptr))
        return -1;
    auto buffer = std::make_unique<CMemBuffer>();
    if (m_chunked) {
        char sizeLine[16];
        const int lineLength = std::snprintf(sizeLine, sizeof sizeLine, "%x\r\n", static_cast<unsigned>(n));
        std::string framed(sizeLine, static_cast<size_t>(lineLength));
        framed.append(data != nullptr ? data : "", static_cast<size_t>(n));
        framed += "\r\n";
        buffer->Assign(framed.data(), static_cast<int>(framed.size()));
    } else {
        buffer->Assign(data != nullptr ? data : "", n);
    }
    return AddChunkBuffer(std::move(buffer));
}

int CHTTPUserAgent::AddChunkBuffer(std::unique_ptr<CMemBuffer> buffer)
{
    if (!buffer)
        return -1;
    CLockGuard guard(m_chunkLock);
    m_chunks.push_back(std::move(buffer));
    return static_cast<int>(m_chunks.size());
}

int CHTTPUserAgent::PendingChunks() const
{
    CLockGuard guard(m_chunkLock);
    return static_cast<int>(m_chunks.size());
}

std::unique_ptr<CMemBuffer> CHTTPUserAgent::TakeChunk()
{
    CLockGuard guard(m_chunkLock);
    if (m_chunks.empty())
        return nullptr;
    auto chunk = std::move(m_chunks.front());
    m_chunks.pop_front();
    return chunk;
}

void CHTTPUserAgent::DropChunksThroughLast()
{
    CLockGuard guard(m_chunkLock);
    while (!m_chunks.empty()) {
        const bool last = IsLastChunk(*m_chunks.front());
        m_chunks.pop_front();
        if (last)
            break;
    }
}

void CHTTPUserAgent::QueueOutgoing(std::unique_ptr<CHTTPMsg> request)
{
    CLockGuard guard(m_outgoingLock);
    m_outgoing.push_back(std::move(request));
}

std::unique_ptr<CHTTPMsg> CHTTPUserAgent::TakeOutgoing()
{
    CLockGuard guard(m_outgoingLock);
    if (m_outgoing.empty())
        return nullptr;
    auto request = std::move(m_outgoing.front());
    m_outgoing.pop_front();
    return request;
}

void CHTTPUserAgent::QueueFinished(std::unique_ptr<CHTTPMsg> message)
{
    CLockGuard guard(m_finishedLock);
    m_finished.push_back(std::move(message));
}

DWORD CHTTPUserAgent::WorkThreadProc(LPVOID agent)
{
    static_cast<CHTTPUserAgent*>(agent)->WorkLoop();
    return 0;
}

DWORD CHTTPUserAgent::DispatchThreadProc(LPVOID agent)
{
    static_cast<CHTTPUserAgent*>(agent)->DispatchLoop();
    return 0;
}

bool CHTTPUserAgent::IdleConnectionAlive()
{
    const SOCKET s = GetSocket();
    if (s == INVALID_SOCKET)
        return true;
    char byte = 0;
    const ssize_t n = ::recv(s, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    // Bytes nobody asked for would be read as the next reply, so they end the connection too.
    return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
}

// One exchange of the agent: the head (with a whole body, or followed by the chunk queue up to
// its last chunk), then the reply. A request the peer sends meanwhile is handed to
// OnIncomingRequest and the reply is read on.
class CHTTPUserAgent::ExchangePolicy final : public CHTTPClient::PumpPolicy
{
  public:
    ExchangePolicy(CHTTPUserAgent& agent, bool chunked) : m_agent(agent), m_chunked(chunked)
    {
        idleLimitRounds = agent.m_idleLimitRounds;
        retryWaitErrors = true;
        // A body in chunks takes as long as its owner feeds it; silence alone bounds it.
        if (!chunked && agent.CHTTPClient::m_requestTimeout > 0)
            deadline = GetTickCount64() + static_cast<uint64_t>(agent.CHTTPClient::m_requestTimeout) * 1000;
    }

    int BeforeWait() override
    {
        if (m_chunked && m_agent.m_sendPhase == 2 && m_agent.m_sendLen == 0 && !m_lastQueued)
            FillFromChunks();
        return kGoOn;
    }

    void OnAllSent() override
    {
        if (m_agent.m_sendPhase == 1 && m_chunked)
            m_agent.m_sendPhase = 2;
        else if (m_agent.m_sendPhase == 1 || m_lastQueued)
            m_agent.m_sendPhase = 0;
    }

    int OnParsed(int parseResult) override
    {
        if (parseResult != kParseMessageDone)
            return kGoOn;
        if (m_agent.m_incoming && m_agent.m_incoming->m_isRequest) {
            m_agent.OnIncomingRequest(std::move(m_agent.m_incoming));
            return kGoOn;
        }
        return kHttpOk;
    }

    int OnFault(PumpFault fault, int error) override
    {
        if (fault == PumpFault::PeerClosed) {
            AGENT_LOG(kLogInfo, " Peer Closed.");
            return kHttpFailed;
        }
        AGENT_LOG(kLogError, "socket error. %u", static_cast<unsigned>(error));
        return fault == PumpFault::TimedOut ? kHttpTimedOut : kHttpFailed;
    }

    // The last chunk went into the send buffer: the body is complete on the wire once it is out.
    [[nodiscard]] bool LastQueued() const { return m_lastQueued; }

  private:
    // As many queued chunk bytes as the send buffer holds; a chunk larger than that goes on in
    // the next fill.
    void FillFromChunks()
    {
        size_t used = 0;
        while (used < kBufferSize && !m_lastQueued) {
            if (!m_chunk) {
                m_chunk = m_agent.TakeChunk();
                m_offset = 0;
                if (!m_chunk)
                    break;
            }
            const size_t size = static_cast<size_t>(std::max(m_chunk->GetSize(), 0));
            const size_t take = std::min(size - m_offset, kBufferSize - used);
            if (take > 0)
                std::memcpy(m_agent.m_sendBuf.get() + used, m_chunk->GetData() + m_offset, take);
            used += take;
            m_offset += take;
            if (m_offset == size) {
                m_lastQueued = IsLastChunk(*m_chunk);
                m_chunk.reset();
            }
        }
        m_agent.m_sendLen = used;
        m_agent.m_sendOffset = 0;
    }

    CHTTPUserAgent& m_agent;
    bool m_chunked;
    bool m_lastQueued = false;
    std::unique_ptr<CMemBuffer> m_chunk; // taken from the queue, partly sent
    size_t m_offset = 0;
};

void CHTTPUserAgent::OnIncomingRequest(std::unique_ptr<CHTTPMsg> message)
{
    AGENT_LOG(kLogInfo, " request from the peer dropped: %s", message->m_requestLine.m_method.c_str());
}

int CHTTPUserAgent::Exchange(CHTTPMsg& request)
{
    m_uri.Assign(request.m_requestLine.m_uri);
    if (GetSocket() == INVALID_SOCKET && CHTTPClient::Connect() != 0)
        return kTransferIoFailed;
    {
        std::lock_guard guard(m_socketLock);
        if (!m_workRunning)
            return kExchangeStopped;
        m_activeSocket = GetSocket();
    }
    std::string headerBlock;
    for (const auto& header : request.Headers()) {
        // The client writes the host and the connection lines itself.
        const std::string line = header->ToString();
        if (!StartsWithNoCase(line, "Host:") && !StartsWithNoCase(line, "Connection:"))
            headerBlock += line + "\r\n";
    }
    const CHTTPContentType* type = request.FindContentType();
    const std::string contentType = type != nullptr ? type->m_type + "/" + type->m_subtype : std::string("/");
    const int timeout = m_requestTimeout;
    m_idleLimitRounds = timeout > 0 ? timeout * 10 : INT_MAX;
    const bool chunked = request.m_chunked != 0;
    const size_t bodyLength = chunked ? 0 : request.GetBodySize();
    const std::string head =
        RequestHead(request.m_requestLine.m_method, contentType, request.m_requestLine.m_uri.ToString(),
                    headerBlock, chunked ? nullptr : &bodyLength);
    int r = kHttpTooLong;
    bool cutShort = false;
    if (head.size() + bodyLength <= kMaxHeld) {
        AGENT_LOG(kLogInfo, " send message\n%s", MaskHeaderSecrets(head).c_str());
        std::memcpy(m_sendBuf.get(), head.data(), head.size());
        if (bodyLength > 0)
            std::memcpy(m_sendBuf.get() + head.size(), request.GetBody(), bodyLength);
        m_sendLen = head.size() + bodyLength;
        m_sendOffset = 0;
        m_sendPhase = 1;
        ExchangePolicy policy(*this, chunked);
        r = Pump(policy);
        // The reply came (or the exchange failed) before the whole body went: the rest of its
        // chunks must not go out as another request's body, nor the next request follow a body
        // cut short on this connection.
        if (chunked && !policy.LastQueued())
            DropChunksThroughLast();
        cutShort = r == kHttpOk && m_sendPhase != 0;
    }
    {
        std::lock_guard guard(m_socketLock);
        m_activeSocket = INVALID_SOCKET;
    }
    if (!m_workRunning)
        return kExchangeStopped;
    const CHTTPMsg* incoming = GetIncoming();
    if (r == kHttpOk && incoming != nullptr && !incoming->m_isRequest) {
        auto reply = std::make_unique<CHTTPMsg>();
        reply->Assign(*incoming);
        request.SetReply(std::move(reply));
        if (cutShort)
            Close(false);
        return 0;
    }
    int status = kTransferPeerClosed;
    if (r == kHttpTimedOut)
        status = kTransferTimedOut;
    else if (r == kHttpTooLong)
        status = kTransferHeadTooLong;
    else if (r == kHttpOk || (incoming != nullptr && incoming->m_errorStatus != 0))
        status =
            incoming != nullptr && incoming->m_errorStatus != 0 ? incoming->m_errorStatus : kParseBadSyntax;
    Close(false);
    return status;
}

void CHTTPUserAgent::WorkLoop()
{
    AGENT_LOG(kLogInfo, "Work Thread Start...");
    m_workAlive = true;
    int status = 0;
    std::unique_ptr<CHTTPMsg> current;
    while (m_workRunning) {
        current = TakeOutgoing();
        if (!current) {
            // A server may close a kept-alive connection while it is idle; the next request
            // then opens a new one.
            if (!IdleConnectionAlive()) {
                AGENT_LOG(kLogInfo, " Peer Closed.");
                Close(false);
            }
            SleepMicroseconds(kIdleSleepMicroseconds);
            continue;
        }
        m_state = kSending;
        const int r = Exchange(*current);
        if (r == kExchangeStopped) {
            CLockGuard guard(m_outgoingLock);
            m_outgoing.push_front(std::move(current));
            break;
        }
        if (r != 0) {
            status = r;
            break;
        }
        OnResponse(std::move(current));
    }
    m_workAlive = false;
    m_lastError = status;
    AGENT_LOG(kLogInfo, "Work Thread Exit errorcode = %d", status);
    if (status != 0) {
        auto reply = CreateResponseMsg(status, nullptr);
        if (current) {
            current->SetReply(std::move(reply));
            QueueFinished(std::move(current));
        } else {
            QueueFinished(std::move(reply));
        }
    }
    m_state = kDisconnected;
}

void CHTTPUserAgent::OnResponse(std::unique_ptr<CHTTPMsg> request)
{
    m_auth.ForgetReplyValues();
    const CHTTPMsg* reply = request->GetReply();
    std::vector<CHTTPHeader*> info;
    reply->FindHeaders("authentication-info", info);
    if (m_state == kSending) {
        m_state = kConnected;
        AGENT_LOG(kLogInfo, " ua stauts = ua_Connected");
    }
    const int code = reply->m_statusLine.m_code;
    AGENT_LOG(kLogInfo, " response code = %d", code);
    if (code == 401) {
        std::vector<CHTTPHeader*> challenges;
        reply->FindHeaders("WWW-Authenticate", challenges);
        if (!challenges.empty()) {
            // Read as the header line it was, so that a last unquoted parameter ends at the line end.
            const std::string value = challenges.front()->Value() + "\r\n";
            CHTTPWWWAuthenticate challenge;
            (void)challenge.Parse(value.c_str(), static_cast<int>(value.size()));
            m_auth.TakeChallenge(challenge, OriginOf(request->m_requestLine.m_uri));
        }
    }
    if (!info.empty()) {
        const std::string value = info.front()->Value() + "\r\n";
        CHTTPAuthenticationInfo parsed;
        (void)parsed.Parse(value.c_str(), static_cast<int>(value.size()));
        m_auth.TakeAuthenticationInfo(parsed, OriginOf(request->m_requestLine.m_uri));
    }
    QueueFinished(std::move(request));
}

void CHTTPUserAgent::DispatchLoop()
{
    t_dispatchingAgent = this;
    while (m_dispatchRunning) {
        std::unique_ptr<CHTTPMsg> message;
        {
            CLockGuard guard(m_finishedLock);
            if (!m_finished.empty()) {
                message = std::move(m_finished.front());
                m_finished.pop_front();
            }
        }
        if (message)
            OnExchangeDone(std::move(message));
        else
            SleepMicroseconds(kIdleSleepMicroseconds);
    }
    t_dispatchingAgent = nullptr;
}

void CHTTPUserAgent::OnExchangeDone(std::unique_ptr<CHTTPMsg> message)
{
    const CHTTPMsg* reply = message->GetReply();
    // A body sent in chunks is gone once sent: such a request goes to the owner as it is.
    if (message->m_isRequest && reply != nullptr && message->m_chunked == 0) {
        const int code = reply->m_statusLine.m_code;
        if (code == 401 && m_retryCount < kMaxAuthRetries) {
            const std::string url = message->m_requestLine.m_uri.ToString();
            const int r =
                Request(message->m_requestLine.m_methodId, url.c_str(), static_cast<int>(url.size()),
                        message->GetBody(), static_cast<int>(message->GetBodySize()));
            ++m_retryCount;
            if (r == kQueued)
                return;
        } else if (IsRedirect(code) && m_redirectCount < kMaxRedirects) {
            FollowRedirect(message);
            if (!message)
                return;
        }
    }
    ResponseCallback callback = nullptr;
    void* user = nullptr;
    {
        std::lock_guard guard(m_fieldLock);
        callback = m_responseCallback;
        user = m_user;
    }
    if (callback != nullptr)
        callback(message.get(), user);
}

void CHTTPUserAgent::FollowRedirect(std::unique_ptr<CHTTPMsg>& message)
{
    std::vector<CHTTPHeader*> locations;
    message->GetReply()->FindHeaders("Location", locations);
    if (locations.empty())
        return;
    m_retryCount = 0;
    CURI target;
    if (!ResolveLocation(message->m_requestLine.m_uri, locations.front()->Value(), target)) {
        message->SetReply(nullptr);
        return;
    }
    // Another origin is the owner's to decide on: nothing, credentials least of all, goes there.
    if (!SameOrigin(target, message->m_requestLine.m_uri))
        return;
    auto request =
        BuildRequest(message->m_requestLine.m_methodId, target, message->GetBody(), message->GetBodySize());
    if (m_auth.CanAuthorize(OriginOf(target)))
        AddAuthorization(*request);
    QueueOutgoing(std::move(request));
    ++m_redirectCount;
    message.reset();
}
