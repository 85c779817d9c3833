/*
 * Gives the tab an exit button near the bottom right corner and nothing else, assuming a page of
 * 800 by 600 where no size was requested.
 */
#include "Tavo/tms/transportorder/RZTMSTransportOrderBlankSubPage.h"

CRZTMSTransportOrderBlankSubPage::CRZTMSTransportOrderBlankSubPage(CWnd* pParentWnd)
    : CRZTMSTransportOrderSubPage(pParentWnd)
{
}

BOOL CRZTMSTransportOrderBlankSubPage::OnInitDialog()
{
    const int width = m_requestedWidth > 0 ? m_requestedWidth : 800;
    const int height = m_requestedHeight > 0 ? m_requestedHeight : 600;
    (void)AddButtonItem("exit_button", "退出", 1936, width - 10 - 84, height - kBottomBand + 10, 76, 30);
    CRZTMSTransportOrderSubPage::OnInitDialog();
    return TRUE;
}
