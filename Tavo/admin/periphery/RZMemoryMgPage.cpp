#include "Tavo/admin/periphery/RZMemoryMgPage.h"

#include "Tavo/admin/periphery/RZMemoryMgSubDlg.h"

CRZMemoryMgPage::CRZMemoryMgPage(CWnd* pParentWnd) : CRZManageSubDlg(pParentWnd)
{
    SetPageId(kPageId);
    // The host deletes the page with itself.
    m_hostedPage = new CRZMemoryMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZMemoryMgPage::MakeForOpener(const DialogOpenArgs& /*args*/)
{
    return std::make_unique<CRZMemoryMgPage>();
}
