#include "Tavo/core/RZAPIClient.h"

#include "Tavo/core/APPRequest.h"
#include "Tavo/core/ReplyRouting.h"
#include "Tavo/core/ReplyTargets.h"
#include "platform/system/SysTime.h"
#include "platform/system/Winsock.h"
#include "src/crypto/Base64.h"
#include "src/crypto/MD5Builder.h"
#include "src/http/HTTPClient.h"
#include "src/http/HTTPUA.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/text/Encoding.h"
#include "src/text/Utf8Literal.h"

#include <algorithm>
#include <string_view>
#include <sys/socket.h>
#include <utility>

CRZAPIClient* theApiClient = nullptr;

namespace
{

constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

// Everything after "http://host[:port]" up to the query: the API path given back as "api".
std::string PathOf(const std::string& target)
{
    const size_t end = target.find_first_of("?#");
    return end == std::string::npos ? target : target.substr(0, end);
}

// The service answers with a JSON object (or nothing) under a 2xx status. Anything under another
// status is not its reply, whatever the body looks like: a failing server may still send JSON.
bool IsServiceReply(const CHTTPMsg& reply)
{
    if (reply.m_statusLine.m_code / 100 != 2)
        return false;
    const std::string_view body(reply.GetBody(), reply.GetBodySize());
    const size_t first = body.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos || body[first] == '{';
}

// A proxy's or web server's page in place of the service's reply fails as a rejected reply
// does, with a message that names the HTTP status; "http_status" tells it from the service's own.
// An HTTP 401 carries the code "401", so that it starts a new login as the service's "401" does.
std::string StatusReply(int status)
{
    const int code = status == 401 ? 401 : kHttpFailed;
    return "{\"code\":\"" + std::to_string(code) + "\",\"http_status\":\"" + std::to_string(status) +
           "\",\"msg\":\"" + Utf8(u8"服务器应答不是服务的数据（HTTP ") + std::to_string(status) +
           Utf8(u8"）") + "\"}";
}

} // namespace

// A worker's connection, published so that Stop can cut an exchange in progress.
struct CRZAPIClient::WorkerSlot {
    std::mutex mutex;
    SOCKET socket = INVALID_SOCKET;
    bool aborted = false;
    bool expired = false; // the exchange's time was ended early: it counts as timed out
    std::string url;      // of the exchange on its way
};

CRZAPIClient::CRZAPIClient() = default;

CRZAPIClient::~CRZAPIClient()
{
    Stop();
}

std::string CRZAPIClient::SignedForm(CAPPParamItem* params, bool withSession) const
{
    // A tree the writer refuses gives no form at all: nothing is sent for it.
    std::string json;
    if (!WriteJsonText(*params, json)) {
        theLog.Write(kLogError, "%s,%d\nrequest tree cannot be written as JSON", "RZAPIClient", __LINE__);
        return {};
    }
    const std::string base64 = Base64Encode(json);
    CMD5Builder signature;
    if (withSession)
        signature.Append(GetSessionId());
    signature.Append(base64);
    signature.Append(m_passwordDigest.str());
    return "data=" + UrlEncode(base64) + "&result=" + signature.HexDigest();
}

int CRZAPIClient::Post(const APPRequestIdentity& request, CAPPParamItem* params)
{
    std::string form = SignedForm(params, true);
    if (form.empty()) {
        // Reported like a request that failed before anything went out.
        APPRequestIdentity refused = request;
        refused.apiPath = PathOf(request.apiPath);
        OnApiResult(refused, kApiTreeRefused, nullptr, 0);
        return 0;
    }
    return Enqueue(request, "post", request.apiPath.c_str(), std::move(form), kFormContentType);
}

int CRZAPIClient::Query(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows)
{
    params->SetChildValue("offset", std::to_string(offset));
    params->SetChildValue("rows", std::to_string(rows));
    const std::string form = SignedForm(params, true);
    if (form.empty()) {
        APPRequestIdentity refused = request;
        refused.apiPath = PathOf(request.apiPath);
        OnApiResult(refused, kApiTreeRefused, nullptr, 0);
        return kApiTreeRefused;
    }
    std::string url = request.apiPath;
    url += "?" + form;
    url += "&offset=" + std::to_string(offset) + "&rows=" + std::to_string(rows);
    return Enqueue(request, "get", url.c_str(), {}, kFormContentType);
}

void CRZAPIClient::SendLoginRequest(const char* expires, bool withUserAgent)
{
    CAPPParamItem params;
    params.AddChild("username", m_userName.str());
    params.AddChild("expires", expires);
    if (withUserAgent)
        params.AddChild("user_agent", m_appId.str() + "/" + std::to_string(m_versionCode));
    CMD5Builder digest;
    digest.Append(m_password.str());
    m_passwordDigest = digest.HexDigest();
    const std::string url = "/api/login?" + SignedForm(&params, false);
    APPRequestIdentity login; // answered to the main dialog
    login.tag = "login";
    Enqueue(login, "get", url.c_str(), {}, kFormContentType);
}

void CRZAPIClient::Login()
{
    int expected = GetLoginState();
    do {
        if (expected == kLoginPending)
            return;
    } while (!m_loginState.compare_exchange_weak(expected, kLoginPending));
    SendLoginRequest(std::to_string(m_expires).c_str(), true);
}

void CRZAPIClient::LoginExpireNow()
{
    SendLoginRequest("0", false);
}

int CRZAPIClient::Enqueue(const APPRequestIdentity& identity, const char* method, const char* url,
                          std::string body, const char* contentType)
{
    auto request = std::make_shared<APPRequest>();
    request->identity = identity;
    request->method = (method && std::string(method) == "post") ? "POST" : "GET";
    request->target = url ? url : "";
    request->identity.apiPath = PathOf(request->target);
    // The name is resolved on the worker, so a slow lookup never holds up the caller.
    request->host = m_host.str();
    request->fallbackHost = m_fallbackAddress.str();
    if (m_port != 0)
        request->port = std::to_string(m_port);
    request->body = std::move(body);
    request->contentType = contentType ? contentType : "";
    {
        std::lock_guard<std::mutex> lock(m_queueMutex);
        m_queue.push_back(std::move(request));
    }
    m_queueCond.notify_one();
    return 0;
}

void CRZAPIClient::OnApiResult(const APPRequestIdentity& request, int errorCode, const char* body,
                               int bodyLength)
{
    RouteApiResult(*this, request, errorCode, body, bodyLength);
}

void CRZAPIClient::OnApiResultInPages(const APPRequestIdentity& request, char* body, size_t bodyLength,
                                      size_t spanBytes)
{
    RouteApiResultInPages(*this, request, body, bodyLength, spanBytes);
}

int CRZAPIClient::Start()
{
    Stop();
    m_running = true;
    m_slots.clear();
    for (int i = 0; i < kWorkerCount; ++i)
        m_slots.push_back(std::make_unique<WorkerSlot>());
    for (int i = 0; i < kWorkerCount; ++i)
        m_threads.emplace_back([this, i] { WorkerLoop(i); });
    return 0;
}

void CRZAPIClient::AbortExchanges()
{
    for (auto& slot : m_slots) {
        std::lock_guard<std::mutex> lock(slot->mutex);
        slot->aborted = true;
        if (slot->socket != INVALID_SOCKET)
            ::shutdown(slot->socket, SHUT_RDWR);
    }
}

void CRZAPIClient::ExpireExchanges(const std::string& path)
{
    for (auto& slot : m_slots) {
        std::lock_guard<std::mutex> lock(slot->mutex);
        if (slot->socket == INVALID_SOCKET || slot->url.find(path) == std::string::npos)
            continue;
        slot->expired = true;
        ::shutdown(slot->socket, SHUT_RDWR);
    }
}

void CRZAPIClient::Stop()
{
    m_running = false;
    {
        // Taken so that a worker between its check and its wait cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(m_queueMutex);
    }
    m_queueCond.notify_all();
    // Cutting the sockets ends every exchange at once, so the joins below are bounded.
    AbortExchanges();
    for (auto& thread : m_threads) {
        if (thread.joinable())
            thread.join();
    }
    m_threads.clear();
    {
        CLockGuard guard(m_mainReplyLock);
        m_mainReplies.clear();
    }
    {
        CLockGuard guard(m_keptLock);
        for (auto& [key, agent] : m_keptConnections)
            agent->Close(true);
        m_keptConnections.clear();
    }
    std::lock_guard<std::mutex> lock(m_queueMutex);
    m_queue.clear();
    m_inFlight = 0; // workers that stopped mid-request dropped theirs
}

void CRZAPIClient::WorkerLoop(int slotIndex)
{
    WorkerSlot& slot = *m_slots[static_cast<size_t>(slotIndex)];
    CHTTPClient http;
    for (;;) {
        std::shared_ptr<APPRequest> request;
        {
            std::unique_lock<std::mutex> lock(m_queueMutex);
            m_queueCond.wait(lock, [this] { return !m_running || !m_queue.empty(); });
            if (!m_running)
                return;
            request = std::move(m_queue.front());
            m_queue.pop_front();
            ++m_inFlight;
        }
        std::string host = request->host;
        SocketAddress probe;
        if (ResolveSocketAddress(host, 80, probe) != 0 && !request->fallbackHost.empty())
            host = request->fallbackHost;
        const std::string url = request->FullUrl(host);
        const bool isPost = request->method == "POST";
        const uint64_t deadline =
            GetTickCount64() + static_cast<uint64_t>(std::max(m_requestDeadlineSeconds, 1)) * 1000;

        int attempts = 0;
        for (;;) {
            if (!m_running)
                return; // dropped unreported: the client is stopping
            // Each attempt gets what is left of the request's time, at least a second.
            const uint64_t now = GetTickCount64();
            const uint64_t leftMs = deadline > now ? deadline - now : 0;
            http.m_requestTimeout = static_cast<int>(std::max<uint64_t>((leftMs + 999) / 1000, 1));
            int result = http.Open(url);
            bool sent = false;
            if (result == kHttpOk) {
                {
                    std::lock_guard<std::mutex> lock(slot.mutex);
                    slot.socket = http.GetSocket();
                    slot.url = url;
                    slot.expired = false;
                    if (slot.aborted)
                        ::shutdown(slot.socket, SHUT_RDWR);
                }
                std::string cookie;
                const std::string sessionId = GetSessionId();
                if (!sessionId.empty())
                    cookie = "Cookie: jsessionid=" + sessionId + "\r\n";
                result = http.Request(request->method, request->body, request->contentType, {}, cookie);
                // A text too long was refused before anything went out.
                sent = result != kHttpTooLong;
            }
            if (result == kHttpOk) {
                theLog.Write(kLogDebug, "%s,%d\nconnect error,%d", "RZAPIClient", __LINE__, attempts);
                CHTTPMsg* reply = http.GetIncoming();
                {
                    std::lock_guard<std::mutex> lock(slot.mutex);
                    slot.socket = INVALID_SOCKET;
                }
                if (m_running && reply != nullptr && !IsServiceReply(*reply)) {
                    const std::string page = StatusReply(reply->m_statusLine.m_code);
                    OnApiResult(request->identity, kHttpOk, page.data(), static_cast<int>(page.size()));
                } else if (m_running && reply != nullptr && reply->TakesBodyPages()) {
                    const CHTTPMsg::BodyPages pages = reply->TakeBodyPages();
                    OnApiResultInPages(request->identity, pages.text, pages.size, pages.spanBytes);
                } else if (m_running) {
                    OnApiResult(request->identity, kHttpOk, reply ? reply->GetBody() : nullptr,
                                reply ? static_cast<int>(reply->GetBodySize()) : 0);
                }
                http.Close(true);
                break;
            }
            theLog.Write(kLogError, "%s,%d\nconnect error,%d", "RZAPIClient", __LINE__, result);
            bool expired = false;
            {
                std::lock_guard<std::mutex> lock(slot.mutex);
                slot.socket = INVALID_SOCKET;
                expired = std::exchange(slot.expired, false);
            }
            if (expired)
                result = kHttpTimedOut;
            http.Close(true);
            ++attempts;
            // A POST whose bytes may have reached the server is never sent twice, and no attempt
            // starts once the request's time is spent.
            if (attempts >= kMaxAttempts || (isPost && sent) || expired || GetTickCount64() >= deadline) {
                theLog.Write(kLogError, "%s,%d\nconnect error,%d", "RZAPIClient", __LINE__, attempts);
                if (m_running)
                    OnApiResult(request->identity, result, nullptr, 0);
                break;
            }
        }
        std::lock_guard<std::mutex> lock(m_queueMutex);
        --m_inFlight;
    }
}

void CRZAPIClient::SetNotifyWindow(HWND window)
{
    std::vector<PendingPost> pending;
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        m_notifyWnd = window;
        if (window)
            pending.swap(m_pendingPosts);
    }
    if (m_targets) {
        for (const PendingPost& post : pending)
            m_targets->PostToWindow(window, post.message, post.wParam, post.lParam);
    }
}

void CRZAPIClient::NotifyMain(UINT message, WPARAM wParam, LPARAM lParam)
{
    HWND window;
    {
        std::lock_guard<std::mutex> lock(m_notifyMutex);
        window = m_notifyWnd;
        if (!window || !m_targets) {
            // Replies that arrive before the main window exists are announced once it does.
            m_pendingPosts.push_back({message, wParam, lParam});
            return;
        }
    }
    m_targets->PostToWindow(window, message, wParam, lParam);
}

void CRZAPIClient::PushMainReply(CAPPParamItem* tree)
{
    CLockGuard guard(m_mainReplyLock);
    m_mainReplies.emplace_back(tree);
}

std::unique_ptr<CAPPParamItem> CRZAPIClient::PopMainReply()
{
    CLockGuard guard(m_mainReplyLock);
    if (m_mainReplies.empty())
        return nullptr;
    std::unique_ptr<CAPPParamItem> tree = std::move(m_mainReplies.front());
    m_mainReplies.pop_front();
    return tree;
}

void CRZAPIClient::SetSessionId(const std::string& sessionId)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    m_sessionId = sessionId;
}

std::string CRZAPIClient::GetSessionId() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return m_sessionId;
}

size_t CRZAPIClient::QueuedCount() const
{
    std::lock_guard<std::mutex> lock(m_queueMutex);
    return m_queue.size() + m_inFlight;
}
