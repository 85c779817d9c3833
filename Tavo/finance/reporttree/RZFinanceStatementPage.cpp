#include "Tavo/finance/reporttree/RZFinanceStatementPage.h"

#include "Tavo/finance/reporttree/RZFinanceStatementSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

CRZFinanceStatementPage::CRZFinanceStatementPage()
{
    SetPageId(kPageId);
    // The host owns the report tree, makes it a child and keeps it inside the margins.
    m_hostedPage = new CRZFinanceStatementSubDlg(this);
}

std::unique_ptr<CMyDialog> CRZFinanceStatementPage::MakeForOpener(const DialogOpenArgs& args)
{
    auto page = std::make_unique<CRZFinanceStatementPage>();
    ApplyDialogOpenArgs(*page, args);
    return page;
}
