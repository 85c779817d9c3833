#include "Tavo/admin/periphery/RZOpLogPage.h"

#include "Tavo/admin/periphery/RZOpLogSubDlg.h"

CRZOpLogPage::CRZOpLogPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZOpLogSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZOpLogPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZOpLogPage>();
}
