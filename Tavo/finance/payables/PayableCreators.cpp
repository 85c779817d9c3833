#include "Tavo/finance/payables/PayableCreators.h"

#include "Tavo/finance/payables/RZExpenseItemDlg.h"
#include "Tavo/finance/payables/RZExpenseListMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterPayableCreators()
{
    RegisterDialogCreator("CRZExpenseListMgSubDlg", CRZExpenseListMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZExpenseItemDlg", CRZExpenseItemDlg::MakeForOpener);
}
