#include "Tavo/finance/accountsets/AccountSetCreators.h"

#include "Tavo/finance/accountsets/AccountSetMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterAccountSetCreators()
{
    RegisterDialogCreator("CAccountSetMgDlg", CAccountSetMgDlg::MakeForOpener);
}
