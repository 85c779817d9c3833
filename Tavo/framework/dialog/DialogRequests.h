#pragma once
// The requests of one dialog: building and sending them by tag, remembering each list query for
// its later pages, and the replies the API workers hand back, queued until the UI thread drains
// them through the dialog's OnReply.

#include "platform/base/WinTypes.h"
#include "src/system/Lock.h"

#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

class CAPPParamItem;
class CMyDialog;
class CString;
struct APPRequestIdentity;

class CDialogRequests
{
  public:
    explicit CDialogRequests(CMyDialog& dialog);
    ~CDialogRequests();
    CDialogRequests(const CDialogRequests&) = delete;
    CDialogRequests& operator=(const CDialogRequests&) = delete;

    [[nodiscard]] APPRequestIdentity RequestIdentity(UINT cmd, UINT seq, const char* api, const char* tag,
                                                     int flags) const;
    int PostRequest(int seq, const char* api, const char* tag, int flags, CAPPParamItem* params, int offset,
                    int rows);
    int SendQuery(const char* api, const char* tag, CAPPParamItem* params, int offset, int rows, int flags);
    void RequeryPage(int seq, const char* tag, int offset, int rows);
    int PostSave(const char* api, const char* tag, CAPPParamItem* params, int flags);
    int PostDelete(const char* api, const char* tag, CAPPParamItem* params);
    BOOL PostReply(CAPPParamItem* reply);
    [[nodiscard]] size_t PendingReplyCount();
    [[nodiscard]] const CAPPParamItem* FindRememberedRequest(const char* tag);
    // Copies the "params" of the request remembered for the tag, under the request lock; false
    // when there is none.
    bool CopyRememberedParams(const char* tag, CAPPParamItem* out);
    void DrainReplies();
    int OnReply(CAPPParamItem* reply);
    [[nodiscard]] bool CheckDataReply(CAPPParamItem* reply);
    [[nodiscard]] static CString GetErrorText(int code);
    // Forgets the remembered query of the tag; all of them with ForgetAllRequests.
    void ForgetRequest(const char* tag);
    void ForgetAllRequests();
    // The busy timer (100) now runs for a wait's 30 s (true) or a notice's second (false).
    void NoteBusyTimer(bool forWait) { m_waitTimerRunning = forWait; }
    // A reply ends the wait: its timer stops, so it cannot close a popup shown after it (another
    // page's wait); a notice's timer runs on.
    void StopWaitTimer();

  private:
    // The offline answer of a query from the local waybill cache, handed to OnQueryReply.
    void AnswerOffline(const char* api, const char* tag, CAPPParamItem* params);

    CMyDialog& m_dialog;
    CLock m_requestLock;
    CLock m_replyLock;
    std::deque<std::unique_ptr<CAPPParamItem>> m_replies;
    std::map<std::string, std::unique_ptr<CAPPParamItem>> m_lastRequests;
    bool m_waitTimerRunning = false;
};
