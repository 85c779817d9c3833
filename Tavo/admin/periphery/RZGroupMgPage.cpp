#include "Tavo/admin/periphery/RZGroupMgPage.h"

#include "Tavo/admin/periphery/RZGroupMgSubDlg.h"

CRZGroupMgPage::CRZGroupMgPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZGroupMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZGroupMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZGroupMgPage>();
}
