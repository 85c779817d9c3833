#include "Tavo/framework/forms/DownloadProgressDlg.h"

#include "platform/windows/DataExchange.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterDownloadProgressTemplate()
{
    if (FindDialogTemplate(CDownloadProgressDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CDownloadProgressDlg::IDD;
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    t.cx = 210;
    t.cy = 61;
    t.caption = "下载进度";
    t.fontFace = "微软雅黑";
    t.pointSize = 10;
    t.items = {{"msctls_progress32", "", CDownloadProgressDlg::kProgressId, 0, 0, 6, 26, 197, 14},
               {"STATIC", "正在更新客户端，请稍候...", static_cast<UINT>(-1), SS_LEFT, 0, 10, 11, 136, 8}};
    RegisterDialogTemplate(t);
}

} // namespace

BEGIN_MESSAGE_MAP(CDownloadProgressDlg, CMyDialog)
ON_MESSAGE(CDownloadProgressDlg::WM_DOWNLOAD_PROGRESS, OnProgress)
END_MESSAGE_MAP()

CDownloadProgressDlg::CDownloadProgressDlg(CWnd* pParentWnd) : CMyDialog(IDD, pParentWnd)
{
    RegisterDownloadProgressTemplate();
}

CDownloadProgressDlg::~CDownloadProgressDlg()
{
    // The agent's hooks run on its worker; stop it before the dialog part goes.
    Close(true);
}

void CDownloadProgressDlg::DoDataExchange(CDataExchange* pDX)
{
    CMyDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kProgressId, m_progress);
}

BOOL CDownloadProgressDlg::OnInitDialog()
{
    CMyDialog::OnInitDialog();
    return TRUE;
}

LRESULT CDownloadProgressDlg::OnProgress(WPARAM /*wParam*/, LPARAM lParam)
{
    if (m_position == 0)
        m_progress.SendMessage(PBM_SETRANGE32, 0, m_total);
    m_position = static_cast<int>(lParam);
    m_progress.SendMessage(PBM_SETPOS, static_cast<WPARAM>(lParam), 0);
    return 0;
}
