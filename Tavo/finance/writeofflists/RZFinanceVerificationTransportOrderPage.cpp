#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderPage.h"

#include "Tavo/finance/writeofflists/RZFinanceVerificationTransportOrderSubDlg.h"

CRZFinanceVerificationTransportOrderPage::CRZFinanceVerificationTransportOrderPage(CWnd* pParentWnd)
    : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kPageId);
    // The host deletes the list with itself, before its own window goes.
    m_hostedPage = new CRZFinanceVerificationTransportOrderSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFinanceVerificationTransportOrderPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZFinanceVerificationTransportOrderPage>();
}
