#include "Tavo/finance/drayage/DrayageStatementCreators.h"

#include "Tavo/finance/drayage/RZFinanceDrayageOrderStatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementDlg.h"
#include "Tavo/finance/drayage/RZFinanceDrayageV1StatementMgSubDlg.h"
#include "Tavo/framework/dialog/DialogFactory.h"

#include <memory>

// Defined beside its page class, which has no header.
void RegisterDrayageOrderStatementListPage();

void RegisterDrayageStatementCreators()
{
    RegisterDialogClassWithOpenArgs<CRZFinanceDrayageV1StatementDlg>("CRZFinanceDrayageV1StatementDlg");
    RegisterDialogClass<CRZFinanceDrayageV1StatementMgSubDlg>("CRZFinanceDrayageV1StatementMgSubDlg");
    RegisterDialogClassWithOpenArgs<CRZFinanceDrayageOrderStatementDlg>("CRZFinanceDrayageOrderStatementDlg");
    RegisterDrayageOrderStatementListPage();
}
