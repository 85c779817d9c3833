#include "Tavo/finance/accountingitems/RZFinanceAccountingItemMgPage.h"

#include "Tavo/finance/accountingitems/RZFinanceAccountingItemMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

CRZFinanceAccountingItemMgPage::CRZFinanceAccountingItemMgPage()
{
    SetPageId(kPageId);
    // The host owns the list page, makes it a child and keeps it inside the margins.
    m_hostedPage = new CRZFinanceAccountingItemMgSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFinanceAccountingItemMgPage::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZFinanceAccountingItemMgPage>();
    ApplyDialogOpenArgs(*page, args);
    return page;
}
