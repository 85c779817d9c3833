#include "Tavo/tms/suppliers/RZTMSSupplierMgPage.h"

#include "Tavo/tms/suppliers/RZTMSSupplierMgSubDlg.h"

BOOL CRZTMSSupplierMgPage::OnInitDialog()
{
    CRZManageSubDlg::OnInitDialog();
    // The host owns the page from here on and frees it with itself.
    auto* page = new CRZTMSSupplierMgSubDlg(this);
    m_hostedPage = page;
    if (page->Create(CRZMainClientSubDlg::kTemplate, this))
        page->ShowWindow(SW_SHOW);
    RecalcLayout();
    return TRUE;
}
