#include "Tavo/finance/payables/PayableCreators.h"

#include "Tavo/finance/payables/RZExpenseItemDlg.h"
#include "Tavo/finance/payables/RZExpenseListMgSubDlg.h"
#include "Tavo/finance/FinanceRecordEditors.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterPayableCreators()
{
    RegisterDialogClass<CRZExpenseListMgSubDlg>("CRZExpenseListMgSubDlg");
    RegisterRecordEditorClass<CRZExpenseItemDlg>("CRZExpenseItemDlg");
}
