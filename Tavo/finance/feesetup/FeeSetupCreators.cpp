#include "Tavo/finance/feesetup/FeeSetupCreators.h"

#include "Tavo/finance/feesetup/RZFeeConfigSubDlg.h"
#include "Tavo/finance/feesetup/RZFeeItemMgDlg.h"
#include "Tavo/finance/feesetup/RZFeeNameMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"
#include "Tavo/framework/forms/SelectExpenseTypeDlg.h"

void RegisterFeeSetupCreators()
{
    RegisterDialogCreator("CRZFeeNameMgSubDlg", CRZFeeNameMgSubDlg::MakeForOpener);
    RegisterDialogCreator("CRZFeeConfigSubDlg", CRZFeeConfigSubDlg::MakeForOpener);
    // Opened by the expense pages' 费用管理 with the chosen expense type.
    RegisterDialogCreator("CRZFeeItemMgDlg", CRZFeeItemMgDlg::MakeForOpener);
    // The expense type the manager is opened for is picked first.
    RegisterDialogCreator("CSelectExpenseTypeDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto picker = std::make_unique<CSelectExpenseTypeDlg>(args.owner);
        ApplyDialogOpenArgs(*picker, args);
        return picker;
    });
}
