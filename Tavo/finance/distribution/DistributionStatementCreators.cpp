#include "Tavo/finance/distribution/DistributionStatementCreators.h"

#include "Tavo/finance/distribution/RZFinanceDistributionStatementDlg.h"
#include "Tavo/finance/distribution/RZFinanceDistributionStatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterDistributionStatementCreators()
{
    RegisterDialogCreator("CRZFinanceDistributionStatementDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZFinanceDistributionStatementDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    RegisterDialogCreator("CRZFinanceDistributionStatementMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZFinanceDistributionStatementMgSubDlg>(args.owner);
    });
}
