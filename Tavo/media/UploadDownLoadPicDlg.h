#pragma once
// CUploadDownLoadPicDlg "文件上传进度": sends an order's files (pictures, PDF attachments) to the
// service's file host one after the other, signed for the logged-in user, with a progress bar;
// OK when every file went up, cancel when the user stopped it or a failure was shown.

#include "Tavo/framework/forms/RZBaseDlg.h"
#include "platform/controls/Button.h"
#include "platform/controls/ProgressCtrl.h"
#include "platform/controls/Static.h"
#include "src/http/HTTPUA.h"

#include <deque>
#include <mutex>
#include <string>

class CUploadDownLoadPicDlg : public CRZBaseDlg, public CHTTPUA
{
  public:
    enum { IDD = 862 };
    static constexpr UINT kProgressId = 1055;
    static constexpr UINT kStatusId = 1071;
    static constexpr UINT kStepTimer = 862; // its own id: the form's lookup timer (10) never steps
    static constexpr UINT WM_SET_PROGRESS_RANGE = WM_USER + 30;
    static constexpr UINT WM_SET_PROGRESS_POS = WM_USER + 31;
    static constexpr UINT WM_TRANSFER_EVENT = WM_USER + 32; // wParam: 0 complete, 1 finished
    static constexpr int kShrinkAbove = 1048576;            // bytes of a JPEG sent as it is
    static constexpr int kShrinkBox = 1024;                 // pixels a shrunk JPEG fits in

    struct UploadEntry {
        CString filePath; // GBK
        CString uploadUrl;
        CString contentType;
        CString contentSubtype;
    };

    explicit CUploadDownLoadPicDlg(CWnd* pParentWnd);
    ~CUploadDownLoadPicDlg() override;

    BOOL OnInitDialog() override;
    void OnCancel() override;
    void SetRecordId(const char* id) override;

    // Takes the next file off the list and starts sending it; false when nothing was started.
    bool StartNextUpload();
    // The upload address of the current file for the logged-in user (bare without an order id).
    CString SignedUploadUrl(const CString& uploadUrl, const std::string& key) const;

    CButton m_cancelButton;
    CStatic m_statusText;
    CProgressCtrl m_progress;
    INT64 m_totalBytes = 0;
    // Bytes per step of the bar, as a power of two: its range is an int, files are not.
    int m_progressShift = 0;
    INT64 m_maxFileBytes = 0; // read from the profile when the dialog is made
    bool m_upload = true;
    std::deque<UploadEntry> m_uploads;
    CString m_type;
    CString m_orderId;
    CString m_filePath;
    CString m_url;
    CString m_contentType;
    CString m_contentSubtype;

    // What ends the run: empty for success, else the warning shown (GBK).
    CString Message() const;

  protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Transfer hooks, on the agent's worker thread: they only post to the dialog.
    void OnSent(size_t bytesSent) override;
    void OnProgress(size_t bytesReceived) override;
    void OnBodySize(size_t size) override;
    void OnComplete(int flag) override;
    void OnReply(int code, const char* data, size_t length) override;
    void OnFinish(int code, const std::string& text) override;

    LRESULT OnSetProgressRange(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetProgressPos(WPARAM wParam, LPARAM lParam);
    LRESULT OnTransferEvent(WPARAM wParam, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    // The template's texts sit on the dialog's own background.
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    void OnStep();

    DECLARE_MESSAGE_MAP()

  private:
    void SetMessage(const CString& message);
    // Sets the bar's range for a transfer of total bytes, scaled to fit the control.
    void SetProgressTotal(INT64 total);
    mutable std::mutex m_messageLock;
    CString m_message;
};
