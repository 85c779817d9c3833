/*
 * Shows the progress of file uploads or of one download and closes itself at the end. The transfer
 * hooks (OnSent, OnProgress, OnBodySize, OnReply, OnComplete, OnFinish) run on a worker thread, so
 * they touch no control: they post messages to the window and leave error text in m_message under
 * a lock. OnFinish's message starts a one-second timer, and OnStep then starts the next upload or
 * ends the dialog with the result.
 */
#include "Tavo/media/UploadDownLoadPicDlg.h"

#include "Tavo/core/Session.h"
#include "Tavo/framework/forms/RZProgressDlg.h"
#include "platform/base/CodePage.h"
#include "platform/gdi/GdiDC.h"
#include "platform/system/Profile.h"
#include "platform/windows/DataExchange.h"
#include "src/json/Json.h"
#include "src/params/ParamItem.h"
#include "src/system/Log.h"
#include "src/system/NumericSettings.h"

#include <climits>

namespace
{

CString ToGbk(const std::string& utf8)
{
    return CString(platform::Utf8ToGbkString(utf8).c_str());
}

} // namespace

BEGIN_MESSAGE_MAP(CUploadDownLoadPicDlg, CRZBaseDlg)
ON_WM_TIMER()
ON_WM_DESTROY()
ON_WM_CTLCOLOR()
ON_MESSAGE(CUploadDownLoadPicDlg::WM_SET_PROGRESS_RANGE, OnSetProgressRange)
ON_MESSAGE(CUploadDownLoadPicDlg::WM_SET_PROGRESS_POS, OnSetProgressPos)
ON_MESSAGE(CUploadDownLoadPicDlg::WM_TRANSFER_EVENT, OnTransferEvent)
END_MESSAGE_MAP()

CUploadDownLoadPicDlg::CUploadDownLoadPicDlg(CWnd* pParentWnd) : CRZBaseDlg(IDD, pParentWnd)
{
    // The dialog borrows the progress dialog's template, so the two ids have to stay equal.
    static_assert(IDD == CRZProgressDlg::IDD);
    RegisterProgressTemplate();
    m_captionText = "文件上传进度";
    // Widened before the multiplication: 2048 megabytes are 2147483648 bytes, one more than a
    // 32-bit int holds.
    m_maxFileBytes = static_cast<INT64>(ReadNumericSetting(settings::kMaxUploadMegabytes)) * 1048576;
}

void CUploadDownLoadPicDlg::SetProgressTotal(INT64 total)
{
    m_totalBytes = total;
    m_progressShift = 0;
    // The bar takes int values, so larger totals are halved until they fit. A total of 3221225472
    // bytes needs one shift and gives a range of 1610612736; OnSetProgressPos applies the same
    // shift to positions.
    while ((total >> m_progressShift) > INT_MAX)
        ++m_progressShift;
    m_progress.SetRange32(0, static_cast<int>(total >> m_progressShift));
}

CUploadDownLoadPicDlg::~CUploadDownLoadPicDlg()
{
    // The hooks run on the agent's worker; stop it before the dialog part goes.
    Close(true);
}

void CUploadDownLoadPicDlg::DoDataExchange(CDataExchange* pDX)
{
    CRZBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDCANCEL, m_cancelButton);
    DDX_Control(pDX, kStatusId, m_statusText);
    DDX_Control(pDX, kProgressId, m_progress);
}

void CUploadDownLoadPicDlg::SetRecordId(const char* id)
{
    m_orderId = id != nullptr ? id : "";
}

// Returns a copy made under the lock, since the worker may replace the text at any moment.
CString CUploadDownLoadPicDlg::Message() const
{
    std::lock_guard<std::mutex> hold(m_messageLock);
    return m_message;
}

void CUploadDownLoadPicDlg::SetMessage(const CString& message)
{
    std::lock_guard<std::mutex> hold(m_messageLock);
    m_message = message;
}

BOOL CUploadDownLoadPicDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    if (m_upload) {
        // When no upload starts, the timer leads to OnStep, which ends the run once the dialog is
        // up instead of during its initialisation.
        if (!StartNextUpload())
            SetTimer(kStepTimer, 1000, nullptr);
    } else {
        theLog.Write(kLogInfo, "%s,%d\n download of %s into %s", "Tavo", __LINE__, m_url.GetString(),
                     m_filePath.GetString());
        if (DownloadFile(m_url.str(), m_filePath.str(), false) != 0)
            SetTimer(kStepTimer, 1000, nullptr);
    }
    return TRUE;
}

void CUploadDownLoadPicDlg::OnCancel()
{
    // A plain cancel: the run ends, and OnDestroy stops a transfer still going.
    CDialog::OnCancel();
}

void CUploadDownLoadPicDlg::OnSent(size_t bytesSent)
{
    PostMessage(WM_SET_PROGRESS_POS, 0, static_cast<LPARAM>(bytesSent));
}

void CUploadDownLoadPicDlg::OnProgress(size_t bytesReceived)
{
    PostMessage(WM_SET_PROGRESS_POS, 0, static_cast<LPARAM>(bytesReceived));
}

void CUploadDownLoadPicDlg::OnBodySize(size_t size)
{
    // An upload's bar stands for the file; the length of the host's answer is no part of it.
    if (!m_upload)
        PostMessage(WM_SET_PROGRESS_RANGE, 0, static_cast<LPARAM>(size));
}

void CUploadDownLoadPicDlg::OnComplete(int /*flag*/)
{
    // A WPARAM of 0 just changes the status text; the 1 posted by OnFinish moves the run on.
    PostMessage(WM_TRANSFER_EVENT, 0, 0);
}

void CUploadDownLoadPicDlg::OnReply(int /*code*/, const char* data, size_t length)
{
    // Clears what an earlier reply left, so an old refusal is not shown for this one.
    SetMessage(CString());
    // A download's answer is the file itself, or a page of the host that tells the user nothing.
    if (!m_upload || data == nullptr || length == 0)
        return;
    CAPPParamItem reply;
    if (ParseJsonText(&reply, data, static_cast<int>(length)) == nullptr) {
        SetMessage("文件服务器返回的数据无法识别!");
        return;
    }
    // The host's text is UTF-8, while the dialog's own messages are GBK.
    if (!ReplySucceeded(&reply))
        SetMessage(ToGbk(reply.GetChildValue("msg")));
}

void CUploadDownLoadPicDlg::OnFinish(int code, const std::string& text)
{
    if (code != 0 && Message().IsEmpty()) {
        // The host's own refusal, when it sent one, says more than the status. Else the
        // transfer layer's texts are the program's own (GBK); it names only a time-out, and any
        // other failure still fails the run.
        SetMessage(text.empty() ? CString(m_upload ? "文件上传失败!" : "文件下载失败!")
                                : CString(text.c_str()));
    }
    // Posted after success and failure alike, because the next step hangs on it.
    PostMessage(WM_TRANSFER_EVENT, 1, 0);
}

LRESULT CUploadDownLoadPicDlg::OnSetProgressRange(WPARAM /*wParam*/, LPARAM lParam)
{
    SetProgressTotal(static_cast<INT64>(lParam));
    return 0;
}

LRESULT CUploadDownLoadPicDlg::OnSetProgressPos(WPARAM /*wParam*/, LPARAM lParam)
{
    m_progress.SetPos(static_cast<int>(static_cast<INT64>(lParam) >> m_progressShift));
    return 0;
}

LRESULT CUploadDownLoadPicDlg::OnTransferEvent(WPARAM wParam, LPARAM /*lParam*/)
{
    if (wParam == 0) {
        m_statusText.SetWindowText(m_upload ? "上传成功！" : "下载完成！");
        return 0;
    }
    if (!Message().IsEmpty())
        m_cancelButton.ShowWindow(SW_HIDE);
    SetTimer(kStepTimer, 1000, nullptr);
    return 0;
}

void CUploadDownLoadPicDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kStepTimer) {
        CMyOrderDlg::OnTimer(nIDEvent);
        return;
    }
    OnStep();
}

void CUploadDownLoadPicDlg::OnStep()
{
    // Window timers repeat, so it is stopped first to make each step run once.
    KillTimer(kStepTimer);
    if (m_upload) {
        m_statusText.SetWindowText("正在上传...");
        // While another file has started the dialog stays open; that file's OnFinish brings
        // control back here.
        if (StartNextUpload())
            return;
    }
    m_cancelButton.ShowWindow(SW_HIDE);
    const CString message = Message();
    // A run that left a message shows it and closes through WM_CLOSE, so IDOK is kept for a run
    // without one.
    if (!message.IsEmpty()) {
        ShowWarning(message);
        PostMessage(WM_CLOSE, 0, 0);
        return;
    }
    EndDialog(IDOK);
}

HBRUSH CUploadDownLoadPicDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // Static controls get the dialog's own background, so the status text does not stand in a
    // differently coloured box.
    if (nCtlColor != CTLCOLOR_STATIC)
        return CRZBaseDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkColor(m_backgroundColor);
    return static_cast<HBRUSH>(m_backgroundBrush);
}

void CUploadDownLoadPicDlg::OnDestroy()
{
    CMyDialog::OnDestroy();
    // Stops a transfer still running after a cancel, whose hooks would otherwise go on posting to
    // a destroyed window.
    Close(true);
}
