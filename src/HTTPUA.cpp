#include "src/HTTPUA.h"

#include "platform/Files.h"

#include "platform/SysTime.h"
#include "src/HTTPAccept.h"
#include "src/HTTPContentType.h"
#include "src/HTTPHost.h"
#include "src/Log.h"
#include "src/ResultCodes.h"
#include "src/ThreadWrappers.h"

#include <cstring>

namespace
{

constexpr const char* kLogSource = "src/HTTPUA.cpp";
constexpr int kSocketBufferBytes = 0x200000;
const char* const kTimeoutText = "请求超时";

#define UA_LOG(level, fmt, ...)                                                                              \
    theLog.Write(level, "%s,%d\n" fmt, kLogSource, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

bool IsIgnoredError(int error)
{
    return error == WSAEINTR || error == WSAEWOULDBLOCK || error == WSAEINPROGRESS;
}

uint64_t Now()
{
    return GetTickCount64();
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
        UA_LOG(1, "ioctlsocket failed with error: %d", WSAGetLastError());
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
    m_tempPath = path + ".part";
    m_file = _tfopen(m_tempPath.c_str(), "w+b");
    if (m_file == nullptr) {
        m_tempPath.clear();
        return kStartBusy;
    }
    m_fileError = false;
    auto msg = std::make_unique<CHTTPMsg>();
    msg->m_isRequest = 1;
    msg->m_requestLine.SetMethod(2);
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
    m_oneShot = synchronous ? 1 : 0;
    auto msg = std::make_unique<CHTTPMsg>();
    msg->m_isRequest = 1;
    msg->m_requestLine.SetMethod(4);
    msg->m_requestLine.m_uri.Assign(uri);
    AddStandardHeaders(*msg, uri);
    auto contentType = std::make_unique<CHTTPContentType>();
    contentType->m_type = type;
    contentType->m_subtype = subtype;
    *msg->GetContentType() = *contentType;
    std::string data;
    bool readOk = std::fseek(file, 0, SEEK_END) == 0;
    const long size = readOk ? std::ftell(file) : -1;
    readOk = readOk && size >= 0 && std::fseek(file, 0, SEEK_SET) == 0;
    if (readOk && size > 0) {
        data.resize(static_cast<size_t>(size));
        readOk = std::fread(data.data(), 1, data.size(), file) == data.size();
    }
    std::fclose(file);
    if (!readOk)
        return kStartNoSocket;
    msg->SetBody(data.data(), data.size());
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
            UA_LOG(1, "Connect to server error serveraddress=%s:%d,errcode=%d", address.text.c_str(),
                   address.port, error);
        } else {
            UA_LOG(1, "Create Socket error.");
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
        return kStartOk;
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
        UA_LOG(1, "Connect timeout");
        m_lastError = kTransferTimedOut;
        return -1;
    }
    if (n < 0) {
        UA_LOG(1, "Select error");
        m_lastError = kConnectionLost;
        return -1;
    }
    const int error = SocketPendingError(m_socket);
    if (error != 0 || !writable) {
        UA_LOG(1, "Connect failed");
        m_lastError = error != 0 ? error : WSAECONNREFUSED;
        return -1;
    }
    m_state = 2;
    return 0;
}

bool CHTTPUA::NextBodyPart()
{
    CHTTPMsg& msg = *m_outgoing;
    const size_t total = msg.HasBody() ? std::min(msg.m_bodyLength, msg.GetBodySize()) : 0;
    if (msg.m_bodySent >= total)
        return false;
    const size_t part = std::min(total - msg.m_bodySent, static_cast<size_t>(kPartSize));
    std::memcpy(m_sendBuf.get(), msg.GetBody() + msg.m_bodySent, part);
    m_sendLen = part;
    m_sendOffset = 0;
    msg.m_bodySent += part;
    return true;
}

void CHTTPUA::OnBody(const char* data, size_t n)
{
    if (m_file != nullptr) {
        if (std::fwrite(data, 1, n, m_file) != n || std::fflush(m_file) != 0)
            m_fileError = true;
    }
    if (m_progress != nullptr) {
        m_progress(m_incoming ? m_incoming->m_bodyLength : 0, m_incoming ? m_incoming->m_receivedBytes : n);
        return;
    }
    CHTTPClient::OnBody(data, n);
}

void CHTTPUA::FinishFile(bool success)
{
    if (m_file != nullptr) {
        if (std::fclose(m_file) != 0)
            success = false;
        m_file = nullptr;
    }
    if (m_tempPath.empty())
        return;
    // Only a whole, accepted reply replaces the target; anything else leaves no trace.
    if (!success || _trename(m_tempPath.c_str(), m_filePath.c_str()) != 0)
        _tremove(m_tempPath.c_str());
    m_tempPath.clear();
}

int CHTTPUA::HandleReply(std::unique_ptr<CHTTPMsg> reply)
{
    if (reply->m_isRequest)
        return -1;
    if (!m_outgoing || !m_outgoing->m_isRequest || m_sendPhase != 0)
        return -1;
    const int status = reply->m_statusLine.m_code;
    const int code = status >= 400 ? status : kTransferOk;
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

void CHTTPUA::TransferWorker()
{
    int code = kTransferOk;
    std::string text;
    bool replied = false;
    const std::string head = m_outgoing->WriteHead();
    if (head.size() > kMaxHeld) {
        code = kTransferHeadTooLong;
        m_running = false;
    } else {
        std::memcpy(m_sendBuf.get(), head.data(), head.size());
        m_sendLen = head.size();
        m_sendOffset = 0;
        m_sendPhase = 1;
        m_outgoing->m_bodySent = 0;
    }
    m_deadline = m_timeout > 0 ? Now() + static_cast<uint64_t>(m_timeout) * 1000 : 0;
    int idle = 0;
    while (m_running && !replied && code == kTransferOk) {
        if (m_state == 1 && WaitConnected() != 0) {
            code = m_lastError;
            break;
        }
        if (m_sendLen == 0 && m_outgoing) {
            if (m_sendPhase == 1 && !m_outgoing->m_chunked) {
                m_sendPhase = NextBodyPart() ? 2 : 0;
            } else if (m_sendPhase == 2) {
                if (NextBodyPart()) {
                    OnSent(m_outgoing->m_bodySent);
                } else {
                    OnSent(m_outgoing->m_bodySent);
                    m_sendPhase = 0;
                    OnComplete(1);
                }
            }
        }
        bool readable = false;
        bool writable = false;
        const int n = SocketWait(m_socket, m_sendLen > 0, 100, &readable, &writable);
        if (n == 0) {
            ++idle;
            if (m_deadline != 0 && Now() >= m_deadline) {
                code = kTransferTimedOut;
                text = kTimeoutText;
                break;
            }
            if (idle >= 10) {
                const int error = SocketPendingError(m_socket);
                if (error != 0 && !IsIgnoredError(error)) {
                    code = kTransferIoFailed;
                    break;
                }
                idle = 0;
            }
            continue;
        }
        if (n < 0) {
            if (WSAGetLastError() == WSAEINTR)
                continue;
            code = kTransferIoFailed;
            break;
        }
        idle = 0;
        if (writable) {
            if (m_state == 1)
                m_state = 2;
            if (m_sendLen > 0) {
                if (m_state == 2)
                    m_state = 3;
                const int sent = SocketSend(m_socket, m_sendBuf.get() + m_sendOffset,
                                            static_cast<int>(m_sendLen - m_sendOffset));
                if (sent > 0) {
                    m_sendOffset += static_cast<size_t>(sent);
                    if (m_sendOffset >= m_sendLen) {
                        m_sendOffset = 0;
                        m_sendLen = 0;
                        if (m_sendPhase == 2) {
                            m_deadline = Now() + 10000;
                            OnComplete(1);
                        }
                    }
                } else if (sent == 0) {
                    code = kTransferPeerClosed;
                    break;
                } else {
                    const int error = WSAGetLastError();
                    if (IsIgnoredError(error) || error == WSAENOTCONN) {
                        SleepMicroseconds(100000);
                    } else {
                        code = kTransferIoFailed;
                        break;
                    }
                }
            }
        }
        if (!readable)
            continue;
        const int got =
            SocketRecv(m_socket, m_recvBuf.get() + m_recvLen, static_cast<int>(kMaxHeld - m_recvLen));
        if (got > 0) {
            m_recvLen += static_cast<size_t>(got);
            m_recvBuf[m_recvLen] = '\0';
            // Each block re-arms the deadline, so a transfer that stalls midway still ends.
            if (m_timeout > 0)
                m_deadline = Now() + static_cast<uint64_t>(m_timeout) * 1000;
            for (;;) {
                const int p = ParseResponse();
                if (p < 0) {
                    code = m_incoming ? m_incoming->m_errorStatus : kParseBadSyntax;
                    break;
                }
                if (m_fileError) {
                    code = kTransferIoFailed;
                    break;
                }
                if (p == kParseNeedMore)
                    break;
                if (p == kParseMessageDone && m_incoming && !m_incoming->m_isRequest) {
                    const int r = HandleReply(std::move(m_incoming));
                    if (r >= 0) {
                        replied = true;
                        code = r;
                        break;
                    }
                }
            }
        } else if (got == 0) {
            if (FinishAtClose() == kParseMessageDone) {
                const int r = HandleReply(std::move(m_incoming));
                replied = r >= 0;
                code = replied ? r : kTransferPeerClosed;
            } else {
                // The reply was cut (or never came): that is not a finished transfer.
                code = kTransferPeerClosed;
            }
        } else if (!IsIgnoredError(WSAGetLastError())) {
            code = kTransferRecvFailed;
        }
    }
    if (m_fileError && code == kTransferOk)
        code = kTransferIoFailed;
    m_lastError = code;
    m_state = 0;
    CloseSocket();
    FinishFile(replied && code == kTransferOk);
    m_outgoing.reset();
    m_running = false;
    if (m_finishCallback != nullptr)
        m_finishCallback(m_userData, code);
    OnFinish(code, text);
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
    UA_LOG(1, "reopen");
    JoinFinishedWorker();
    if (m_running)
        return kStartBusy;
    SocketAddress address;
    const uint16_t port = m_uri.m_port != 0 ? m_uri.m_port : 80;
    if (ResolveSocketAddress(m_uri.m_host, port, address) != 0)
        return kStartNoHost;
    CloseSocket();
    ResetExchange();
    UA_LOG(1, "Connect to %s:%d now", address.text.c_str(), port);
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
        if (code == kTransferOk && reply != nullptr && reply->m_statusLine.m_code >= 400)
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

void CHTTPUA::ConnectionWorker()
{
    int code = kTransferOk;
    int idle = 0;
    m_deadline = 0;
    while (m_running && code == kTransferOk) {
        if (m_state == 1 && WaitConnected() != 0) {
            UA_LOG(1, "connect error");
            code = m_lastError;
            break;
        }
        if (!m_outgoing) {
            m_queueLock.Lock();
            if (!m_queue.empty()) {
                m_outgoing = std::move(m_queue.front());
                m_queue.pop_front();
            }
            m_queueLock.Unlock();
            if (m_outgoing) {
                const std::string head = m_outgoing->WriteHead();
                if (head.size() > kMaxHeld) {
                    UA_LOG(1, "msg too long");
                    code = kConnectionHeadTooLong;
                    break;
                }
                if (head.size() < 0x1ffffd)
                    UA_LOG(3, "send message =%s", MaskHeaderSecrets(head).c_str());
                std::memcpy(m_sendBuf.get(), head.data(), head.size());
                m_sendLen = head.size();
                m_sendOffset = 0;
                m_sendPhase = 1;
                m_outgoing->m_bodySent = 0;
                if (!m_outgoing->m_isRequest)
                    m_deadline = 0;
                else if (m_timeout > 0)
                    m_deadline = Now() + static_cast<uint64_t>(m_timeout) * 1000;
            }
        }
        if (m_sendLen == 0 && m_outgoing) {
            if (m_sendPhase == 1 && !m_outgoing->m_chunked && NextBodyPart())
                m_sendPhase = 2;
            else if (m_sendPhase == 2)
                (void)NextBodyPart();
        }
        bool readable = false;
        bool writable = false;
        const int n = SocketWait(m_socket, m_sendLen > 0, 1000, &readable, &writable);
        if (n < 0) {
            if (WSAGetLastError() == WSAEINTR)
                continue;
            UA_LOG(1, "select socket error errno=%d", WSAGetLastError());
            code = kConnectionWaitFailed;
            break;
        }
        if (n == 0) {
            ++idle;
            if (m_deadline != 0) {
                UA_LOG(1, "timeout");
                if (Now() >= m_deadline) {
                    code = kTransferTimedOut;
                    break;
                }
            }
            if (idle >= 2) {
                const int error = SocketPendingError(m_socket);
                if (error != 0 && !IsIgnoredError(error)) {
                    UA_LOG(1, "tiem out recv socket error. errno=%d", error);
                    code = kConnectionWaitFailed;
                    break;
                }
                idle = 0;
            }
            continue;
        }
        idle = 0;
        if (writable && m_state == 1)
            m_state = 2;
        if (writable && m_sendLen > 0) {
            if (m_state == 2)
                m_state = 3;
            const int sent = SocketSend(m_socket, m_sendBuf.get() + m_sendOffset,
                                        static_cast<int>(m_sendLen - m_sendOffset));
            if (sent > 0) {
                m_sendOffset += static_cast<size_t>(sent);
                if (m_sendOffset >= m_sendLen) {
                    m_sendOffset = 0;
                    m_sendLen = 0;
                }
            } else if (sent == 0) {
                UA_LOG(1, "Peer Closed.");
                code = kConnectionLost;
                break;
            } else {
                const int error = WSAGetLastError();
                if (IsIgnoredError(error) || error == WSAENOTCONN) {
                    SleepMicroseconds(100000);
                } else {
                    UA_LOG(1, "recv socket error. errno=%d", error);
                    code = kConnectionLost;
                    break;
                }
            }
        }
        if (!readable)
            continue;
        const int got =
            SocketRecv(m_socket, m_recvBuf.get() + m_recvLen, static_cast<int>(kMaxHeld - m_recvLen));
        if (got > 0) {
            m_recvLen += static_cast<size_t>(got);
            m_recvBuf[m_recvLen] = '\0';
            if (m_deadline != 0 && m_timeout > 0)
                m_deadline = Now() + static_cast<uint64_t>(m_timeout) * 1000;
            for (;;) {
                const int p = ParseResponse();
                if (p < 0) {
                    code = m_incoming ? m_incoming->m_errorStatus : kParseBadSyntax;
                    break;
                }
                if (p == kParseNeedMore)
                    break;
                if (p != kParseMessageDone)
                    continue;
                if (m_incoming && m_incoming->m_isRequest) {
                    m_incoming.reset();
                    continue;
                }
                m_deadline = 0;
                DeliverReply(true);
                if (m_oneShot) {
                    m_running = false;
                    break;
                }
            }
        } else if (got == 0) {
            if (FinishAtClose() == kParseMessageDone) {
                m_deadline = 0;
                DeliverReply(true);
            }
            UA_LOG(1, "Peer Closed.");
            code = kConnectionLost;
        } else if (!IsIgnoredError(WSAGetLastError())) {
            UA_LOG(1, "recv socket error. %u", static_cast<unsigned>(WSAGetLastError()));
            code = kConnectionLost;
        }
    }
    UA_LOG(1, "Work Thread Exit errorcode = %d", code);
    if (code != kTransferOk) {
        m_lastError = code;
        DeliverReply(false);
    }
    m_state = 0;
    m_running = false;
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
