#include "Tavo/finance/drayage/DrayageStatementCreators.h"

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementMgSubDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

void RegisterDrayageStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceDrayageV1StatementDlg>("CRZFinanceDrayageV1StatementDlg");
    RegisterDialogCreator("CRZFinanceDrayageV1StatementMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZFinanceDrayageV1StatementMgSubDlg>(args.owner);
    });
    RegisterDialogClassWithOpenArgs<CRZFinanceDrayageOrderStatementDlg>("CRZFinanceDrayageOrderStatementDlg");
    RegisterDialogCreator("CRZFinanceDrayageOrderStatementMgSubDlg", [](const DialogOpenArgs& args) -> std::unique_ptr<CMyDialog> {
        return std::make_unique<CRZFinanceDrayageOrderStatementMgSubDlg>(args.owner);
    });
}
