/*
 * Registers the payable editor under the text name by which it is opened.
 */
#include "Tavo/finance/payables/PayableCreators.h"

#include "Tavo/finance/payables/RZExpenseItemDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterPayableCreators()
{
    RegisterRecordEditorClass<CRZExpenseItemDlg>("CRZExpenseItemDlg", IdOfNewRecord::Ignored);
}
