#include "Tavo/admin/roles/RZUserRoleMgPage.h"

#include "Tavo/admin/roles/RZUserRoleMgSubDlg.h"

CRZUserRoleMgPage::CRZUserRoleMgPage()
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZUserRoleMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZUserRoleMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZUserRoleMgPage>();
}
