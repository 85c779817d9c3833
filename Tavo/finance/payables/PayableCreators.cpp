#include "Tavo/finance/payables/PayableCreators.h"

#include "Tavo/finance/payables/RZExpenseItemDlg.h"
#include "Tavo/finance/payables/RZExpenseListMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterPayableCreators()
{
    RegisterDialogClass<CRZExpenseListMgSubDlg>("CRZExpenseListMgSubDlg");
    RegisterDialogCreator("CRZExpenseItemDlg", CRZExpenseItemDlg::MakeForOpener);
}
