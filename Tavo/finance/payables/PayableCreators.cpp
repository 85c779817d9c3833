#include "Tavo/finance/payables/PayableCreators.h"

#include "Tavo/finance/payables/RZExpenseItemDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

// Defined beside its page class, which has no header.
void RegisterPayableListPage();

void RegisterPayableCreators()
{
    RegisterPayableListPage();
    RegisterRecordEditorClass<CRZExpenseItemDlg>("CRZExpenseItemDlg", IdOfNewRecord::Ignored);
}
