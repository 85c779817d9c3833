#include "Tavo/finance/feesetup/FeeSetupCreators.h"

#include "Tavo/finance/feesetup/RZFeeItemMgDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFeeSetupCreators()
{
    // Opened by the expense pages' 费用管理 with the chosen expense type.
    RegisterDialogClassWithOpenArgs<CRZFeeItemMgDlg>("CRZFeeItemMgDlg");
}
