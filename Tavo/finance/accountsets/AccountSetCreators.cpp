/*
 * Registers the account-set manager and the accounting-item dialog under their class names, so
 * that they can be opened by name.
 */
#include "Tavo/finance/accountsets/AccountSetCreators.h"

#include "Tavo/finance/accountsets/AccountSetMgDlg.h"
#include "Tavo/finance/accountsets/AddAccountingItemDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterAccountSetCreators()
{
    RegisterDialogCreator("CAccountSetMgDlg", CAccountSetMgDlg::MakeForOpener);
    RegisterDialogCreator("CAddAccountingItemDlg", CAddAccountingItemDlg::MakeForOpener);
}
