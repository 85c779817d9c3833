#pragma once

#include "platform/system/Winsock.h"
#include "src/http/HTTPAuthState.h"
#include "src/http/HTTPClient.h"
#include "src/system/Lock.h"

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

class CHTTPMsg;
class CMemBuffer;

// An asynchronous HTTP/1.1 agent over one kept-alive connection: the owner queues requests and
// returns at once; a work thread exchanges them with the server, a dispatcher thread hands each
// finished exchange to the owner's callback. 401 replies are retried with credentials, redirects
// on the same origin are followed, and failures arrive as replies with an error status.
class CHTTPUserAgent : public CHTTPClient
{
  public:
    enum State { kDisconnected = 0, kConnecting = 1, kConnected = 2, kSending = 3 };
    static constexpr int kMaxAuthRetries = 4;
    static constexpr int kMaxRedirects = 9;

    // Request results.
    static constexpr int kQueued = 0;
    static constexpr int kBusy = -1;
    static constexpr int kBadUrl = -2;
    static constexpr int kConnectFailed = -3;
    static constexpr int kNoHost = -4;

    using StatusCallback = int (*)(void* user, int a, int b, int c, int d);
    // Runs on the dispatcher thread; the message (a request with its reply, or a lone reply) is
    // deleted after the call.
    using ResponseCallback = void (*)(CHTTPMsg* message, void* user);

    CHTTPUserAgent();
    ~CHTTPUserAgent() override;

    int Get(const char* url, int urlLength);
    int Post(const char* url, int urlLength, const char* body, int bodyLength, bool chunked);
    int Put(const char* url, int urlLength, bool chunked);
    void SetContentType(const std::string& mediaType, const std::string& subtype);
    virtual int Request(int methodId, const char* url, int urlLength, const char* body, int bodyLength);

    using CHTTPClient::Connect;
    // Connects to a dotted address or host name and starts the threads.
    bool Connect(const char* address, uint16_t port);
    // Ends the threads within a bounded wait and drops finished exchanges; queued requests stay.
    // On the dispatcher thread it ends the connection only.
    virtual void Disconnect();
    // Queues the request again with fresh credentials.
    void Resend(const CHTTPMsg& request);
    virtual int Notify(int a, int b, int c, int d);
    void AddAuthorization(CHTTPMsg& request);

    // The body of a chunked PUT, queued piece by piece while it goes out: with the chunked flag
    // set (by Put), n bytes become one chunk of the chunked coding, and n = 0 the last chunk that
    // ends the body; without it they are queued as they are. The number of queued chunks, or -1
    // for bytes that are not there.
    int AddChunk(const char* data, int n);
    // Queues a buffer the caller framed itself; the number of queued chunks, -1 for none.
    int AddChunkBuffer(std::unique_ptr<CMemBuffer> buffer);
    [[nodiscard]] int PendingChunks() const;

    void SetCredentials(const std::string& username, const std::string& password, bool hashPassword);
    void SetCallbacks(void* user, StatusCallback status, ResponseCallback response);
    // Seconds a request may wait in silence for its reply; 0 waits without limit.
    void SetRequestTimeout(int seconds) { m_requestTimeout = seconds; }
    void SetUserAgentText(const std::string& text) { m_userAgentText = text; }

    [[nodiscard]] int GetState() const { return m_state; }
    [[nodiscard]] int GetLastError() const { return m_lastError; }
    [[nodiscard]] std::string GetLastUrl() const;
    [[nodiscard]] const CHTTPAuthState& AuthState() const { return m_auth; }
    [[nodiscard]] bool WorkThreadAlive() const { return m_workAlive; }
    [[nodiscard]] bool DispatcherRunning() const;

  protected:
    virtual void OnResponse(std::unique_ptr<CHTTPMsg> request);
    // A request the peer sent on our connection; the agent serves none, so it is dropped and
    // the reply it waits for is read on.
    virtual void OnIncomingRequest(std::unique_ptr<CHTTPMsg> message);
    virtual void DispatchLoop();
    virtual void WorkLoop();
    virtual void OnExchangeDone(std::unique_ptr<CHTTPMsg> message);
    void QueueFinished(std::unique_ptr<CHTTPMsg> message);

  private:
    class ExchangePolicy;

    static DWORD WorkThreadProc(LPVOID agent);
    static DWORD DispatchThreadProc(LPVOID agent);

    std::unique_ptr<CHTTPMsg> BuildRequest(int methodId, const CURI& uri, const char* body,
                                           size_t bodyLength);
    bool ConnectTo(const SocketAddress& address, const std::string& text);
    void EnsureDispatcher();
    void StopWork();
    void QueueOutgoing(std::unique_ptr<CHTTPMsg> request);
    std::unique_ptr<CHTTPMsg> TakeOutgoing();
    // One request and its reply over the connection: 0 with the reply attached, or the status
    // with which the work thread ends.
    int Exchange(CHTTPMsg& request);
    // Waits, then tells whether the idle connection is still open; false when the peer closed.
    bool IdleConnectionAlive();
    void FollowRedirect(std::unique_ptr<CHTTPMsg>& message);
    std::unique_ptr<CMemBuffer> TakeChunk();
    // After a chunked exchange that ended before its body did: its chunks, through the last.
    void DropChunksThroughLast();

    std::atomic<int> m_state{kDisconnected};
    std::string m_host;
    uint16_t m_port = 0;
    std::string m_lastUrl;
    std::string m_contentMedia;
    std::string m_contentSub;
    std::string m_userAgentText;
    std::atomic<int> m_lastError{0};
    std::atomic<int> m_requestTimeout{32};
    bool m_chunked = false;
    std::atomic<int> m_retryCount{0};
    std::atomic<int> m_redirectCount{0};
    CHTTPAuthState m_auth;
    SocketAddress m_peerAddress;

    // Request, Connect and Disconnect come from the owner and from the dispatcher (retries).
    std::recursive_mutex m_requestLock;
    HANDLE m_workThread = nullptr;
    HANDLE m_dispatchThread = nullptr;
    std::atomic<bool> m_workRunning{false};
    std::atomic<bool> m_workAlive{false};
    std::atomic<bool> m_dispatchRunning{false};

    // The socket of the exchange in progress, so that Disconnect can cut it.
    std::mutex m_socketLock;
    SOCKET m_activeSocket = INVALID_SOCKET;

    CLock m_finishedLock;
    std::deque<std::unique_ptr<CHTTPMsg>> m_finished;
    CLock m_outgoingLock;
    std::deque<std::unique_ptr<CHTTPMsg>> m_outgoing;
    mutable CLock m_chunkLock;
    std::deque<std::unique_ptr<CMemBuffer>> m_chunks;

    void* m_user = nullptr;
    StatusCallback m_statusCallback = nullptr;
    ResponseCallback m_responseCallback = nullptr;
    mutable std::mutex m_fieldLock; // last URL and callbacks
};
