#include "Tavo/framework/forms/RZProgressDlg.h"

#include "Tavo/controls/WindowMessages.h"
#include "Tavo/framework/services/ServiceFileUrl.h"

#include "Tavo/controls/WarningDlg.h"
#include "Tavo/framework/dialog/ReplyStatus.h"
#include "platform/base/CodePage.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

constexpr UINT kProgressId = 1055;
constexpr UINT kMessageId = 1015;
constexpr int kApiQuery = 0;
constexpr int kApiUpdate = 4;
constexpr int kFlagNoBusy = 1;

} // namespace

void RegisterProgressTemplate()
{
    if (FindDialogTemplate(CRZProgressDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CRZProgressDlg::IDD;
    t.style = WS_POPUP | WS_BORDER | DS_CENTER;
    t.cx = 227;
    t.cy = 81;
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    t.items = {{"BUTTON", "取消", IDCANCEL, BS_PUSHBUTTON | WS_TABSTOP, 0, 89, 58, 50, 14},
               {"msctls_progress32", "", kProgressId, 0x1, 0, 5, 36, 217, 14},
               {"STATIC", "", 1071, SS_LEFT, 0, 7, 61, 61, 11},
               {"STATIC", "", kMessageId, SS_LEFT, 0, 2, 22, 224, 8}};
    RegisterDialogTemplate(t);
}

BEGIN_MESSAGE_MAP(CRZProgressDlg, CRZBaseDlg)
ON_WM_TIMER()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CRZProgressDlg::CRZProgressDlg(CWnd* pParentWnd) : CRZBaseDlg(IDD, pParentWnd)
{
    m_tableName = "Progress";
    RegisterProgressTemplate();
}

CRZProgressDlg::~CRZProgressDlg() = default;

void CRZProgressDlg::SetQueryRequest(const char* path, const CAPPParamItem* params)
{
    m_apiPaths[kApiQuery] = path;
    m_params.Clear();
    if (params != nullptr)
        m_params.CopyFrom(params);
}

void CRZProgressDlg::SetPostRequest(const char* path, const CAPPParamItem* params)
{
    m_apiPaths[kApiUpdate] = path;
    m_params.Clear();
    if (params != nullptr)
        m_params.CopyFrom(params);
}

BOOL CRZProgressDlg::OnInitDialog()
{
    CRZBaseDlg::OnInitDialog();
    m_progress.SubclassDlgItem(kProgressId, this);
    m_progress.SetRange(0, 100);
    m_progress.SetPos(0);
    if (!m_captionText.IsEmpty())
        SetWindowText(m_captionText);
    CAPPParamItem request;
    request.CopyFrom(&m_params);
    if (!m_apiPaths[kApiQuery].IsEmpty())
        SendQuery(m_apiPaths[kApiQuery], "Progress", &request, 0, 1, kFlagNoBusy);
    else
        PostSave(m_apiPaths[kApiUpdate], "Progress", &request, kFlagNoBusy);
    SetTimer(kTimerPoll, 3000);
    return TRUE;
}

int CRZProgressDlg::GetProgress() const
{
    return m_progress.m_hWnd != nullptr ? m_progress.GetPos() : 0;
}

bool CRZProgressDlg::JobUnfinished() const
{
    return !m_finished && !m_cancelling && !m_record.GetValue("long_tag").IsEmpty();
}

void CRZProgressDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kTimerPoll)
        return;
    const CString tag = m_record.GetValue("long_tag");
    if (tag.IsEmpty())
        return;
    CAPPParamItem params;
    params.AddChild("long_tag", tag.GetString());
    SendQuery("/api/queryLongTime", "Progress", &params, 0, 1, kFlagNoBusy);
}

void CRZProgressDlg::StopPolling()
{
    KillTimer(kTimerPoll);
}

void CRZProgressDlg::NotifyOwner()
{
    if (m_owner != nullptr && m_owner->m_hWnd != nullptr && m_notifyId != 0)
        m_owner->PostMessage(WM_ENABLE_ITEM, 0, m_notifyId);
}

void CRZProgressDlg::OnQueryReply(CAPPParamItem* reply)
{
    if (reply->GetChildValue("tag") == "cancel") {
        StopPolling();
        PostMessage(WM_CLOSE);
        NotifyOwner();
        return;
    }
    const std::string code = reply->GetChildValue("code");
    if (code == "426") {
        StopPolling();
        m_finished = true;
        // A notice, not a question: it goes to the warning box.
        ShowWarningDlg("该下载信息不存在，请重新下载！", this);
        PostMessage(WM_CLOSE);
        NotifyOwner();
        return;
    }
    if (!ReplySucceeded(reply)) {
        StopPolling();
        NotifyOwner();
        return;
    }
    HandleJobData(reply);
}

void CRZProgressDlg::OnSaveReply(CAPPParamItem* reply)
{
    if (!ReplySucceeded(reply)) {
        StopPolling();
        NotifyOwner();
        return;
    }
    HandleJobData(reply);
}

void CRZProgressDlg::HandleJobData(CAPPParamItem* reply)
{
    m_record.LoadFromItem(reply);
    if (m_fileUrl.IsEmpty())
        m_fileUrl = m_record.GetValue("file_url");
    const int percent = atoi(m_record.GetValue("percent"));
    const int errcode = atoi(m_record.GetValue("errcode"));
    m_progress.SetPos(percent);
    if (percent >= 100) {
        StopPolling();
        m_finished = true;
        PostMessage(WM_CLOSE);
        NotifyOwner();
    }
    if (errcode > 0) {
        StopPolling();
        m_finished = true;
        const CString msg = m_record.GetValue("msg");
        SetDlgItemText(kMessageId,
                       platform::Utf8ToGbkString(std::string_view(msg.GetString(), msg.GetLength())).c_str());
        NotifyOwner();
    } else if (percent >= 100 && !m_fileUrl.IsEmpty() && !m_exportFilePath.IsEmpty()) {
        DownloadServiceFile(m_fileUrl, m_exportFilePath, this);
    }
}

void CRZProgressDlg::SendCancel()
{
    CAPPParamItem params;
    params.AddChild("long_tag", m_record.GetValue("long_tag").GetString());
    SendQuery("/api/cancelLongTime", "cancel", &params, 0, 1, kFlagNoBusy);
    m_cancelling = true;
    if (CWnd* button = GetDlgItem(IDCANCEL))
        button->EnableWindow(FALSE);
}

void CRZProgressDlg::OnCancel()
{
    // The cancel button and Esc: an unfinished job is cancelled and the dialog closes on the
    // answer; with no job to cancel the dialog ends at once.
    if (JobUnfinished()) {
        SendCancel();
        return;
    }
    if (m_cancelling)
        return;
    StopPolling();
    EndDialog(IDCANCEL);
}

void CRZProgressDlg::CancelForm(int, int)
{
    OnCancel();
}

void CRZProgressDlg::OnClose()
{
    if (JobUnfinished())
        SendCancel();
    NotifyOwner();
    StopPolling();
    CRZBaseDlg::OnClose();
    EndDialog(IDCANCEL);
}
