#include "Tavo/finance/accountingitems/AccountingItemCreators.h"

#include "Tavo/finance/accountingitems/FinanceAddAccountingItemDlg.h"
#include "Tavo/finance/accountingitems/RZFinanceAccountingItemMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterAccountingItemCreators()
{
    RegisterDialogCreator("CFinanceAddAccountingItemDlg", CFinanceAddAccountingItemDlg::MakeForOpener);
}
