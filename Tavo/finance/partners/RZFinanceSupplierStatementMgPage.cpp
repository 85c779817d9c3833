#include "Tavo/finance/partners/RZFinanceSupplierStatementMgPage.h"

#include "Tavo/finance/partners/RZFinanceSupplierStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

CRZFinanceSupplierStatementMgPage::CRZFinanceSupplierStatementMgPage()
{
    SetPageId(kPageId);
    // The host owns the list page, makes it a child and keeps it inside the margins.
    m_hostedPage = new CRZFinanceSupplierStatementMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFinanceSupplierStatementMgPage::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZFinanceSupplierStatementMgPage>();
    ApplyDialogOpenArgs(*page, args);
    return page;
}
