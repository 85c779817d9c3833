#include "Tavo/tms/waybillperiphery/RZTMSSupplierMgPage.h"

#include "Tavo/tms/waybillperiphery/RZTMSSupplierMgSubDlg.h"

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
