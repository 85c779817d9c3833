#include "Tavo/controls/QueryDlg.h"

#include "Tavo/controls/BoxText.h"
#include "Tavo/controls/Palette.h"
#include "platform/gdi/PaintDC.h"

BEGIN_MESSAGE_MAP(CQueryDlg, CDialog)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_COMMAND(IDYES, OnYes)
ON_COMMAND(IDNO, OnNo)
END_MESSAGE_MAP()

CQueryDlg::CQueryDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}

BOOL CQueryDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_yes.SubclassDlgItem(IDYES, this);
    m_no.SubclassDlgItem(IDNO, this);
    m_yes.m_squareFace = TRUE;
    m_no.m_squareFace = TRUE;
    m_no.SetFocus();
    CRect client;
    GetClientRect(&client);
    Layout(client.Width(), client.Height());
    return FALSE; // the focus was set here
}

void CQueryDlg::Layout(int width, int height)
{
    if (m_yes.m_hWnd == nullptr || m_no.m_hWnd == nullptr)
        return;
    const int b = width / 5;
    m_yes.SetWindowPos(nullptr, b, height - 52, 80, 32, SWP_NOZORDER);
    m_no.SetWindowPos(nullptr, width - b - 80, height - 52, 80, 32, SWP_NOZORDER);
}

void CQueryDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    if (cx != 0 || cy != 0)
        Layout(cx, cy);
}

BOOL CQueryDlg::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void CQueryDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    FillBoxFace(&dc, client);
    DrawBoxText(&dc, m_text, client);
}

void CQueryDlg::OnYes()
{
    CDialog::OnOK();
}

void CQueryDlg::OnNo()
{
    CDialog::OnCancel();
}

int ShowQueryDlg(const char* text, CWnd* parent)
{
    RegisterBoxTemplates();
    CQueryDlg box(parent);
    box.m_text = text != nullptr ? text : "";
    return static_cast<int>(box.DoModal());
}
