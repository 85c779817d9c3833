#pragma once
// The one client of the service's HTTP API: signs requests, queues them and serves the queue
// with four worker threads; each finished request is reported to OnApiResult on its worker,
// which hands the reply to the dialog that asked or to the main dialog.

#include "Tavo/core/AppReplyTargets.h"
#include "Tavo/framework/dialog/ApiEntryPoints.h"
#include "platform/base/CString.h"
#include "platform/base/WinTypes.h"
#include "src/system/Lock.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class CAPPParamItem;
class CHTTPUA;
struct APPRequest;

// Login states.
inline constexpr int kLoginNone = 0;
inline constexpr int kLoginPending = 2;
inline constexpr int kLoginDone = 3;
// The heartbeat's path, and the tag its replies reach the main dialog's handler under.
inline constexpr const char* kHeartbeatPath = "/api/heartBeat";
inline constexpr const char* kHeartbeatTag = "heart_beat";

class CRZAPIClient : public CApiGateway
{
  public:
    static constexpr int kWorkerCount = 4;
    static constexpr int kMaxAttempts = 6;

    CRZAPIClient();
    CRZAPIClient(const CRZAPIClient&) = delete;
    CRZAPIClient& operator=(const CRZAPIClient&) = delete;
    virtual ~CRZAPIClient();

    // Sends the tree to the request's path as a signed POST; 0.
    int Post(const APPRequestIdentity& request, CAPPParamItem* params) override;
    // Sets "offset" and "rows" in the caller's tree and sends it as a signed GET; 0, or
    // kApiTreeRefused when the tree cannot be written (reported to the dialog, nothing sent).
    int Query(const APPRequestIdentity& request, CAPPParamItem* params, int offset, int rows) override;
    // Sends the login request unless one is pending.
    virtual void Login();
    // A login that asks for the lifetime "0".
    virtual void LoginExpireNow();
    // Sends the signed heartbeat (an empty tree) to the service; 0.
    int Heartbeat();
    // Queues a request for the workers; "post" (exactly) gives a POST, anything else a GET. The
    // identity's path is taken from the URL. 0.
    virtual int Enqueue(const APPRequestIdentity& request, const char* method, const char* url,
                        std::string body, const char* contentType);
    // The result hook, on the worker that made the exchange; body is null when there is none.
    // Turns the reply into a stamped tree and routes it to its receiver.
    virtual void OnApiResult(const APPRequestIdentity& request, int errorCode, const char* body,
                             int bodyLength);
    // The same for a good exchange whose large body lies in pages of its own, which the hook
    // takes over (CHTTPMsg::TakeBodyPages): the reply's tree is read from them and keeps them as
    // its memory.
    virtual void OnApiResultInPages(const APPRequestIdentity& request, char* body, size_t bodyLength,
                                    size_t spanBytes);

    // ---- kept connections: agents that stay open to the service between messages ----
    // The agent is kept under the key (one already there is closed and replaced).
    void KeepConnection(UINT key, std::unique_ptr<CHTTPUA> agent);
    // Every kept agent that is not open opens again to its address; one that cannot is closed
    // again and stays kept. The count that opened.
    int ReopenConnections();
    [[nodiscard]] CHTTPUA* KeptConnection(UINT key) const;

    // Starts the four workers (stopping any running first); 0.
    int Start();
    // Stops the workers within a bounded time: open exchanges are cut, queued requests and
    // waiting main-dialog replies are dropped unreported.
    void Stop();
    // Ends each exchange on its way to a URL holding `path` as its deadline passing would: it
    // reports a time-out and is not tried again. For a caller that must not wait it out.
    void ExpireExchanges(const std::string& path);
    void WorkerLoop(int slot);

    // The main dialog's window; posts made before it is set are kept and posted now.
    void SetNotifyWindow(HWND window);
    // Posts a message to the main window, or keeps it until the window is set.
    void NotifyMain(UINT message, WPARAM wParam, LPARAM lParam);
    // The dialog registry and the window system unless another receiver is set.
    void SetReplyTargets(CReplyTargets* targets) { m_targets = targets; }
    [[nodiscard]] CReplyTargets* GetReplyTargets() const { return m_targets; }

    // The main-dialog reply list: appended on workers, drained one tree at a time on the UI thread.
    void PushMainReply(CAPPParamItem* tree);
    [[nodiscard]] std::unique_ptr<CAPPParamItem> PopMainReply();

    void SetSessionId(const std::string& sessionId);
    [[nodiscard]] std::string GetSessionId() const;
    [[nodiscard]] int GetLoginState() const { return m_loginState.load(); }
    void SetLoginState(int state) { m_loginState.store(state); }
    // Requests waiting or on their way (sent, reply not yet handed over).
    [[nodiscard]] size_t QueuedCount() const;

    std::atomic<int> m_downloadId{1};
    unsigned int m_expires = 60;
    CString m_host;            // the service's host name
    CString m_fallbackAddress; // numeric address used when the name does not resolve
    unsigned short m_port = 0; // 0: URLs carry no port
    unsigned int m_versionCode = 0;
    // Seconds that all the attempts of one request share: a peer that trickles its reply cannot
    // hold a request for attempts times the exchange's own limit.
    int m_requestDeadlineSeconds = 120;
    CString m_userName; // as typed, code page 936
    CString m_password; // as typed; memory only, never logged
    CString m_appId;
    CString m_passwordDigest; // MD5 of the password, lower-case hex

  private:
    struct WorkerSlot;

    void SendLoginRequest(const char* expires, bool withUserAgent);
    // "data=" U "&result=" S for the tree, signed with the session id when asked.
    [[nodiscard]] std::string SignedForm(CAPPParamItem* params, bool withSession) const;
    int Exchange(WorkerSlot& slot, const APPRequest& request, std::string& reply);
    void AbortExchanges();

    std::atomic<int> m_loginState{kLoginNone};
    std::atomic<bool> m_running{false};

    mutable std::mutex m_queueMutex;
    std::condition_variable m_queueCond;
    std::deque<std::shared_ptr<APPRequest>> m_queue;
    size_t m_inFlight = 0; // guarded by m_queueMutex

    CLock m_mainReplyLock;
    std::deque<std::unique_ptr<CAPPParamItem>> m_mainReplies;

    std::vector<std::unique_ptr<WorkerSlot>> m_slots;
    std::vector<std::thread> m_threads;

    mutable std::mutex m_sessionMutex;
    std::string m_sessionId;

    std::mutex m_notifyMutex;
    HWND m_notifyWnd = nullptr;
    struct PendingPost {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<PendingPost> m_pendingPosts;
    // Guards the map, and every open, reopen and close of a kept agent.
    mutable CLock m_keptLock;
    std::map<UINT, std::unique_ptr<CHTTPUA>> m_keptConnections;
    CAppReplyTargets m_appTargets;
    CReplyTargets* m_targets = &m_appTargets;
};

// The one client of the process: the main dialog's API-client part.
extern CRZAPIClient* theApiClient;
