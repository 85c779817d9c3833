#pragma once
// Runs one long server job while the user watches a bar: sends the starting request, polls
// "/api/queryLongTime" every 3 seconds, shows the job's message when it fails, cancels through
// "/api/cancelLongTime", hands the produced file to the download and tells the page by
// WM_ENABLE_ITEM when it is done.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "platform/controls/ProgressCtrl.h"

// Template 862, the bar's window: the file transfer dialog shows on it too, so that whichever
// opens first the template is the same.
void RegisterProgressTemplate();

class CRZProgressDlg : public CRZBaseDlg
{
  public:
    static constexpr UINT IDD = 862;
    static constexpr UINT kTimerPoll = 501;

    explicit CRZProgressDlg(CWnd* pParentWnd);
    ~CRZProgressDlg() override;

    void SetQueryRequest(const char* path, const CAPPParamItem* params);
    void SetPostRequest(const char* path, const CAPPParamItem* params);
    BOOL OnInitDialog() override;
    void OnCancel() override;
    // Esc reaches the dialog as the cancel command: it takes the cancel button's path.
    void CancelForm(int code, int id) override;
    void OnQueryReply(CAPPParamItem* reply) override;
    void OnSaveReply(CAPPParamItem* reply) override;

    [[nodiscard]] int GetProgress() const;
    [[nodiscard]] const CString& GetFileUrl() const { return m_fileUrl; }

    CWnd* m_owner = nullptr;
    int m_notifyId = 0;
    CString m_exportFilePath;

  protected:
    void OnTimer(UINT_PTR nIDEvent);
    void OnClose();
    DECLARE_MESSAGE_MAP()

  private:
    void HandleJobData(CAPPParamItem* reply);
    void SendCancel();
    void StopPolling();
    void NotifyOwner();
    [[nodiscard]] bool JobUnfinished() const;

    CAPPParamItem m_params;
    CString m_fileUrl;
    CProgressCtrl m_progress;
    bool m_finished = false;
    bool m_cancelling = false;
};
