#include "src/http/HTTPUA.h"

#include "platform/system/Files.h"
#include "platform/system/Sync.h"
#include "platform/system/SysTime.h"
#include "src/http/DownloadPartFiles.h"
#include "src/http/ResultCodes.h"
#include "src/http/headers/HTTPAccept.h"
#include "src/http/headers/HTTPContentType.h"
#include "src/http/headers/HTTPHost.h"
#include "src/system/Log.h"
#include "src/system/ThreadWrappers.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace
{

constexpr const char* kUserAgentLogSource = "src/HTTPUA.cpp";
constexpr int kSocketBufferBytes = 0x200000;
// Once an upload's body is out, its reply must come within this time.
constexpr uint64_t kUploadReplyWaitMs = 10000;
const char* const kTimeoutText = "请求超时";

#define UA_LOG(level, fmt, ...)                                                                              \
    theLog.Write(level, "%s,%d\n" fmt, kUserAgentLogSource, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

uint64_t Now()
{
    return GetTickCount64();
}

std::atomic<unsigned> g_tempSerial{0};
std::atomic<void (*)(const std::string&)> g_partMadeHook{nullptr};
std::atomic<void (*)(const std::string&)> g_partEndedHook{nullptr};

// Creates a temporary file beside path that no other download uses; null when none can be made.
FILE* OpenTempBeside(const std::string& path, std::string& tempPath)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        tempPath = path + "." + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++g_tempSerial) +
                   ".part";
        FILE* file = _tfopen(tempPath.c_str(), "w+bx");
        if (file != nullptr) {
            if (auto* hook = g_partMadeHook.load())
                hook(tempPath);
            return file;
        }
        if (errno != EEXIST)
            break;
    }
    tempPath.clear();
    return nullptr;
}

// The process id in the name of a download's temporary file ("<target>.<pid>-<n>.part"), or an
// empty text when the name is not one.
std::string PartOwner(const std::string& name)
{
    constexpr std::string_view kSuffix = ".part";
    if (name.size() <= kSuffix.size() ||
        name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
        return {};
    const std::string stem = name.substr(0, name.size() - kSuffix.size());
    const size_t dot = stem.rfind('.');
    const size_t dash = stem.rfind('-');
    if (dot == std::string::npos || dash == std::string::npos || dash < dot + 2 || dash + 1 >= stem.size())
        return {};
    const std::string owner = stem.substr(dot + 1, dash - dot - 1);
    const std::string serial = stem.substr(dash + 1);
    const auto digits = [](const std::string& text) {
        return text.find_first_not_of("0123456789") == std::string::npos;
    };
    return digits(owner) && digits(serial) ? owner : std::string();
}

// The port a Host header carries: none for the default port.
uint16_t HostPort(const CURI& uri)
{
    return uri.m_port == 80 ? 0 : uri.m_port;
}

void AddStandardHeaders(CHTTPMsg& msg, const CURI& uri)
{
    msg.AppendHeader(std::make_unique<CHTTPHost>(uri.m_host.c_str(), HostPort(uri), uri.m_ipv6));
    auto accept = std::make_unique<CHTTPAccept>();
    accept->AddMediaRange("*", "*");
    msg.AppendHeader(std::move(accept));
}

} // namespace

int SetNonBlocking(SOCKET s)
{
    unsigned long on = 1;
    if (ioctlsocket(s, FIONBIO, &on) != 0) {
        UA_LOG(kLogError, "ioctlsocket failed with error: %d", WSAGetLastError());
        return -1;
    }
    return 0;
}

CHTTPUA::CHTTPUA() = default;

CHTTPUA::~CHTTPUA()
{
    Close(true);
}

void CHTTPUA::JoinFinishedWorker()
{
    if (m_thread != nullptr && !m_running) {
        WaitThread(m_thread);
        CloseThreadHandle(m_thread);
        m_thread = nullptr;
    }
}

int CHTTPUA::Prepare(const std::string& url, CURI& uri, SocketAddress& address)
{
    JoinFinishedWorker();
    // The target file is touched only once the agent is known to be free and the URL good.
    if (m_running || (m_state != 0 && m_state != 2))
        return kStartBusy;
    if (uri.Parse(url.c_str(), static_cast<int>(url.size())) <= 0)
        return kStartBadUrl;
    if (ResolveSocketAddress(uri.m_host, uri.m_port != 0 ? uri.m_port : 80, address) != 0)
        return kStartNoHost;
    return kStartOk;
}

int CHTTPUA::DownloadFile(const std::string& url, const std::string& path, bool synchronous)
{
    CURI uri;
    SocketAddress address;
    const int r = Prepare(url, uri, address);
    if (r != kStartOk)
        return r;
    m_filePath = path;
    m_file = OpenTempBeside(path, m_tempPath);
    if (m_file == nullptr)
        return kStartBusy;
    m_fileError = false;
    auto msg = std::make_unique<CHTTPMsg>();
    msg->m_isRequest = 1;
    msg->m_requestLine.SetMethod(2);
    msg->m_requestLine.m_originForm = 1;
    msg->m_requestLine.m_uri.Assign(uri);
    AddStandardHeaders(*msg, uri);
    return Start(std::move(msg), address, synchronous);
}

int CHTTPUA::UploadFile(const std::string& url, const std::string& filePath, const std::string& type,
                        const std::string& subtype, bool synchronous)
{
    CURI uri;
    SocketAddress address;
    const int r = Prepare(url, uri, address);
    if (r != kStartOk)
        return r;
    FILE* file = _tfopen(filePath.c_str(), "rb");
    if (file == nullptr)
        return kStartBusy;
    // The body is read from the file part by part as it goes out, never held whole; its size is
    // 64-bit throughout.
    bool sized = fseeko(file, 0, SEEK_END) == 0;
    const off_t size = sized ? ftello(file) : -1;
    sized = sized && size >= 0 && fseeko(file, 0, SEEK_SET) == 0;
    if (!sized) {
        std::fclose(file);
        return kStartNoSocket;
    }
    m_oneShot = synchronous ? 1 : 0;
    auto msg = std::make_unique<CHTTPMsg>();
    msg->m_isRequest = 1;
    msg->m_requestLine.SetMethod(4);
    msg->m_requestLine.m_originForm = 1;
    msg->m_requestLine.m_uri.Assign(uri);
    AddStandardHeaders(*msg, uri);
    auto contentType = std::make_unique<CHTTPContentType>();
    contentType->m_type = type;
    contentType->m_subtype = subtype;
    *msg->GetContentType() = *contentType;
    msg->m_bodyLength = static_cast<size_t>(size);
    m_uploadFile = file;
    m_fileError = false;
    return Start(std::move(msg), address, synchronous);
}

SOCKET CHTTPUA::MakeSocket(const SocketAddress& address, int* result)
{
    bool inProgress = false;
    const SOCKET s = StartConnect(address, &inProgress);
    if (s == INVALID_SOCKET) {
        const int error = errno;
        const bool refused = error == ECONNREFUSED || error == ENETUNREACH || error == EHOSTUNREACH;
        if (refused) {
            UA_LOG(kLogError, "Connect to server error serveraddress=%s:%d,errcode=%d", address.text.c_str(),
                   address.port, error);
        } else {
            UA_LOG(kLogError, "Create Socket error.");
        }
        *result = refused ? kStartRefused : kStartNoSocket;
        return INVALID_SOCKET;
    }
    const int buffer = kSocketBufferBytes;
    ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof(buffer));
    ::setsockopt(s, SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer));
    const int on = 1;
    ::setsockopt(s, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    *result = kStartOk;
    return s;
}

int CHTTPUA::Start(std::unique_ptr<CHTTPMsg> msg, const SocketAddress& address, bool synchronous)
{
    CHTTPClient::Close(false);
    int result = kStartOk;
    const SOCKET s = MakeSocket(address, &result);
    if (s == INVALID_SOCKET) {
        FinishFile(false);
        return result;
    }
    m_socket = s;
    m_peer = address;
    m_state = 1;
    m_outgoing = std::move(msg);
    m_running = true;
    if (synchronous) {
        TransferWorker();
        return m_lastError;
    }
    if (StartThread(&m_thread, nullptr, &CHTTPUA::TransferThread, this) != 0) {
        m_running = false;
        m_state = 0;
        FinishFile(false);
        CHTTPClient::Close(false);
        return kStartBusy;
    }
    return kStartOk;
}

DWORD CHTTPUA::TransferThread(LPVOID self)
{
    static_cast<CHTTPUA*>(self)->TransferWorker();
    return 0;
}

DWORD CHTTPUA::ConnectionThread(LPVOID self)
{
    static_cast<CHTTPUA*>(self)->ConnectionWorker();
    return 0;
}

int CHTTPUA::WaitConnected()
{
    bool readable = false;
    bool writable = false;
    const int n = SocketWait(m_socket, true, kConnectTimeoutMs, &readable, &writable);
    if (n == 0) {
        UA_LOG(kLogError, "Connect timeout");
        m_lastError = kTransferTimedOut;
        return -1;
    }
    if (n < 0) {
        UA_LOG(kLogError, "Select error");
        m_lastError = kConnectionLost;
        return -1;
    }
    const int error = SocketPendingError(m_socket);
    if (error != 0 || !writable) {
        UA_LOG(kLogError, "Connect failed");
        m_lastError = error != 0 ? error : WSAECONNREFUSED;
        return -1;
    }
    m_state = 2;
    return 0;
}

bool CHTTPUA::NextBodyPart()
{
    CHTTPMsg& msg = *m_outgoing;
    size_t total = msg.HasBody() ? std::min(msg.m_bodyLength, msg.GetBodySize()) : 0;
    if (m_uploadFile != nullptr)
        total = msg.m_bodyLength;
    if (msg.m_bodySent >= total)
        return false;
    const size_t part = std::min(total - msg.m_bodySent, static_cast<size_t>(kPartSize));
    if (m_uploadFile != nullptr) {
        // A file that shrank or cannot be read ends the upload; the server gets no short body.
        if (std::fread(m_sendBuf.get(), 1, part, m_uploadFile) != part) {
            m_fileError = true;
            return false;
        }
    } else {
        std::memcpy(m_sendBuf.get(), msg.GetBody() + msg.m_bodySent, part);
    }
    m_sendLen = part;
    m_sendOffset = 0;
    msg.m_bodySent += part;
    return true;
}

bool CHTTPUA::WritesToFile() const
{
    return m_file != nullptr && m_incoming && m_incoming->m_statusLine.m_code / 100 == 2;
}

size_t CHTTPUA::BodyLimit() const
{
    // A download streams into its file; any other body is held in memory.
    return WritesToFile() ? static_cast<size_t>(m_maxDownloadBytes) : CHTTPClient::BodyLimit();
}

void CHTTPUA::OnBody(const char* data, size_t n)
{
    const bool toFile = WritesToFile();
    // Buffered: a reply in one-byte chunks must not cost a write each. A failed write shows in
    // fwrite or, at the latest, when FinishFile closes the file.
    if (toFile && std::fwrite(data, 1, n, m_file) != n)
        m_fileError = true;
    if (m_progress != nullptr) {
        m_progress(m_incoming ? m_incoming->m_bodyLength : 0, m_incoming ? m_incoming->m_receivedBytes : n);
        return;
    }
    if (!toFile)
        CHTTPClient::OnBody(data, n);
}

bool CHTTPUA::FinishFile(bool keep)
{
    if (m_uploadFile != nullptr) {
        std::fclose(m_uploadFile);
        m_uploadFile = nullptr;
    }
    if (m_file != nullptr) {
        if (std::fclose(m_file) != 0)
            keep = false;
        m_file = nullptr;
    }
    if (m_tempPath.empty())
        return keep;
    // Only a whole, accepted reply replaces the target; anything else leaves no trace, and a
    // failed rename leaves the old file as it was.
    if (keep && _trename(m_tempPath.c_str(), m_filePath.c_str()) != 0) {
        UA_LOG(kLogError, "rename to %s failed: %s", m_filePath.c_str(), std::strerror(errno));
        keep = false;
    }
    if (!keep)
        _tremove(m_tempPath.c_str());
    if (auto* hook = g_partEndedHook.load())
        hook(m_tempPath);
    m_tempPath.clear();
    return keep;
}

int CHTTPUA::HandleReply(std::unique_ptr<CHTTPMsg> reply)
{
    if (reply->m_isRequest)
        return -1;
    if (!m_outgoing || !m_outgoing->m_isRequest)
        return -1;
    // A server may answer before it has read the whole body (a refusal, or a sink that takes
    // anything): its reply is the outcome, and what is left of the body is not sent.
    m_sendPhase = 0;
    m_sendLen = 0;
    m_sendOffset = 0;
    // Only a 2xx reply is a success; any other status (a redirect too) ends the transfer.
    const int status = reply->m_statusLine.m_code;
    const int code = status / 100 == 2 ? kTransferOk : status;
    CHTTPMsg* request = m_outgoing.get();
    request->SetReply(std::move(reply));
    const CHTTPMsg& r = *request->GetReply();
    if (m_replyCallback != nullptr) {
        m_replyCallback(m_userData, request->m_callerInt[0], request->m_callerInt[1], request->m_callerInt[2],
                        request->m_requestLine.m_uri.m_path.c_str(), request->m_tag.c_str(),
                        request->m_callerInt[3], code, r.GetBody(), r.GetBodySize());
    }
    OnReply(code, r.GetBody(), r.GetBodySize());
    m_outgoing.reset();
    return code;
}

void CHTTPUA::MarkWritable(bool pending)
{
    if (m_state == 1)
        m_state = 2;
    if (pending && m_state == 2)
        m_state = 3;
}

// One download or upload: the head, the body in parts, then the one reply.
// Either may take as long as it needs while it keeps the least rate (bytes received for a
// download, bytes handed to the socket for an upload); the time-out bounds only the wait for
// the first of them, and an upload whose body is out waits a bounded time for its reply.
class CHTTPUA::TransferPolicy final : public CHTTPClient::PumpPolicy
{
  public:
    TransferPolicy(CHTTPUA& ua, size_t headSize)
        : m_ua(ua), m_download(ua.m_file != nullptr), m_headSize(headSize)
    {
        probeRounds = 10;
        if (ua.m_timeout > 0)
            deadline = Now() + static_cast<uint64_t>(ua.m_timeout) * 1000;
    }

    void OnReceived(size_t bytes) override
    {
        if (m_download)
            Moved(bytes);
    }

    int BeforeWait() override
    {
        if (!m_ua.m_running)
            return kTransferOk;
        if (m_ua.m_fileError)
            return kTransferIoFailed;
        // Expired: ended as the pump ends an exchange whose deadline has passed.
        if (m_ua.m_expired.exchange(false))
            return OnFault(PumpFault::TimedOut, WSAETIMEDOUT);
        CHTTPMsg* msg = m_ua.m_outgoing.get();
        if (!m_download && msg != nullptr) {
            const uint64_t handed = Handed(*msg);
            Moved(handed - m_handed);
            m_handed = handed;
        }
        if (TooSlow()) {
            UA_LOG(kLogError, "transfer slower than %lld bytes/s", static_cast<long long>(m_ua.m_minRate));
            m_text = kTimeoutText;
            return kTransferTimedOut;
        }
        if (m_ua.m_state == 1 && m_ua.WaitConnected() != 0)
            return m_ua.m_lastError;
        if (m_ua.m_sendLen != 0 || msg == nullptr)
            return kGoOn;
        if (m_ua.m_sendPhase == 1 && !msg->m_chunked) {
            m_ua.m_sendPhase = m_ua.NextBodyPart() ? 2 : 0;
            if (m_ua.m_sendPhase == 0)
                AwaitReply();
        } else if (m_ua.m_sendPhase == 2) {
            const bool more = m_ua.NextBodyPart();
            m_ua.OnSent(msg->m_bodySent);
            if (!more) {
                m_ua.m_sendPhase = 0;
                m_ua.OnComplete(1);
                AwaitReply();
            }
        }
        return kGoOn;
    }

    void OnWritable(bool pending) override { m_ua.MarkWritable(pending); }

    void OnAllSent() override
    {
        if (m_ua.m_sendPhase == 2)
            m_ua.OnComplete(1);
    }

    int OnParsed(int parseResult) override
    {
        if (m_ua.m_fileError)
            return kTransferIoFailed;
        if (parseResult != kParseMessageDone || !m_ua.m_incoming || m_ua.m_incoming->m_isRequest)
            return kGoOn;
        const int r = m_ua.HandleReply(std::move(m_ua.m_incoming));
        if (r < 0)
            return kGoOn;
        m_replied = true;
        return r;
    }

    int OnFault(PumpFault fault, int error) override
    {
        switch (fault) {
        case PumpFault::TimedOut:
            m_text = kTimeoutText;
            return kTransferTimedOut;
        case PumpFault::SendClosed:
        case PumpFault::PeerClosed:
            return kTransferPeerClosed;
        case PumpFault::ReceiveFailed:
            return kTransferRecvFailed;
        case PumpFault::Rejected:
            return error;
        default:
            return kTransferIoFailed;
        }
    }

    bool m_replied = false;
    std::string m_text;

  private:
    // Bytes of the request handed to the socket so far: head and body parts, less what waits.
    uint64_t Handed(const CHTTPMsg& msg) const
    {
        const uint64_t pending = m_ua.m_sendLen - m_ua.m_sendOffset;
        const uint64_t queued = m_headSize + msg.m_bodySent;
        return queued > pending ? queued - pending : 0;
    }

    void Moved(uint64_t bytes)
    {
        if (bytes == 0 || m_replyWait)
            return;
        if (m_windowStart == 0) {
            deadline = 0;
            m_windowStart = Now();
        }
        m_windowBytes += bytes;
    }

    // The upload's body is out: from here on only the wait for the reply is bounded.
    void AwaitReply()
    {
        if (m_download)
            return;
        m_replyWait = true;
        m_windowStart = 0;
        deadline = Now() + kUploadReplyWaitMs;
    }

    // True when a full window has passed with fewer bytes than the least rate asks for.
    bool TooSlow()
    {
        if (m_windowStart == 0 || m_ua.m_minRate <= 0 || m_ua.m_rateWindow <= 0)
            return false;
        const uint64_t now = Now();
        if (now - m_windowStart < static_cast<uint64_t>(m_ua.m_rateWindow) * 1000)
            return false;
        if (m_windowBytes < static_cast<uint64_t>(m_ua.m_minRate) * static_cast<uint64_t>(m_ua.m_rateWindow))
            return true;
        m_windowStart = now;
        m_windowBytes = 0;
        return false;
    }

    CHTTPUA& m_ua;
    const bool m_download;
    const uint64_t m_headSize;
    bool m_replyWait = false;
    uint64_t m_handed = 0;
    uint64_t m_windowStart = 0; // tick count of the window's start; 0: no byte yet
    uint64_t m_windowBytes = 0;
};

void CHTTPUA::TransferWorker()
{
    int code = kTransferOk;
    bool replied = false;
    std::string text;
    const std::string head = m_outgoing->WriteHead();
    if (head.size() > kMaxHeld) {
        code = kTransferHeadTooLong;
    } else {
        std::memcpy(m_sendBuf.get(), head.data(), head.size());
        m_sendLen = head.size();
        m_sendOffset = 0;
        m_sendPhase = 1;
        m_outgoing->m_bodySent = 0;
        TransferPolicy policy(*this, head.size());
        code = Pump(policy);
        m_expired = false;
        replied = policy.m_replied;
        text = policy.m_text;
    }
    if (m_fileError && code == kTransferOk)
        code = kTransferIoFailed;
    m_state = 0;
    CloseSocket();
    const bool keep = replied && code == kTransferOk;
    if (!FinishFile(keep) && keep)
        code = kTransferIoFailed;
    m_lastError = code;
    m_outgoing.reset();
    m_running = false;
    if (m_finishCallback != nullptr)
        m_finishCallback(m_userData, code);
    OnFinish(code, text);
}

void CHTTPUA::ExpireTransfer()
{
    if (m_running)
        m_expired = true;
}

int CHTTPUA::Open(const std::string& url)
{
    Close(true);
    if (m_uri.Parse(url.c_str(), static_cast<int>(url.size())) <= 0)
        return kStartBadUrl;
    return Reopen();
}

int CHTTPUA::OpenKeepQueue(const std::string& url)
{
    Close(false);
    if (m_uri.Parse(url.c_str(), static_cast<int>(url.size())) <= 0)
        return kStartBadUrl;
    return Reopen();
}

int CHTTPUA::Reopen()
{
    UA_LOG(kLogError, "reopen");
    JoinFinishedWorker();
    if (m_running)
        return kStartBusy;
    SocketAddress address;
    const uint16_t port = m_uri.m_port != 0 ? m_uri.m_port : 80;
    if (ResolveSocketAddress(m_uri.m_host, port, address) != 0)
        return kStartNoHost;
    CloseSocket();
    ResetExchange();
    UA_LOG(kLogError, "Connect to %s:%d now", address.text.c_str(), port);
    int result = kStartOk;
    const SOCKET s = MakeSocket(address, &result);
    if (s == INVALID_SOCKET)
        return result;
    m_socket = s;
    m_peer = address;
    m_state = 1;
    m_running = true;
    if (StartThread(&m_thread, nullptr, &CHTTPUA::ConnectionThread, this) != 0) {
        m_running = false;
        m_state = 0;
        CloseSocket();
        return kStartNoSocket;
    }
    return kStartOk;
}

int CHTTPUA::Enqueue(std::unique_ptr<CHTTPMsg> msg)
{
    AddStandardHeaders(*msg, m_uri);
    if (!m_cookie.empty())
        msg->AddHeader("Cookie", m_cookie);
    if (!m_authToken.empty())
        msg->AddHeader("x-auth-token", m_authToken);
    m_queueLock.Lock();
    m_queue.push_back(std::move(msg));
    m_queueLock.Unlock();
    return 0;
}

void CHTTPUA::DeliverReply(bool complete)
{
    if (!m_outgoing) {
        if (m_finishCallback != nullptr)
            m_finishCallback(m_userData, m_lastError);
        return;
    }
    if (m_outgoing->m_isRequest) {
        if (complete && m_incoming)
            m_outgoing->SetReply(std::move(m_incoming));
        const CHTTPMsg* reply = m_outgoing->GetReply();
        int code = m_lastError;
        if (code == kTransferOk && reply != nullptr && reply->m_statusLine.m_code / 100 != 2)
            code = reply->m_statusLine.m_code;
        if (m_replyCallback != nullptr) {
            m_replyCallback(m_userData, m_outgoing->m_callerInt[0], m_outgoing->m_callerInt[1],
                            m_outgoing->m_callerInt[2], m_outgoing->m_requestLine.m_uri.m_path.c_str(),
                            m_outgoing->m_tag.c_str(), m_outgoing->m_callerInt[3], code,
                            reply != nullptr ? reply->GetBody() : nullptr,
                            reply != nullptr ? reply->GetBodySize() : 0);
        }
    }
    m_outgoing.reset();
    m_sendPhase = 0;
    m_sendLen = 0;
    m_sendOffset = 0;
}

// The kept-open connection: queued messages one after another, each reply handed on.
class CHTTPUA::ConnectionPolicy final : public CHTTPClient::PumpPolicy
{
  public:
    explicit ConnectionPolicy(CHTTPUA& ua) : m_ua(ua)
    {
        waitMs = 1000;
        probeRounds = 2;
    }

    int BeforeWait() override
    {
        if (!m_ua.m_running)
            return kTransferOk;
        if (m_ua.m_state == 1 && m_ua.WaitConnected() != 0) {
            UA_LOG(kLogError, "connect error");
            return m_ua.m_lastError;
        }
        if (!m_ua.m_outgoing) {
            const int r = TakeQueued();
            if (r != kGoOn)
                return r;
        }
        if (m_ua.m_sendLen == 0 && m_ua.m_outgoing) {
            if (m_ua.m_sendPhase == 1 && !m_ua.m_outgoing->m_chunked && m_ua.NextBodyPart())
                m_ua.m_sendPhase = 2;
            else if (m_ua.m_sendPhase == 2)
                (void)m_ua.NextBodyPart();
        }
        return kGoOn;
    }

    void OnWritable(bool pending) override { m_ua.MarkWritable(pending); }

    int OnParsed(int parseResult) override
    {
        if (parseResult != kParseMessageDone)
            return kGoOn;
        if (m_ua.m_incoming && m_ua.m_incoming->m_isRequest) {
            m_ua.m_incoming.reset();
            return kGoOn;
        }
        deadline = 0;
        m_ua.DeliverReply(true);
        return m_ua.m_oneShot ? kTransferOk : kGoOn;
    }

    int OnFault(PumpFault fault, int error) override
    {
        switch (fault) {
        case PumpFault::TimedOut:
            UA_LOG(kLogError, "timeout");
            return kTransferTimedOut;
        case PumpFault::WaitFailed:
            UA_LOG(kLogError, "select socket error errno=%d", error);
            return kConnectionWaitFailed;
        case PumpFault::ProbeFailed:
            UA_LOG(kLogError, "tiem out recv socket error. errno=%d", error);
            return kConnectionWaitFailed;
        case PumpFault::SendClosed:
        case PumpFault::PeerClosed:
            UA_LOG(kLogError, "Peer Closed.");
            return kConnectionLost;
        case PumpFault::SendFailed:
            UA_LOG(kLogError, "recv socket error. errno=%d", error);
            return kConnectionLost;
        case PumpFault::ReceiveFailed:
            UA_LOG(kLogError, "recv socket error. %u", static_cast<unsigned>(error));
            return kConnectionLost;
        case PumpFault::Rejected:
            return error;
        }
        return kConnectionLost;
    }

  private:
    // Takes the oldest queued message and starts sending its head.
    int TakeQueued()
    {
        m_ua.m_queueLock.Lock();
        if (!m_ua.m_queue.empty()) {
            m_ua.m_outgoing = std::move(m_ua.m_queue.front());
            m_ua.m_queue.pop_front();
        }
        m_ua.m_queueLock.Unlock();
        if (!m_ua.m_outgoing)
            return kGoOn;
        const std::string head = m_ua.m_outgoing->WriteHead();
        if (head.size() > kMaxHeld) {
            UA_LOG(kLogError, "msg too long");
            return kConnectionHeadTooLong;
        }
        if (head.size() < 0x1ffffd)
            UA_LOG(kLogInfo, "send message =%s", MaskHeaderSecrets(head).c_str());
        std::memcpy(m_ua.m_sendBuf.get(), head.data(), head.size());
        m_ua.m_sendLen = head.size();
        m_ua.m_sendOffset = 0;
        m_ua.m_sendPhase = 1;
        m_ua.m_outgoing->m_bodySent = 0;
        if (!m_ua.m_outgoing->m_isRequest)
            deadline = 0;
        else if (m_ua.m_timeout > 0)
            deadline = Now() + static_cast<uint64_t>(m_ua.m_timeout) * 1000;
        return kGoOn;
    }

    CHTTPUA& m_ua;
};

void CHTTPUA::ConnectionWorker()
{
    ConnectionPolicy policy(*this);
    const int code = Pump(policy);
    UA_LOG(kLogError, "Work Thread Exit errorcode = %d", code);
    if (code != kTransferOk) {
        m_lastError = code;
        DeliverReply(false);
    }
    m_state = 0;
    m_running = false;
}

void SetDownloadPartHooks(void (*made)(const std::string& part), void (*ended)(const std::string& part))
{
    g_partMadeHook = made;
    g_partEndedHook = ended;
}

void CHTTPUA::RemoveStaleParts(const std::string& folder)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(platform::NativePath(folder.c_str()), error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error))
        (void)RemoveStalePart(entries->path());
}

bool CHTTPUA::RemoveStalePart(const std::filesystem::path& part)
{
    const std::string owner = PartOwner(part.filename().string());
    std::error_code error;
    if (owner.empty() || owner == std::to_string(GetCurrentProcessId()) ||
        !std::filesystem::is_regular_file(part, error))
        return false;
    if (!std::filesystem::remove(part, error))
        return false;
    UA_LOG(kLogInfo, "removed stale download part %s", part.filename().string().c_str());
    return true;
}

void CHTTPUA::Close(bool withQueue)
{
    m_running = false;
    if (m_thread != nullptr) {
        WaitThread(m_thread);
        CloseThreadHandle(m_thread);
        m_thread = nullptr;
    }
    FinishFile(false);
    m_state = 0;
    CHTTPClient::Close(withQueue);
    m_lastError = kTransferOk;
}
