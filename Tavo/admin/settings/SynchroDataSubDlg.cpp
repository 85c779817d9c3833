#include "Tavo/admin/settings/SynchroDataSubDlg.h"

#include "Tavo/controls/Palette.h"
#include "platform/gdi/GdiDC.h"
#include "platform/gdi/GdiObject.h"
#include "platform/windows/DataExchange.h"
#include "platform/windows/DialogTemplate.h"

namespace
{

void RegisterSynchroTemplate()
{
    if (FindDialogTemplate(CSynchroDataSubDlg::IDD) != nullptr)
        return;
    DialogTemplate t;
    t.id = CSynchroDataSubDlg::IDD;
    t.style = WS_POPUP | WS_BORDER;
    t.cx = 240;
    t.cy = 120;
    t.fontFace = "微软雅黑";
    t.pointSize = 9;
    t.items = {{"STATIC", "正在同步数据到服务器，请稍候...", CSynchroDataSubDlg::kTitleId, SS_LEFT, 0, 8, 6,
                224, 10},
               {"msctls_progress32", "", CSynchroDataSubDlg::kProgressId, PBS_SMOOTH, 0, 8, 20, 224, 12},
               {"STATIC", "共XX条，已上传XX条", CSynchroDataSubDlg::kCountId, SS_LEFT, 0, 8, 36, 224, 10},
               {"EDIT", "", CSynchroDataSubDlg::kLogId,
                ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 0, 8, 50, 224, 64}};
    RegisterDialogTemplate(t);
}

} // namespace

BEGIN_MESSAGE_MAP(CSynchroDataSubDlg, CDialog)
ON_WM_CTLCOLOR()
ON_WM_ERASEBKGND()
ON_WM_NCHITTEST()
ON_MESSAGE(CSynchroDataSubDlg::WM_SET_PROGRESS_POS, OnSetProgressPos)
END_MESSAGE_MAP()

CSynchroDataSubDlg::CSynchroDataSubDlg(CWnd* pParentWnd)
    : CDialog(IDD, pParentWnd), m_backgroundColor(kPaletteSyncDialogBack)
{
    RegisterSynchroTemplate();
}

void CSynchroDataSubDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kProgressId, m_progress);
    DDX_Control(pDX, kTitleId, m_title);
    DDX_Control(pDX, kCountId, m_count);
}

void CSynchroDataSubDlg::SetProgressPos(int position)
{
    if (m_progress.GetSafeHwnd() != nullptr)
        (void)m_progress.SetPos(position);
}

void CSynchroDataSubDlg::SetProgressRange(int count)
{
    if (m_progress.GetSafeHwnd() != nullptr)
        m_progress.SetRange(0, static_cast<short>(count));
}

HBRUSH CSynchroDataSubDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_STATIC)
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    pDC->SetBkMode(TRANSPARENT);
    if (pWnd != nullptr && pWnd->GetDlgCtrlID() == static_cast<int>(kTitleId))
        pDC->SetTextColor(kPaletteBlueText);
    pDC->SetBkColor(m_backgroundColor);
    return reinterpret_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
}

BOOL CSynchroDataSubDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, m_backgroundColor);
    return TRUE;
}

LRESULT CSynchroDataSubDlg::OnNcHitTest(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // The window only shows progress: a click on it belongs to the window under it.
    if (client.PtInRect(point))
        return HTTRANSPARENT;
    return CDialog::OnNcHitTest(point);
}

LRESULT CSynchroDataSubDlg::OnSetProgressPos(WPARAM /*wParam*/, LPARAM lParam)
{
    SetProgressPos(static_cast<int>(lParam));
    return 0;
}
