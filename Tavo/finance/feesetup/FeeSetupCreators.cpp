#include "Tavo/finance/feesetup/FeeSetupCreators.h"

#include "Tavo/finance/feesetup/RZFeeConfigSubDlg.h"
#include "Tavo/finance/feesetup/RZFeeItemMgDlg.h"
#include "Tavo/finance/feesetup/RZFeeNameMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

void RegisterFeeSetupCreators()
{
    RegisterDialogClass<CRZFeeNameMgSubDlg>("CRZFeeNameMgSubDlg");
    RegisterDialogClass<CRZFeeConfigSubDlg>("CRZFeeConfigSubDlg");
    // Opened by the expense pages' 费用管理 with the chosen expense type.
    RegisterDialogClassWithOpenArgs<CRZFeeItemMgDlg>("CRZFeeItemMgDlg");
}
