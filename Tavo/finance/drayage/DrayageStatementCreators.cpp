#include "Tavo/finance/drayage/DrayageStatementCreators.h"

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementMgSubDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterDrayageStatementCreators()
{
    RegisterDialogCreator("CRZFinanceDrayageV1StatementDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZFinanceDrayageV1StatementDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    RegisterDialogCreator("CRZFinanceDrayageV1StatementMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZFinanceDrayageV1StatementMgSubDlg>(args.owner);
    });
    RegisterDialogCreator("CRZFinanceDrayageOrderStatementDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        auto dialog = std::make_unique<CRZFinanceDrayageOrderStatementDlg>(args.owner);
        ApplyDialogOpenArgs(*dialog, args);
        return dialog;
    });
    RegisterDialogCreator("CRZFinanceDrayageOrderStatementMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZFinanceDrayageOrderStatementMgSubDlg>(args.owner);
    });
}
