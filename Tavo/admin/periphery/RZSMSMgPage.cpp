#include "Tavo/admin/periphery/RZSMSMgPage.h"

#include "Tavo/admin/periphery/RZSMSMgSubDlg.h"

CRZSMSMgPage::CRZSMSMgPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZSMSMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZSMSMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZSMSMgPage>();
}
