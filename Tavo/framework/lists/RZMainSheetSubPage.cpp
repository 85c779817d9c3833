/*
 * Creates the hosted dialog once the page's own window exists, refits it on every layout pass and
 * takes its window down with the page. The dialog has to be handed over before OnInitDialog runs,
 * since that is where its window is made.
 */
#include "Tavo/framework/lists/RZMainSheetSubPage.h"

BEGIN_MESSAGE_MAP(CRZMainSheetSubPage, CRZSubSheetPage)
ON_WM_DESTROY()
END_MESSAGE_MAP()

CRZMainSheetSubPage::CRZMainSheetSubPage(CWnd* pParentWnd) : CRZSubSheetPage(pParentWnd)
{
    m_buttonMargin[0] = 0;
    m_buttonMargin[1] = 0;
    m_buttonMargin[2] = 0;
}

CRZMainSheetSubPage::~CRZMainSheetSubPage() = default;

BOOL CRZMainSheetSubPage::OnInitDialog()
{
    CRZSubSheetPage::OnInitDialog();
    if (m_hosted) {
        m_hosted->Create(kTemplate, this);
        m_hosted->ShowWindow(SW_SHOW);
        RecalcLayout();
    }
    return TRUE;
}

void CRZMainSheetSubPage::RecalcLayout()
{
    CRZSubSheetPage::RecalcLayout();
    if (!m_hosted || m_hosted->GetSafeHwnd() == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    const int side = m_buttonMargin[0];
    const int top = m_buttonMargin[1];
    const int bottom = m_buttonMargin[2];
    // The side margin counts twice, the other two once: a client of 800 by 600 with margins 10, 20
    // and 30 puts a 780 by 550 dialog at (10, 20).
    MoveWindowOnMonitor(m_hosted.get(), side, top, client.Width() - 2 * side, client.Height() - bottom - top,
                        TRUE);
}

void CRZMainSheetSubPage::OnDestroy()
{
    CMyDialog::OnDestroy();
    if (!m_hosted)
        return;
    if (m_hosted->GetSafeHwnd() != nullptr)
        m_hosted->DestroyWindow();
    m_hosted.reset();
}
